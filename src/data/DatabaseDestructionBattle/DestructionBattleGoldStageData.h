#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseDestructionBattle {

// One stage of the gold destruction battle: the HP of its enemies and the gold paid per kill.
class DestructionBattleGoldStageData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;               // stage number within the battle kind, from 1
  int item_drop_amount = 0;  // gold per kill
  std::string enemy_hp;      // HP of every enemy of the stage, decimal text of a big integer

  static constexpr const char* kTableSet = "DatabaseDestructionBattle";
  static constexpr const char* kSheetName = "DestructionBattleGoldStageData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DestructionBattleGoldStageData>>
      DestructionBattleGoldStageDataMap;
  static std::vector<std::shared_ptr<DestructionBattleGoldStageData>>
      DestructionBattleGoldStageDataList;

  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseDestructionBattle
