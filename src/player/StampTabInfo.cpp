#include "player/StampTabInfo.h"

void StampTabInfo::Repair() {
  gradeInfo.resize(kRowCount);
  for (StampGradeInfo& row : gradeInfo) row.Repair();
}

RecordJson::Json StampTabInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["gradeInfo"] = RecordJson::FromRecords(gradeInfo);
  return j;
}

StampTabInfo StampTabInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  StampTabInfo tab;
  RecordJson::ReadFixedArray(json, "gradeInfo", tab.gradeInfo, path);
  return tab;
}
