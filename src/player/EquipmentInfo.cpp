/*
 * Turns an owned item's four fields into a JSON object and back. Both directions spell the keys
 * separately, so a key renamed in one must be renamed in the other.
 */
#include "player/EquipmentInfo.h"

RecordJson::Json EquipmentInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["idx"] = idx;
  j["enforcement"] = enforcement;
  j["level"] = level;
  j["count"] = count;
  return j;
}

EquipmentInfo EquipmentInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  EquipmentInfo item;
  RecordJson::Read(json, "idx", item.idx, path);
  RecordJson::Read(json, "enforcement", item.enforcement, path);
  RecordJson::Read(json, "level", item.level, path);
  RecordJson::Read(json, "count", item.count, path);
  return item;
}
