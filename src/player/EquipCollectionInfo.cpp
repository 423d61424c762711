#include "player/EquipCollectionInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> EquipCollectionInfo::data() const {
  return idx == 0 ? nullptr : RecordTables::EquipmentCollection(idx);
}

RecordJson::Json EquipCollectionInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["idx"] = idx;
  j["level"] = level;
  return j;
}

EquipCollectionInfo EquipCollectionInfo::FromJson(const RecordJson::Json& json,
                                                  const std::string& path) {
  RecordJson::RequireObject(json, path);
  EquipCollectionInfo info;
  RecordJson::Read(json, "idx", info.idx, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
