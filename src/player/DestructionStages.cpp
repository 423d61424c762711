/*
 * Maps a destruction kind to its stage table, reward currency, success quest and table name. Each
 * switch names gold and exp and lets the default stand for stone, so a new kind would silently act
 * as stone until it gets a case in each of them. Find picks the kind's map and hands it to
 * ReadStage, which does the checking and converting for all three row types.
 */
#include "player/DestructionStages.h"

#include <string>

#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"
#include "engine/Log.h"

namespace {

using namespace DatabaseDestructionBattle;

// Works for the three row classes because they share the names item_drop_amount and enemy_hp. A
// failure is logged and gives an empty result, so callers must test it before use.
template <class Row>
std::optional<DestructionStages::Stage> ReadStage(const std::map<int, std::shared_ptr<Row>>& map,
                                                  const std::string& table, int stageNum) {
  auto found = map.find(stageNum);
  // A key that holds a null pointer counts as missing too, which keeps the reads below from
  // dereferencing null.
  if (found == map.end() || !found->second) {
    engine::Log::Error(table + ": no stage " + std::to_string(stageNum));
    return std::nullopt;
  }
  DestructionStages::Stage stage;
  stage.stageNum = stageNum;
  stage.dropAmount = found->second->item_drop_amount;
  // The HP is text in the row and is parsed straight into a BigInteger, so its size is not bound
  // by int. Text that does not parse drops the whole stage rather than leaving a zero HP.
  if (!BigInteger::TryParse(found->second->enemy_hp, stage.enemyHp)) {
    engine::Log::Error(table + ": stage " + std::to_string(stageNum) +
                       " enemy_hp \"" + found->second->enemy_hp + "\" is not a whole number");
    return std::nullopt;
  }
  return stage;
}

}  // namespace

// Counts the table's list, while Find looks in its map by stage number. The count alone therefore
// does not prove that a given number has a row.
int DestructionStages::RowCount(E_Destruction kind) {
  switch (kind) {
    case E_Destruction::gold:
      return static_cast<int>(DestructionBattleGoldStageData::DestructionBattleGoldStageDataList.size());
    case E_Destruction::exp:
      return static_cast<int>(DestructionBattleExpStageData::DestructionBattleExpStageDataList.size());
    default:
      return static_cast<int>(
          DestructionBattleStoneStageData::DestructionBattleStoneStageDataList.size());
  }
}

std::optional<DestructionStages::Stage> DestructionStages::Find(E_Destruction kind, int stageNum) {
  switch (kind) {
    case E_Destruction::gold:
      return ReadStage(DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap,
                       TableName(kind), stageNum);
    case E_Destruction::exp:
      return ReadStage(DestructionBattleExpStageData::DestructionBattleExpStageDataMap,
                       TableName(kind), stageNum);
    default:
      return ReadStage(DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap,
                       TableName(kind), stageNum);
  }
}

E_Currency DestructionStages::GetReward(E_Destruction kind) {
  switch (kind) {
    case E_Destruction::gold:
      return E_Currency::Gold;
    case E_Destruction::exp:
      return E_Currency::Exp;
    default:
      return E_Currency::EquipmentEnchantStone;
  }
}

E_Quest DestructionStages::SuccessQuest(E_Destruction kind) {
  switch (kind) {
    case E_Destruction::gold:
      return E_Quest::destructionGoldSuccess;
    case E_Destruction::exp:
      return E_Quest::destructionExpSuccess;
    default:
      return E_Quest::destructionStoneSuccess;
  }
}

// Find passes this name to ReadStage, where it only labels the error messages; it does not choose
// the table.
const char* DestructionStages::TableName(E_Destruction kind) {
  switch (kind) {
    case E_Destruction::gold:
      return "DestructionBattleGoldStageData";
    case E_Destruction::exp:
      return "DestructionBattleExpStageData";
    default:
      return "DestructionBattleStoneStageData";
  }
}
