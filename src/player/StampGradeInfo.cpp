/*
 * Holds a row to exactly six boxes, cutting a longer list as well as filling a short one, and
 * stores it under "boxes".
 */
#include "player/StampGradeInfo.h"

void StampGradeInfo::Repair() {
  boxes.resize(kBoxCount);
}

void StampGradeInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Records("boxes", boxes);
  w.EndObject();
}

StampGradeInfo StampGradeInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  StampGradeInfo grade;
  RecordJson::ReadFixedArray(json, "boxes", grade.boxes, path);
  return grade;
}
