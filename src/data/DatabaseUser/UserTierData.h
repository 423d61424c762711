// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

namespace DatabaseUser {

// One step of the tier ladder: the three leaders the player commands at it, its attack and health
// bonus, and the reward claimed on the profile screen.
class UserTierData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;          // tier step from 0; its tier grade is idx / 6 + 1
  int starlevel = 0;    // stars drawn on the three leaders' big cards
  int leader1_idx = 0;  // LeaderData id of the liu leader
  int leader2_idx = 0;  // LeaderData id of the cao leader
  int leader3_idx = 0;  // LeaderData id of the sun leader
  int Status1_idx = 0;  // not read: the first bonus is always attack
  float value1 = 0;     // attack damage multiplier while this is the player's tier
  int Status2_idx = 0;  // not read: the second bonus is always health
  float value2 = 0;     // health multiplier while this is the player's tier
  int name_idx = 0;     // text id of the tier's name
  int explain_idx = 0;  // text id of the description; {0} and {1} are value1 and value2
  std::vector<std::optional<InventoryItemInfo>> tier_reward;

  static constexpr const char* kTableSet = "DatabaseUser";
  static constexpr const char* kSheetName = "UserTierData";
  static constexpr const char* spreadSheetID = "1SBJb2L1_yD69Ax70IzWyPG4t1RCIE2jTzqAVoGhbcDo";
  static constexpr const char* sheetID = "553138972";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, UserTierData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<UserTierData>> UserTierDataMap;
  static std::vector<std::shared_ptr<UserTierData>> UserTierDataList;

  static const std::vector<Tabrel::QX::FieldBinding<UserTierData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const UserTierData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseUser
