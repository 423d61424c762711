/*
 * Writes one kind's battle record as a JSON object and reads it back. Write and FromJson must
 * agree on the six key names, and highScore must go through the big-number calls on both sides.
 */
#include "player/DestructionUserInfo.h"

void DestructionUserInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("highStage", highStage);
  w.Member("lastPlayDate", lastPlayDate);
  w.Member("lastPlayStage", lastPlayStage);
  w.Member("todayCount", todayCount);
  w.Member("todayInitCount", todayInitCount);
  w.BigMember("highScore", highScore);
  w.EndObject();
}

DestructionUserInfo DestructionUserInfo::FromJson(const RecordJson::Json& json,
                                                  const std::string& path) {
  // Checked before the reads below, which look up members and so need an object.
  RecordJson::RequireObject(json, path);
  DestructionUserInfo info;
  RecordJson::Read(json, "highStage", info.highStage, path);
  RecordJson::Read(json, "lastPlayDate", info.lastPlayDate, path);
  RecordJson::Read(json, "lastPlayStage", info.lastPlayStage, path);
  RecordJson::Read(json, "todayCount", info.todayCount, path);
  RecordJson::Read(json, "todayInitCount", info.todayInitCount, path);
  RecordJson::ReadBig(json, "highScore", info.highScore, path);
  return info;
}
