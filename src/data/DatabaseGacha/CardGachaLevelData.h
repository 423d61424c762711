#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseGacha {

// One level of the card draw: the total draws that raise it and the reward for reaching it.
class CardGachaLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // the gacha level
  // total card draws at which the level rises to the next; 0 never
  int card_gacha_levelup_count = 0;
  int card_gacha_levelup_reward_idx = 0;     // 9000 + the grade of the random cards granted
  int card_gacha_levelup_reward_amount = 0;  // number of those cards; 0 or less gives none

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "CardGachaLevelData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardGachaLevelData>> CardGachaLevelDataMap;
  static std::vector<std::shared_ptr<CardGachaLevelData>> CardGachaLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseGacha
