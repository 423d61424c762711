/*
 * Saves an equipment entry as a JSON object and rebuilds it, so the member names here must stay
 * the same in both directions.
 */
#include "data/EquipmentInfo.h"

void EquipmentInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("enforcement", enforcement);
  w.Member("level", level);
  w.Member("count", count);
  w.EndObject();
}

EquipmentInfo EquipmentInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  // Starts from the field defaults, and path goes along with each read.
  EquipmentInfo item;
  RecordJson::Read(json, "idx", item.idx, path);
  RecordJson::Read(json, "enforcement", item.enforcement, path);
  RecordJson::Read(json, "level", item.level, path);
  RecordJson::Read(json, "count", item.count, path);
  return item;
}
