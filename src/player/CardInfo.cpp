/*
 * Looks up an owned card's table row by id and converts the card to and from its saved JSON form.
 */
#include "player/CardInfo.h"

#include "player/RecordTables.h"

std::shared_ptr<DatabaseCard::CardData> CardInfo::data() const {
  return RecordTables::Card(idx);
}

void CardInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("level", level);
  w.Member("enforcement", enforcement);
  w.Member("count", count);
  w.Records("stamps", stamps);
  w.EndObject();
}

// The member names must match those in Write, or saved values would not be read back. The path is
// handed to every read.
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
