#include "player/RelationshipInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseCard::CollectionData> RelationshipInfo::data() const {
  return idx == 0 ? nullptr : RecordTables::Collection(idx);
}

RecordJson::Json RelationshipInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["idx"] = idx;
  j["level"] = level;
  return j;
}

RelationshipInfo RelationshipInfo::FromJson(const RecordJson::Json& json,
                                            const std::string& path) {
  RecordJson::RequireObject(json, path);
  RelationshipInfo info;
  RecordJson::Read(json, "idx", info.idx, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
