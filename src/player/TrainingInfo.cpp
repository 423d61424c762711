#include "player/TrainingInfo.h"

RecordJson::Json TrainingInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["type"] = type;
  j["level"] = level;
  return j;
}

TrainingInfo TrainingInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  TrainingInfo info;
  RecordJson::Read(json, "type", info.type, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
