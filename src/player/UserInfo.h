#pragma once

#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/UserInfoAdvertisement.h"
#include "player/UserInfoInventory.h"
#include "player/UserInfoQuest.h"
#include "player/UserInfoStore.h"
#include "player/UserInfoTraining.h"
#include "player/UserInfoUser.h"

// The player's whole progress in one save slot: one record tree, kept in
// memory by UserInfoManager and stored as one compact JSON text (the slot's
// file and its cloud copy). The text form binds: saves written by earlier
// versions keep loading and the reverse.
class UserInfo {
 public:
  using User = UserInfoUser;
  using Advertisement = UserInfoAdvertisement;
  using Store = UserInfoStore;
  using Training = UserInfoTraining;
  using Inventory = UserInfoInventory;
  using Quest = UserInfoQuest;

  User user;
  Advertisement advertisement;
  Store store;
  Training training;
  Inventory inventory;
  Quest quest;

  // Brings every fixed-length array to its length with empty entries.
  void Repair();

  void Write(RecordWriter& writer) const;
  // Compact text: no spaces, no line breaks.
  std::string ToJsonText() const;
  // Throws RecordFormatError for a text that is not JSON or not a record.
  static UserInfo FromJson(const RecordJson::Json& json);
  static UserInfo FromJsonText(const std::string& text);
};
