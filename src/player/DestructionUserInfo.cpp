#include "player/DestructionUserInfo.h"

RecordJson::Json DestructionUserInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["highStage"] = highStage;
  j["lastPlayDate"] = RecordJson::FromDate(lastPlayDate);
  j["lastPlayStage"] = lastPlayStage;
  j["todayCount"] = todayCount;
  j["todayInitCount"] = todayInitCount;
  j["highScoreBytes"] = RecordJson::FromBig(highScore);
  return j;
}

DestructionUserInfo DestructionUserInfo::FromJson(const RecordJson::Json& json,
                                                  const std::string& path) {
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
