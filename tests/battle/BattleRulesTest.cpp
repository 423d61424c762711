// Kill rewards, the party layout, the skill bars' cool-down models, the rate passive, pooled
// cards and the determinism of a run.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "battle/rules/shared/SkillBarModel.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "engine/Random.h"
#include "player/ActionData.h"
#include "player/CardBaseData.h"

namespace {

class BattleRulesTest : public test::BattleFixture {};

// Both payments start from the same seed, so they make the same draws and the camp's factor of 5
// can be checked exactly instead of within a range.
TEST_F(BattleRulesTest, TheCampPaysFiveTimesTheGoldAndExperienceOfTheSameDraw) {
  battle.Begin();
  // Without item drops only the gold and experience are left to be drawn and compared.
  DatabaseStage::ItemDrop::ItemDropList.clear();
  battle.nowDropDatas.clear();
  engine::Random::Seed(11);
  BigInteger gold = Currency(102), exp = Currency(901);
  battle.AcquireDroppedRewards(false, 3, 0);
  const BigInteger normalGold = Currency(102) - gold, normalExp = Currency(901) - exp;
  engine::Random::Seed(11);
  gold = Currency(102);
  exp = Currency(901);
  battle.AcquireDroppedRewards(true, 3, 0);
  EXPECT_EQ(Currency(102) - gold, normalGold * BigInteger(5));
  EXPECT_EQ(Currency(901) - exp, normalExp * BigInteger(5));
  const auto& stage = *battle.nowStageData;
  // The bounds follow the payout's own rounding: the gain multiplies the stage's limit and the
  // fraction is cut off, so a limit of 15 at a gain of 1.5 gives 22.
  const float g = status->GetBuffValue(E_CalculatedStatus::goldGain);
  EXPECT_GE(normalGold, BigInteger(static_cast<int>(g * static_cast<float>(stage.gold_drop_min))));
  EXPECT_LE(normalGold, BigInteger(static_cast<int>(g * static_cast<float>(stage.gold_drop_max))));
}

// A rate of 1 drops each time and a rate of 0 not once. With a minimum of 1 and a maximum of 3,
// the count can be 1 or 2 but never 3.
TEST_F(BattleRulesTest, ItemDropCountsIncludeTheMinimumAndExcludeTheMaximum) {
  battle.Begin();
  DatabaseStage::ItemDrop one{};
  one.currency_type = 117;
  one.item_drop_min = 1;
  one.item_drop_max = 3;
  one.item_drop_rate = 1;
  DatabaseStage::ItemDrop never = one;
  never.currency_type = 101;
  never.item_drop_rate = 0;
  battle.nowDropDatas = {std::make_shared<DatabaseStage::ItemDrop>(one),
                         std::make_shared<DatabaseStage::ItemDrop>(never)};
  bool sawOne = false, sawTwo = false;
  // Sixty draws leave ample room for both counts to turn up, while each single draw is also
  // checked against the allowed pair.
  for (int i = 0; i < 60; ++i) {
    BigInteger pearl = Currency(117), dia = Currency(101);
    battle.AcquireDroppedRewards(false, 0, 0);
    BigInteger got = Currency(117) - pearl;
    EXPECT_TRUE(got == BigInteger(1) || got == BigInteger(2)) << got;
    sawOne |= got == BigInteger(1);
    sawTwo |= got == BigInteger(2);
    EXPECT_EQ(Currency(101), dia);
  }
  EXPECT_TRUE(sawOne && sawTwo);
}

TEST_F(BattleRulesTest, OnlyAWeaponOrHorseDropTellsTheEquipmentScreen) {
  battle.Begin();
  struct Case {
    int item;
    int tells;
  };
  // 201 and 399 must tell the screen; 117 and 401 lie outside the range of weapons and horses,
  // with 401 just past its upper side.
  for (const Case& c : {Case{201, 1}, Case{399, 1}, Case{117, 0}, Case{401, 0}}) {
    SCOPED_TRACE(c.item);
    DatabaseStage::ItemDrop drop{};
    drop.currency_type = c.item;
    drop.item_drop_min = 1;
    drop.item_drop_max = 1;
    drop.item_drop_rate = 1;
    battle.nowDropDatas = {std::make_shared<DatabaseStage::ItemDrop>(drop)};
    // The recorder keeps counting across the cases, so each case looks at the difference.
    int before = screens.Count("RefreshEquipmentMarks");
    battle.AcquireDroppedRewards(false, 0, 0);
    EXPECT_EQ(screens.Count("RefreshEquipmentMarks") - before, c.tells);
  }
}

TEST_F(BattleRulesTest, AHealAndTheMarkedBuffsShowTheirMarkOverTheLeaderForTwoSeconds) {
  struct Case {
    int skill;
    E_StatusEffect mark;
  };
  for (const Case& c : {Case{109, E_StatusEffect::heal}, Case{112, E_StatusEffect::attackDamageBuff},
                        Case{212, E_StatusEffect::attackSpeedBuff}}) {
    SCOPED_TRACE(c.skill);
    int cardIdx = 0;
    // The card is looked up by the skill it carries, so the test does not depend on card numbers;
    // if several cards share the skill, the last one in the table is used.
    for (const auto& row : DatabaseCard::CardData::CardDataList)
      if (row->skill_idx == c.skill) cardIdx = row->idx;
    ASSERT_NE(cardIdx, 0);
    record().inventory.cards.emplace_back(cardIdx, 1, 0);
    auto& slots = record().inventory.GetNowTroop().slots;
    slots[0] = cardIdx;
    // The second slot is emptied so that the card under test is the only hero in the troop.
    slots[1] = 0;
    battle.Begin();
    auto marked = [&] {
      return battle.leaderCard() && battle.leaderCard()->statusEffect == c.mark;
    };
    ASSERT_TRUE(RunUntil(marked, 60));
    // RunUntil stops at the first step on which the mark is seen, so nearly the whole mark time is
    // left, with one step as the tolerance.
    EXPECT_NEAR(battle.leaderCard()->statusEffectUntil - static_cast<float>(battle.now()),
                BattleManager::kStatusMarkTime, kStep);
  }
}

// A dead card can stay in the enemy list for a while, so it can be hit again; that hit must bring
// neither gold nor another kill.
TEST_F(BattleRulesTest, EachKillIsPaidOnce) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.report.kills >= 3; }, 60));
  BattleCard* dead = nullptr;
  for (BattleCard* card : battle.enemyCards())
    if (card->isDead) dead = card;
  // Whether a corpse is still listed at this moment depends on the run, so this half applies only
  // if one was found.
  if (dead) {
    const BigInteger gold = Currency(102);
    const int kills = battle.report.kills;
    ActionData data;
    data.targetChangedHealthPowerValue = BigInteger(-1000);
    battle.GetDamageNow(*dead, data);
    EXPECT_EQ(Currency(102), gold);
    EXPECT_EQ(battle.report.kills, kills);
  }
  // The battle's own counter and the report's are kept apart and must agree.
  EXPECT_EQ(static_cast<int>(battle.killedEnemyCount), battle.report.kills);
}

// Entries pair up into columns 1.6 apart, starting at 3.1: entries 1 and 2 stand at 3.1, 3 and 4
// at 4.7, 7 and 8 at 7.9. Odd entries take y = 1 and even ones y = -1, except that an odd last
// hero moves to the middle; with 3 heroes that is entry 3.
TEST_F(BattleRulesTest, ThePartyStandsInColumnsOfTwoAndAnOddLastHeroAlone) {
  struct Case {
    int count;
    int centred;  // the entry at y = 0, or 0 for none
  };
  for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{8, 0}}) {
    battle.SetPosition(c.count);
    EXPECT_FLOAT_EQ(battle.arrayPosNow[0][0], 1);
    // All eight entries are checked whatever the count, so places beyond the party are filled in
    // as well.
    for (int k = 1; k <= 8; ++k) {
      const auto& p = battle.arrayPosNow[static_cast<size_t>(k)];
      EXPECT_FLOAT_EQ(p[0], 3.1f + 1.6f * static_cast<float>((k - 1) / 2)) << k;
      float y = k == c.centred ? 0.0f : (k % 2 == 1 ? 1.0f : -1.0f);
      EXPECT_FLOAT_EQ(p[1], y) << c.count << " entry " << k;
    }
  }
}

// The first call holds movement until 2 s. One second in, a delay of 0.2 s would end at 1.2 s,
// which is earlier, so the time stays at 2.
TEST_F(BattleRulesTest, AMoveDelayIsOnlyEverPushedLater) {
  battle.SetMoveDelay(2);
  Run(1);
  battle.SetMoveDelay(0.2f);
  EXPECT_NEAR(battle.resumeMoveTime, 2.0f, 0.02f);
}

// Walks one skill bar through choice by range, cool-down, cool-time cut, troop change and reset.
// The steps build on each other: every time is measured from the same now, and the 3 s left by the
// cut are what the troop change must carry over.
TEST_F(BattleRulesTest, HeroSkillsAreChosenByRangeAndCoolDownsCarryOverATroopChange) {
  battle.Begin();
  Run(1.5f);
  SkillBarModel& bar = battle.skillPanel;
  ASSERT_TRUE(bar.slots[0].data && bar.slots[1].data);
  // Both ready: the first slot's skill when its range covers the enemy, else the next one.
  bar.slots[0].data = std::make_shared<DatabaseSkill::SkillData>(*bar.slots[0].data);
  // Each slot gets a copy of its row, so the ranges and cool-downs written below do not reach the
  // table that other code reads.
  bar.slots[1].data = std::make_shared<DatabaseSkill::SkillData>(*bar.slots[1].data);
  bar.slots[0].data->condition_range = 1;
  bar.slots[1].data->condition_range = 5;
  // The two distances lie just inside and just outside the first skill's range, so only that
  // skill's reach changes between the checks.
  const float near = battle.mode.GetRange(1) - 0.05f, far = battle.mode.GetRange(1) + 0.05f;
  const float now = static_cast<float>(battle.now());
  EXPECT_EQ(bar.GetActiveSkill(near, now, true, battle.mode), bar.slots[0].data);
  EXPECT_EQ(bar.GetActiveSkill(far, now, true, battle.mode), bar.slots[1].data);
  // With the third argument false no skill is offered, though both are ready and in range.
  EXPECT_EQ(bar.GetActiveSkill(near, now, false, battle.mode), nullptr);

  // Fired at a 10 s cool-down: usable again 10 s later, the overlay only after 1 s.
  bar.slots[0].data->cooltime_second = 10;
  bar.SetSkillCoolTimeInPlay(bar.slots[0].cardIdx, now);
  EXPECT_FALSE(bar.CanUseSkill(bar.slots[0].cardIdx, now + 9.9f, true));
  EXPECT_TRUE(bar.CanUseSkill(bar.slots[0].cardIdx, now + 10.0f, true));
  // A negative fill means that no overlay is drawn yet; at 5 s of 10 half of the time is left,
  // hence 0.5.
  EXPECT_LT(SkillBarModel::OverlayFill(bar.slots[0], now + 0.5f), 0);
  EXPECT_NEAR(SkillBarModel::OverlayFill(bar.slots[0], now + 5), 0.5f, 1e-4);

  // A cool-time cut of 0.5 with 8 s left leaves 3 s.
  bar.slots[0].data->attribute_type = 9;
  // The cut takes its share of the full cool-down, not of the rest: 0.5 of 10 s is 5 s, and 8 - 5
  // leaves 3. Half of the remaining 8 would have left 4.
  bar.SetSkillCoolTimeReduce(9, 0.5f, now + 2);
  EXPECT_NEAR(bar.slots[0].timeEndCool - (now + 2), 3.0f, 1e-3);

  // Carried over a troop change: the card that stayed keeps its time.
  auto list = bar.GetCoolTimeList(now + 2);
  // Each pair holds a card and the seconds it still has to wait, not an end time, so the list can
  // be applied at a later moment.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NEAR(list[0].second, 3.0f, 1e-3);
  bar.SetCardsWithCoolList(record(), list, now + 2);
  EXPECT_NEAR(bar.slots[0].timeEndCool - (now + 2), 3.0f, 1e-3);
  // The second slot's skill was not fired, so it comes back ready.
  EXPECT_TRUE(bar.slots[1].isAvailable);
  // And the battle's skill reset frees it at once.
  bar.SetSkillCoolTimeAsUsable();
  EXPECT_TRUE(bar.CanUseSkill(bar.slots[0].cardIdx, now + 2, true));
}

// A successful call to CanRatePassive starts the cool-down by itself, so asking is not free of
// side effects. The chance is given in ten-thousandths: 2500 should fire about 25 times in 100,
// and the wide band of 10 to 45 allows for luck.
TEST_F(BattleRulesTest, TheRatePassiveFiresByItsChanceAndWaitsOutItsCoolDown) {
  LeaderSkillBarModel bar;
  DatabaseSkill::LeaderSkillData rate{};
  rate.type = 3;
  rate.cooltime_second = 2;
  struct Case {
    float probability;
    int expectedMin, expectedMax;
  };
  for (const Case& c : {Case{10000, 100, 100}, Case{0, 0, 0}, Case{2500, 10, 45}}) {
    rate.probability_10000 = c.probability;
    bar.ratePassiveSkillData = std::make_shared<DatabaseSkill::LeaderSkillData>(rate);
    // The time left over from the case before would block the first tries of this one.
    bar.ratePassiveAvailableTime = 0;
    int fired = 0;
    for (int i = 0; i < 100; ++i) {
      // Tries are 3 s apart, longer than the 2 s cool-down, so each is decided by chance alone.
      const float now = 1 + 3.0f * static_cast<float>(i);
      if (bar.CanRatePassive(now, engine::Random::Engine())) {
        ++fired;
        // Still 0.1 s short of the cool-down's end, so even a certain chance must be refused.
        EXPECT_FALSE(bar.CanRatePassive(now + 1.9f, engine::Random::Engine()));
      }
    }
    EXPECT_GE(fired, c.expectedMin) << c.probability;
    EXPECT_LE(fired, c.expectedMax) << c.probability;
  }
}

// Both passives are filled first, so the nulls afterwards can only come from SetSkillCards.
TEST_F(BattleRulesTest, SortingALeaderClearsBothPassivesOfTheLeaderBefore) {
  LeaderSkillBarModel bar;
  bar.ratePassiveSkillData = std::make_shared<DatabaseSkill::LeaderSkillData>();
  bar.buffPassiveSkillData = std::make_shared<DatabaseSkill::LeaderSkillData>();
  bar.SetSkillCards(LeaderInfo(E_Leader::liu), false);
  EXPECT_FALSE(bar.ratePassiveSkillData);
  EXPECT_FALSE(bar.buffPassiveSkillData);
  for (const auto& card : bar.skillCards) EXPECT_FALSE(card.isOn);
}

// The boss is called and then left while its entrance is still pending. Anything scheduled for it
// would come due within the ten seconds run afterwards and show as lost HP or as a boss card.
TEST_F(BattleRulesTest, AReturnedBossLosesItsPendingEntranceAndAttacks) {
  battle.isCampClear = true;
  battle.Begin();
  // Set again after Begin, so that the boss button finds the camp cleared whatever Begin did with
  // the flag.
  battle.isCampClear = true;
  battle.OnClickBossBtn();
  ASSERT_TRUE(RunUntil([&] { return battle.enemyBossCard() != nullptr; }, 3));
  // Back to the waves before the boss's entrance ends: nothing of it may act any more.
  battle.StartNewStage(1, 1);
  // Read after the return to the waves, so only what happens from here on counts.
  const BigInteger hp = battle.leaderCard()->nowHp;
  Run(10);
  EXPECT_EQ(battle.leaderCard()->nowHp, hp);
  EXPECT_FALSE(battle.enemyBossCard());
}

// Plays 90 game seconds twice from one seed and compares kills, waves, cleared stages and gold. A
// draw from an unseeded source or a dependence on real time would make the two runs differ.
TEST_F(BattleRulesTest, TheSameSeedPlaysTheSameStage) {
  auto play = [this](uint64_t seed) {
    engine::Random::Seed(seed);
    StageBattle run;
    run.SetAutoBoss(true);
    run.Install();
    run.Begin();
    for (int i = 0; i < 60 * 90; ++i) run.Step(kStep);
    run.Uninstall();
    return std::vector<long long>{run.report.kills, run.report.wavesSpawned,
                                  run.report.stagesCleared,
                                  static_cast<long long>(record().user.goldCount.ToDouble())};
  };
  // The fixture's battle is unlinked first, so that the battle made in play is the only one
  // installed.
  battle.Uninstall();
  const auto first = play(5);
  // Both runs write to the same record. Gold is compared as a total and the stage progress decides
  // where a run starts, so these are put back before the second run.
  record().user.goldCount = BigInteger(0);
  record().user.lastPlayStage = 1;
  record().user.highestStage = 0;
  const auto second = play(5);
  EXPECT_EQ(first, second);
}

}  // namespace

#include "frame/Navigation_TopCanvas.h"
#include "player/SceneCommands.h"
#include "frame/PopupManager.h"

namespace {

class BattleStopperTest : public test::BattleFixture {};

// The popup manager has no pointer to the battle; its stop travels through the installed commands.
// It ends a running battle while the link stands, and after Uninstall the same call only leaves a
// log line.
TEST_F(BattleStopperTest, TheWatchdogsStopReachesTheInstalledBattle) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming; }, 3));
  PopupManager* popups = PopupManager::Create();
  ASSERT_TRUE(popups);
  popups->StopStageBattleRoutines();
  EXPECT_FALSE(battle.isGaming);
  battle.Uninstall();
  popups->StopStageBattleRoutines();
  EXPECT_TRUE(harness.LogContains("not wired: IBattleCommands.StopBattleRoutines"));
}

}  // namespace

namespace {

class TroopChangeTest : public test::BattleFixture {};

TEST_F(TroopChangeTest, ATroopChangeMidBattleKeepsTheCoolDownsOfCardsThatStayed) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming; }, 3));
  const float now = static_cast<float>(battle.now());
  record().inventory.cards.emplace_back(2, 1, 0);
  record().inventory.GetNowTroop().slots[1] = 2;
  // Cards 1 and 4 come with 4 s and 2 s still to wait. Card 1 stayed and keeps its 4 s; card 4 has
  // left, so its 2 s must not pass to card 2, which took over its slot.
  battle.OnCloseTroopFormation({{1, 4.0f}, {4, 2.0f}});
  ASSERT_EQ(battle.myFollowerCard().size(), 2u);
  const SkillBarModel& bar = battle.skillPanel;
  EXPECT_EQ(bar.slots[0].cardIdx, 1);
  EXPECT_NEAR(bar.slots[0].timeEndCool - now, 4.0f, 1e-3);
  EXPECT_EQ(bar.slots[1].cardIdx, 2);
  // A newcomer starts with its full cool-down, so swapping a card in does not give a skill that is
  // ready at once.
  EXPECT_NEAR(bar.slots[1].timeEndCool - now, SkillBarModel::EffectiveCoolTime(bar.slots[1]), 1e-3);
  // The change rebuilds the party without stopping the fight.
  EXPECT_TRUE(battle.isGaming);
}

}  // namespace

namespace {

class FirstStageGreetingTest : public test::BattleFixture {};

// The greeting (idle reward, attendance) goes to the scene's openers at the first stage start
// after launch only.
TEST_F(FirstStageGreetingTest, OnlyTheFirstStageStartAfterLaunchGreets) {
  // The flag is static and outlives each battle, so an earlier test may have set it; clearing it
  // stands for a fresh launch.
  StageBattle::IsAfkRewarded = false;
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming; }, 3));
  EXPECT_EQ(screens.Count("GreetFirstStage"), 1);
  EXPECT_TRUE(StageBattle::IsAfkRewarded);
  // A second start in the same launch: the flag is set by now, so the count stays at 1.
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming; }, 3));
  EXPECT_EQ(screens.Count("GreetFirstStage"), 1);
}

class BattleRandomTest : public test::BattleFixture {};

// A battle handed a source of its own draws its drops from it: the same seed pays the same,
// and the game's shared source does not move for them.
TEST_F(BattleRandomTest, TheRulesDrawFromTheSourceTheyAreGiven) {
  battle.Begin();
  DatabaseStage::ItemDrop::ItemDropList.clear();
  battle.nowDropDatas.clear();
  auto paid = [this](uint64_t seed) {
    engine::Random::Source own(seed);
    // From here on the drops draw from the local source, created anew from the seed on each call.
    battle.SetRandom(own);
    const BigInteger before = Currency(102);
    for (int i = 0; i < 20; ++i) battle.AcquireDroppedRewards(false, 3, 0);
    // The shared source is put back before the local one goes out of scope.
    battle.SetRandom(engine::Random::Engine());
    return Currency(102) - before;
  };
  engine::Random::Seed(3);
  // A copy of the state, not a reference, so the comparison at the end shows whether even one draw
  // was made from the shared source.
  const engine::Random::Source shared = engine::Random::Engine();
  const BigInteger first = paid(7);
  EXPECT_EQ(paid(7), first);
  EXPECT_TRUE(engine::Random::Engine() == shared);
}

// Choosing an enemy's picture is a cosmetic draw: with the draw given, the shared source does
// not move, and a blank name is never chosen.
TEST_F(BattleRandomTest, AnEnemysPictureTakesTheDrawItIsGiven) {
  DatabaseStage::EnemyData row{};
  row.character_img1_name = "a";
  row.character_img2_name = "b";
  row.character_img3_name = " ";
  engine::Random::Seed(3);
  const engine::Random::Source shared = engine::Random::Engine();
  const struct {
    uint32_t draw;
    const char* picture;
  } cases[] = {{0, "a"}, {1, "b"}, {2, "a"}, {7, "b"}};
  // The blank third name is left out, so the draw wraps over two names: 0 and 2 give a, 1 and 7
  // give b. Draw 2 is the telling case, as it would pick the blank if three names were counted.
  for (const auto& c : cases) EXPECT_EQ(CardBaseData(row, c.draw).character_img_name, c.picture);
  EXPECT_TRUE(engine::Random::Engine() == shared);
}

class BattleLinksTest : public test::BattleFixture {};

// A battle of the next scene links itself before the last one goes: unlinking the old one
// leaves the watchdog's stop and the top bar's switch with the new one.
TEST_F(BattleLinksTest, UnlinkingTheOldBattleLeavesTheNewOnesLinks) {
  PopupManager* popups = PopupManager::Create();
  ASSERT_TRUE(popups);
  StageBattle next;
  // Installed while the fixture's battle is still linked; this overlap is what the test is about,
  // so the order of these two calls matters.
  next.Install();
  battle.Uninstall();
  next.Begin();
  ASSERT_TRUE(RunUntil([&] {
    // RunUntil steps only the fixture's battle, which is unlinked here, so the condition moves the
    // new battle on by itself.
    next.Step(kStep);
    return next.isGaming;
  }, 3));
  popups->StopStageBattleRoutines();
  EXPECT_FALSE(next.isGaming);
  ASSERT_TRUE(SceneCommands::IsInstalled(SceneCommands::Command::battle));
  SceneCommands::battle().SetAutoBattle(true);
  EXPECT_TRUE(next.isAutoBattle());
  next.Uninstall();
  // The links go away once the battle that holds them is unlinked.
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::battle));
}

}  // namespace

namespace {

class BattleOwnSourceTest : public test::BattleFixture {};

// A stage played on a source of its own plays the same whatever the shared source holds: the
// waves' enemies, drops and criticals all come from the battle's source.
TEST_F(BattleOwnSourceTest, AStageOnItsOwnSourceIgnoresTheSharedOne) {
  auto play = [this](uint64_t shared) {
    engine::Random::Seed(shared);
    engine::Random::Source own(5);
    StageBattle run;
    // Given before Install and Begin, so the first wave is already drawn from the battle's own
    // source.
    run.SetRandom(own);
    run.SetAutoBoss(true);
    run.Install();
    run.Begin();
    // The enemies on the field, sampled every half second, and what the run paid.
    std::vector<long long> seen;
    for (int i = 0; i < 60 * 180; ++i) {
      run.Step(kStep);
      // Every 30th of 10800 steps is half a second, which gives 360 looks at the field. Comparing
      // the enemies' rows along the way catches differences that equal totals could hide.
      if (i % 30 == 0)
        for (const BattleCard* card : run.enemyCards())
          if (card->enemyData) seen.push_back(card->enemyData->idx);
    }
    run.Uninstall();
    // The totals follow the samples in the same list, so one comparison covers both.
    seen.insert(seen.end(), {run.report.kills, run.report.wavesSpawned, run.report.stagesCleared,
                             static_cast<long long>(record().user.goldCount.ToDouble())});
    return seen;
  };
  battle.Uninstall();
  const auto first = play(1);
  // The record is shared by the two runs, so gold and stage progress are put back to give both the
  // same start.
  record().user.goldCount = BigInteger(0);
  record().user.lastPlayStage = 1;
  record().user.highestStage = 0;
  const auto second = play(2);
  EXPECT_EQ(first, second);
}

}  // namespace
