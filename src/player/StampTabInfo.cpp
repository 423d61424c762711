/*
 * Holds a page to five rows, then repairs each row, so rows just added are checked too; the page
 * is stored under "gradeInfo".
 */
#include "player/StampTabInfo.h"

void StampTabInfo::Repair() {
  gradeInfo.resize(kRowCount);
  for (StampGradeInfo& row : gradeInfo) row.Repair();
}

void StampTabInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Records("gradeInfo", gradeInfo);
  w.EndObject();
}

StampTabInfo StampTabInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  StampTabInfo tab;
  RecordJson::ReadFixedArray(json, "gradeInfo", tab.gradeInfo, path);
  return tab;
}
