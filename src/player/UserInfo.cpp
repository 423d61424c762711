/*
 * Turns the whole player record into JSON text and back by handing each of its six parts to that
 * part's own Write and FromJson under a fixed key. Loading starts from a default record and
 * replaces the parts the text holds, so a missing key leaves that part at its defaults. Loading
 * does not call Repair, so array lengths are as read until the caller does.
 */
#include "player/UserInfo.h"

#include <nlohmann/json.hpp>

namespace {

template <class Part>
void ReadPart(const RecordJson::Json& json, const char* key, Part& part) {
  const RecordJson::Json* value = RecordJson::Find(json, key);
  if (!value) return;
  // A part the text sets to null would leave the record without it.
  if (value->is_null()) RecordJson::Fail(key, "the record part is null");
  part = Part::FromJson(*value, key);
}

}  // namespace

void UserInfo::Repair() {
  advertisement.Repair();
  store.Repair();
  training.Repair();
  inventory.Repair();
}

// The keys must match those in FromJson, which finds parts by key and not by position.
void UserInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Key("user");
  user.Write(w);
  w.Key("advertisement");
  advertisement.Write(w);
  w.Key("store");
  store.Write(w);
  w.Key("training");
  training.Write(w);
  w.Key("inventory");
  inventory.Write(w);
  w.Key("quest");
  quest.Write(w);
  w.EndObject();
}

std::string UserInfo::ToJsonText() const {
  RecordWriter writer;
  Write(writer);
  return writer.Take();
}

UserInfo UserInfo::FromJson(const RecordJson::Json& json) {
  RecordJson::RequireObject(json, "");
  UserInfo info;
  ReadPart(json, "user", info.user);
  ReadPart(json, "advertisement", info.advertisement);
  ReadPart(json, "store", info.store);
  ReadPart(json, "training", info.training);
  ReadPart(json, "inventory", info.inventory);
  ReadPart(json, "quest", info.quest);
  return info;
}

UserInfo UserInfo::FromJsonText(const std::string& text) {
  return FromJson(RecordJson::Parse(text));
}
