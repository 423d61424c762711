#include "player/StampGradeInfo.h"

void StampGradeInfo::Repair() { boxes.resize(kBoxCount); }

RecordJson::Json StampGradeInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["boxes"] = RecordJson::FromRecords(boxes);
  return j;
}

StampGradeInfo StampGradeInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  StampGradeInfo grade;
  RecordJson::ReadFixedArray(json, "boxes", grade.boxes, path);
  return grade;
}
