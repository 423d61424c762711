/*
 * Saves and loads a collection's idx and level under matching keys, and looks up its table row on
 * demand, so the row itself is never part of the record.
 */
#include "player/EquipCollectionInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> EquipCollectionInfo::data() const {
  // An idx of 0 skips the table lookup altogether.
  return idx == 0 ? nullptr : RecordTables::EquipmentCollection(idx);
}

void EquipCollectionInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("level", level);
  w.EndObject();
}

EquipCollectionInfo EquipCollectionInfo::FromJson(const RecordJson::Json& json,
                                                  const std::string& path) {
  RecordJson::RequireObject(json, path);
  EquipCollectionInfo info;
  RecordJson::Read(json, "idx", info.idx, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
