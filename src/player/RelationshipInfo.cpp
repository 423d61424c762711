/*
 * Finds the table row of a card relationship and carries its idx and level to and from JSON; Write
 * and FromJson must keep the same key names.
 */
#include "player/RelationshipInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseCard::CollectionData> RelationshipInfo::data() const {
  return idx == 0 ? nullptr : RecordTables::Collection(idx);
}

void RelationshipInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("level", level);
  w.EndObject();
}

RelationshipInfo RelationshipInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  RelationshipInfo info;
  RecordJson::Read(json, "idx", info.idx, path);
  RecordJson::Read(json, "level", info.level, path);
  return info;
}
