#include "player/UserInfo.h"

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

RecordJson::Json UserInfo::ToJson() const {
  RecordJson::Json j = RecordJson::Json::object();
  j["user"] = user.ToJson();
  j["advertisement"] = advertisement.ToJson();
  j["store"] = store.ToJson();
  j["training"] = training.ToJson();
  j["inventory"] = inventory.ToJson();
  j["quest"] = quest.ToJson();
  return j;
}

std::string UserInfo::ToJsonText() const {
  // A text that is not valid UTF-8 (a typed name) must not stop the save.
  return ToJson().dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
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
  RecordJson::Json json = RecordJson::Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw RecordFormatError("record: the text is not JSON");
  return FromJson(json);
}
