/*
 * Writes a stat's type and trained level as one object and reads them back under the same two
 * member names.
 */
#include "player/TrainingInfo.h"

void TrainingInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("type", type);
  w.Member("level", level);
  w.EndObject();
}

TrainingInfo TrainingInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  TrainingInfo info;
  RecordJson::Read(json, "type", info.type, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
