#include "player/CardInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseCard::CardData> CardInfo::data() const { return RecordTables::Card(idx); }

RecordJson::Json CardInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["idx"] = idx;
  j["level"] = level;
  j["enforcement"] = enforcement;
  j["count"] = count;
  j["stamps"] = RecordJson::FromRecords(stamps);
  return j;
}

CardInfo CardInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  CardInfo card;
  RecordJson::Read(json, "idx", card.idx, path);
  RecordJson::Read(json, "level", card.level, path);
  RecordJson::Read(json, "enforcement", card.enforcement, path);
  RecordJson::Read(json, "count", card.count, path);
  RecordJson::ReadFixedArray(json, "stamps", card.stamps, path);
  return card;
}
