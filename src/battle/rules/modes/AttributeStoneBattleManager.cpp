/*
 * Runs the attribute-stone battle on top of the shared dungeon flow. StartBattle loads the tuning
 * values and hands over to StartNewStage; OnOpening then sets the clock, and SpawnEnemyCards lays
 * out stones whose HP follows a running order number. Each HP change goes through
 * OnEnemyHpChanged, which turns crossed thresholds into drops that are only totalled during the
 * fight. SetGameClear hands those totals to PayWin in one go. The map stones_, keyed by card id,
 * ties a field card to its drop state from spawn until it is exhausted.
 */
#include "battle/rules/modes/AttributeStoneBattleManager.h"

#include <cmath>

#include "battle/rules/modes/AttributeStoneHp.h"
#include "data/TableDataManager.h"
#include "engine/Random.h"
#include "player/AttributeStoneProgress.h"
#include "player/QuestManager.h"
#include "player/UserInfo.h"

AttributeStoneBattleManager::AttributeStoneBattleManager() {
  mode.battleType = E_Battle::attributeStone;
  mode.measuresFromContact = true;
  mode.enemyContactXPos = settings.enemyContactXPos;
  mode.enemyToEnemyXInterval = settings.enemyToEnemyXInterval;
  // Stones of a batch stand this far apart; ten of them make the distance between batches.
  settings.enemySpawnInterval = 4.0f;
}

E_Card AttributeStoneBattleManager::StoneKind(E_Attribute type) {
  switch (type) {
    case E_Attribute::blue:
      return E_Card::attributeBlue;
    case E_Attribute::green:
      return E_Card::attributeGreen;
    default:
      return E_Card::attributeRed;
  }
}

// Without a table manager every value reads as 0 instead of failing.
float AttributeStoneBattleManager::Read(const char* key) {
  TableDataManager* tables = TableDataManager::Instance();
  return tables ? tables->GetAttributeStoneBattleData(key) : 0.0f;
}

void AttributeStoneBattleManager::StartBattle(E_Attribute type) {
  diaRate = static_cast<int>(Read("diaDropRate"));
  timeForKill = Read("battleTimeBonus");
  enemyBaseHp = BigInteger::FromDouble(static_cast<double>(Read("baseHP")));
  hpMultiplier = Read("HPMultiplier");
  // The upper bound is held one past the table's maximum: a minimum of 2 and a maximum of 4 become
  // {2, 5}. The drop amount below is held the same way.
  bundleCountForRandom = {static_cast<int>(Read("bundleDropMin")),
                          static_cast<int>(Read("bundleDropMax")) + 1};
  stoneDropAmountForRandom = {static_cast<int>(Read("itemDropMin")),
                              static_cast<int>(Read("itemDropMax")) + 1};
  view().Music("BGM_Dungeon_1");
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->canTutorial = false;
    quests->SetTutorialOff();
  }
  mode.battleType = E_Battle::attributeStone;
  killCount = 0;
  outcome = Outcome::none;
  stageType = type;
  nowStoneType = AttributeStoneProgress::StoneCurrency(type);
  cards_.SetDestructionOn();
  // Card ids key this map, so entries left from an earlier battle must go before new stones are
  // spawned.
  stones_.clear();
  isGaming = false;
  dungeonView().KillCount(0);
  RefreshStatus();
  StartNewStage();
}

// The end time is fixed here and not in StartBattle, so the opening's wait costs the player no
// battle time. ClockEnd returns endTime, which is why AddTime can lengthen the fight by moving it.
void AttributeStoneBattleManager::OnOpening() {
  timeDuration = Read("battleTime");
  endTime = nowF() + timeDuration;
}

void AttributeStoneBattleManager::AddTime(float time) {
  endTime += time;
  dungeonView().RestTime(endTime - nowF());
}

void AttributeStoneBattleManager::SpawnEnemyCards() {
  BattleCard* last = FindLastEnemy();
  // On an empty field ten stones stand from x 18 (8 + 10) to x 54, 4 apart. The order number rises
  // with each stone and carries on into the next batch, so the HP growth does not restart.
  const int count = last && last->x < 15 ? 12 : 10;
  const float baseX = last ? last->x : firstEnemySpawnX + 10;
  for (int i = 0; i < count; ++i) {
    SpawnEnemyCard(AttributeStoneHp::At(enemyBaseHp, hpMultiplier, nowTotalOrder),
                   baseX + settings.enemySpawnInterval * static_cast<float>(i));
    ++nowTotalOrder;
  }
  ++report.wavesSpawned;
  AdvanceSpawnDistance();
}

void AttributeStoneBattleManager::SpawnEnemyCard(const BigInteger& hp, float x) {
  BattleCard* card = TakeEnemy();
  const E_Card kind = StoneKind(stageType);
  card->Reset(kind);
  card->baseData = CardBaseData();
  card->baseData.cardType = kind;
  // The attribute is computed from the card kind's number, so renumbering either enum breaks this
  // line.
  card->baseData.attribute = static_cast<E_Attribute>(static_cast<int>(kind) - 11);
  card->x = x;
  card->y = 0;
  card->maxHp = hp;
  card->nowHp = hp;
  Stone& stone = stones_[card->id];
  const int bundles =
      engine::Random::Range(random(), bundleCountForRandom.first, bundleCountForRandom.second);
  // The amount is drawn once per stone, so all its bundles are the same size. The bundle count is
  // drawn before it; swapping the draws would change the outcome of a given random sequence.
  stone.dropCount = engine::Random::Range(random(), stoneDropAmountForRandom.first,
                                          stoneDropAmountForRandom.second);
  stone.drops.Init(hp, bundles);
  stone.lastHp = hp;
  SetUnbeatable(*card, 0.5f);
  view().CardShown(*card);
}

void AttributeStoneBattleManager::OnEnemyHpChanged(BattleCard& card) {
  auto found = stones_.find(card.id);
  if (found != stones_.end()) {
    Stone& stone = found->second;
    const int crossed = stone.drops.Crossed(stone.lastHp, card.nowHp);
    stone.lastHp = card.nowHp;
    int stones = 0;
    int dias = 0;
    // Each crossed bundle makes its own draw. With three bundles of 4 and one diamond draw, the
    // hit yields 4 diamonds and 8 stones, announced as two drops rather than three.
    for (int k = 0; k < crossed; ++k) {
      if (engine::Random::Range(random(), 0, 10000) < diaRate)
        dias += stone.dropCount;
      else
        stones += stone.dropCount;
    }
    if (stones > 0)
      AcquireDroppedRewards(card.x, InventoryItemInfo(static_cast<int>(nowStoneType), stones));
    if (dias > 0)
      AcquireDroppedRewards(card.x, InventoryItemInfo(static_cast<int>(E_Currency::Dia), dias));
  }
  // The base handler comes last, so a killing hit's bundles are already counted and the Stone
  // reference is no longer needed if the entry gets erased.
  DungeonBattle::OnEnemyHpChanged(card);
}

void AttributeStoneBattleManager::OnEnemyExhausted(BattleCard& card) {
  stones_.erase(card.id);
}

void AttributeStoneBattleManager::AcquireDroppedRewards(float x, const InventoryItemInfo& info) {
  dungeonView().Ticker(info);
  view().Drop(info.idx, info.count, x, -2);
  if (info.idx == static_cast<int>(E_Currency::Dia))
    dropDiaCount += info.count;
  else
    dropStoneCount += info.count;
}

void AttributeStoneBattleManager::NormalEnemyDead() {
  killCount += 1;
  dungeonView().KillCount(killCount);
  AddTime(timeForKill);
}

void AttributeStoneBattleManager::SetGameClear() {
  if (isOver()) return;
  // The outcome is set before anything else, so a second call returns at the guard and the win is
  // paid once.
  outcome = Outcome::won;
  EndGame();
  view().Sound("Effect_BossClear");
  ExhaustAll();
  std::vector<InventoryItemInfo> rewards = AttributeStoneProgress::PayWin(
      record().user, stageType, killCount, dropDiaCount, dropStoneCount);
  ++report.stagesCleared;
  dungeonView().Success(rewards);
}
