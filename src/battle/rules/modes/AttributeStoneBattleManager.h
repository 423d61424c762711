#pragma once

#include <map>
#include <utility>

#include "battle/rules/modes/AttributeStoneDrops.h"
#include "battle/rules/dungeons/DungeonBattle.h"
#include "core/BigInteger.h"
#include "player/E_Attribute.h"
#include "player/E_Currency.h"

// The attribute-stone battle's rules: an endless run of one element's stones that grow harder
// with every stone and drop bundles of enchant stones (now and then diamonds) as their HP falls
// past set fractions. A clock starts at the battle time and every kill adds the bonus; when it
// runs out a battle with a kill is won (everything dropped is paid, the Scroll spent, the kill
// count kept as the element's best), one without is lost and pays nothing.
class AttributeStoneBattleManager : public DungeonBattle {
 public:
  E_Attribute stageType = E_Attribute::red;
  E_Currency nowStoneType = E_Currency::RedEnchantStone;
  std::pair<int, int> stoneDropAmountForRandom{0, 1};
  std::pair<int, int> bundleCountForRandom{0, 1};
  BigInteger enemyBaseHp;
  float hpMultiplier = 1;
  int diaRate = 0;
  int nowTotalOrder = 0;
  float timeForKill = 0;
  BigInteger dropDiaCount;
  BigInteger dropStoneCount;

  AttributeStoneBattleManager();

  void StartBattle(E_Attribute type);
  void AddTime(float time);
  void AddTimeByKill() { AddTime(timeForKill); }

  static E_Card StoneKind(E_Attribute type);
  static constexpr int kBackgroundNumber = 19;

 protected:
  void SpawnEnemyCards() override;
  float WaveDistance() const override { return settings.enemySpawnInterval * 10; }
  void OnOpening() override;
  float ClockEnd() const override { return endTime; }
  float ClockInterval() const override { return 0.1f; }
  void SetGameClear() override;
  void NormalEnemyDead() override;
  void OnEnemyHpChanged(BattleCard& card) override;
  void OnEnemyExhausted(BattleCard& card) override;

 private:
  struct Stone {
    AttributeStoneDrops drops;
    int dropCount = 0;
    BigInteger lastHp;
  };
  void SpawnEnemyCard(const BigInteger& hp, float x);
  void AcquireDroppedRewards(float x, const InventoryItemInfo& info);
  static float Read(const char* key);
  std::map<int, Stone> stones_;
};
