#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseDestructionBattle {

// One stage of the stone destruction battle: the HP of its enemies and the equipment enchant stones
// paid per kill.
class DestructionBattleStoneStageData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;               // stage number within the battle kind, from 1
  int item_drop_amount = 0;  // equipment enchant stones per kill
  std::string enemy_hp;      // HP of every enemy of the stage, decimal text of a big integer

  static constexpr const char* kTableSet = "DatabaseDestructionBattle";
  static constexpr const char* kSheetName = "DestructionBattleStoneStageData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DestructionBattleStoneStageData>>
      DestructionBattleStoneStageDataMap;
  static std::vector<std::shared_ptr<DestructionBattleStoneStageData>>
      DestructionBattleStoneStageDataList;

  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseDestructionBattle
