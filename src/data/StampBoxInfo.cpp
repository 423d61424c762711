/*
 * Saves a stamp box as a JSON object, reads it back, and looks its ability row up in the loaded
 * table on each call, so the box stores only the row's index.
 */
#include "data/StampBoxInfo.h"

#include "data/DatabaseGacha/StampAbilityData.h"

std::shared_ptr<DatabaseGacha::StampAbilityData> StampBoxInfo::data() const {
  if (idx == 0) return nullptr;
  const auto& rows = DatabaseGacha::StampAbilityData::StampAbilityDataMap;
  auto it = rows.find(idx);
  return it == rows.end() ? nullptr : it->second;
}

// These member names must match those FromJson reads, or saved boxes do not come back.
void StampBoxInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("grade", grade);
  w.Member("value", value);
  w.Member("isLocked", isLocked);
  w.EndObject();
}

StampBoxInfo StampBoxInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  StampBoxInfo box;
  RecordJson::Read(json, "idx", box.idx, path);
  RecordJson::Read(json, "grade", box.grade, path);
  RecordJson::Read(json, "value", box.value, path);
  RecordJson::Read(json, "isLocked", box.isLocked, path);
  return box;
}
