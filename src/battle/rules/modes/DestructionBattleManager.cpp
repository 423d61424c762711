/*
 * Runs one destruction stage on top of the shared dungeon flow. StartDestruction looks up the
 * stage, resets the counters and starts the opening; waves of equal targets follow, and
 * NormalEnemyDead counts kills until the goal calls SetGameClear. The reward is worked out from
 * killCount at that moment, so the counter must be final before the win is settled. Best values,
 * play log and payment all use that one reward.
 */
#include "battle/rules/modes/DestructionBattleManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "engine/Log.h"
#include "player/DestructionProgress.h"
#include "player/DestructionStages.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/UserInfo.h"

DestructionBattleManager::DestructionBattleManager() {
  mode.battleType = E_Battle::destruction;
  mode.measuresFromContact = true;
  mode.enemyContactXPos = settings.enemyContactXPos;
  mode.enemyToEnemyXInterval = settings.enemyToEnemyXInterval;
}

// A value other than gold or exp falls to the stone kind, here and in the two switches below, so a
// new kind needs a case in all three.
E_Card DestructionBattleManager::TargetKind(E_Destruction type) {
  switch (type) {
    case E_Destruction::gold:
      return E_Card::destructionGold;
    case E_Destruction::exp:
      return E_Card::destructionExp;
    default:
      return E_Card::destructionStone;
  }
}

float DestructionBattleManager::TargetHeightOffset(E_Destruction type) {
  switch (type) {
    case E_Destruction::gold:
      return 0.3f;
    case E_Destruction::exp:
      return -0.19f;
    default:
      return 0;
  }
}

int DestructionBattleManager::BackgroundNumber(E_Destruction type) {
  switch (type) {
    case E_Destruction::gold:
      return 17;
    case E_Destruction::exp:
      return 16;
    default:
      return 12;
  }
}

bool DestructionBattleManager::StartDestruction(E_Destruction type, int num) {
  // The lookup comes before any state is touched, so a failed start leaves the music, the counters
  // and the field as they were.
  auto stage = DestructionStages::Find(type, num);
  if (!stage) {
    engine::Log::Error("DestructionBattleManager: kind " + std::to_string(static_cast<int>(type)) +
                       " stage " + std::to_string(num) + " cannot start");
    return false;
  }
  view().Music("BGM_Dungeon_1");
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->canTutorial = false;
    quests->SetTutorialOff();
  }
  stageType = type;
  stageNum = num;
  killCount = 0;
  outcome = Outcome::none;
  mode.battleType = E_Battle::destruction;
  maxKillCount = static_cast<int>(RecordTables::CommonValue("DestructionBattleEnermyCount"));
  // OnOpening reads the same value again after the wait; this first read gives timeDuration its
  // length for the time before that.
  timeDuration = RecordTables::CommonValue("DestructionBattleTime");
  dropAmount = BigInteger(stage->dropAmount);
  enemyHp = stage->enemyHp;
  cards_.SetDestructionOn();
  isGaming = false;
  dungeonView().KillCount(0);
  RefreshStatus();
  StartNewStage();
  return true;
}

void DestructionBattleManager::OnOpening() {
  timeDuration = RecordTables::CommonValue("DestructionBattleTime");
}

void DestructionBattleManager::SpawnEnemyCards() {
  for (int order = 0; order < kTargetsPerWave; ++order) SpawnEnemyCard(order);
  ++report.wavesSpawned;
  AdvanceSpawnDistance();
}

void DestructionBattleManager::SpawnEnemyCard(int order) {
  BattleCard* card = TakeEnemy();
  const E_Card kind = TargetKind(stageType);
  card->Reset(kind);
  card->baseData = CardBaseData();
  card->baseData.cardType = kind;
  // The first target's x is also the spacing: with 8 the five targets stand at 8, 16, 24, 32 and
  // 40.
  card->x = firstEnemySpawnX * static_cast<float>(1 + order);
  // From the base height of -0.3, gold targets end up at 0, exp targets at -0.49 and stone targets
  // stay at -0.3.
  card->y = firstEnemySpawnY + TargetHeightOffset(stageType);
  card->maxHp = enemyHp;
  card->nowHp = enemyHp;
  SetUnbeatable(*card, 0.5f);
  view().CardShown(*card);
}

void DestructionBattleManager::NormalEnemyDead() {
  // The count must rise before the goal is checked, because SetGameClear multiplies killCount as
  // it stands: the winning kill is part of the reward.
  killCount += 1;
  dungeonView().KillCount(killCount);
  if (killCount >= maxKillCount) {
    // A goal of 0 or less wins at the first kill, which is still paid.
    if (maxKillCount > 0) killCount = maxKillCount;
    SetGameClear();
  }
  AcquireDroppedRewards();
}

void DestructionBattleManager::AcquireDroppedRewards() {
  // Nothing is paid during the fight: the ticker only shows one kill's worth.
  dungeonView().Ticker(
      InventoryItemInfo(static_cast<int>(DestructionStages::GetReward(stageType)), dropAmount));
}

void DestructionBattleManager::SetGameClear() {
  if (isOver()) return;
  // Setting the outcome first makes the win happen once, whether the kill goal or the clock asks
  // for it.
  outcome = Outcome::won;
  EndGame();
  view().Sound("Effect_BossClear");
  // Twelve kills worth 500 each pay 6000.
  reward = BigInteger(killCount) * dropAmount;
  UserInfo& info = record();
  const DateTime now = DateTime::UtcNow();
  DestructionProgress::RaiseBest(DestructionProgress::Info(info.user, stageType), stageNum,
                                 reward);
  nlohmann::ordered_json data;
  data["battle_type"] = DestructionStages::LogBattleType(stageType);
  data["battle_stage"] = stageNum;
  data["is_win"] = 1;
  // Written as text, since a BigInteger can outgrow the number types of JSON readers.
  data["reward_count"] = reward.ToString();
  LogPlayData(std::move(data));
  DestructionProgress::PayWin(info.user, stageType, reward, now);
  ExhaustAll();
  ++report.stagesCleared;
  dungeonView().Success(
      {InventoryItemInfo(static_cast<int>(DestructionStages::GetReward(stageType)), reward)});
}

// Uses the same keys as the log of a win, so both kinds of entry can be read alike.
void DestructionBattleManager::LogGiveUp() {
  nlohmann::ordered_json data;
  data["battle_type"] = DestructionStages::LogBattleType(stageType);
  data["battle_stage"] = stageNum;
  data["is_win"] = 0;
  data["reward_count"] = 0;
  LogPlayData(std::move(data));
}
