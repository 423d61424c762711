// Training rules: the gold price curve with its single-precision power, level-ups that spend and
// store, the fatal rows' lock, and the growth reset that refunds what was spent and saves once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RecordTestSupport.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "player/QuestManager.h"
#include "player/TrainingPrice.h"
#include "player/TrainingRules.h"

namespace {

using playertest::RecordTest;
using DatabaseTraining::GrowthData;
using DatabaseTraining::TrainingData;
using LevelUpResult = TrainingRules::LevelUpResult;

// Up to level M the price is B x n x (n - 1) / 2 + B x m^(n - 1), cut to a whole number: level 3
// gives 300 + 225 = 525. Past M it grows by the step between the last two cut prices, 8344 - 6162
// = 2182, so level 11 costs 10526 and level 12 costs 12708. Using the uncut prices would give
// 10525 for level 11.
TEST(TrainingPriceTest, HandWorkedCurve) {
  struct Case {
    int level;
    long long price;
  };
  // B = 100, m = 1.5, M = 10: P(9) = 6162.891 and P(10) = 8344.336 after the 7-digit power.
  for (const Case& c : std::initializer_list<Case>{
           {0, 0}, {1, 100}, {2, 250}, {3, 525}, {9, 6162}, {10, 8344}, {11, 10526},
           {12, 12708}})
    EXPECT_EQ(TrainingPrice::GetLevelupPrice(100, 1.5f, 10, c.level), BigInteger(c.price))
        << c.level;
}

TEST(TrainingPriceTest, SinglePrecisionPowerRoundedToSevenDigits) {
  // 1.02^29 in float is 1.775844..., kept as 1.775844: 50 x 30 x 29 / 2 + 88.7922 = 21838.7922.
  EXPECT_EQ(TrainingPrice::GetLevelupPrice(50, 1.02f, 30, 30), BigInteger(21838));
  // A zero multiplier past level 1 adds nothing and divides nothing.
  EXPECT_EQ(TrainingPrice::GetLevelupPrice(100, 0.0f, 10, 3), BigInteger(300));
  // Level 20 lies past the curve's end at 10, but both prices that set the step are 0, so the
  // straight part stays at 0 too.
  EXPECT_EQ(TrainingPrice::GetLevelupPrice(0, 1.5f, 10, 20), BigInteger(0));
}

// Sets up three gold rows with the curve worked out above and six growth rows paid with stat
// points. The critical row ends at level 2, so a case can reach its top with two purchases.
class TrainingRulesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);
    AddTraining(1, E_Status::attackDamageIncrease, 100, 1.5f, 10, 20);
    AddTraining(3, E_Status::criticalRateIncrease, 100, 1.5f, 10, 2);
    AddTraining(7, E_Status::fatalRateIncrease, 100, 1.5f, 10, 20);
    int idx = 0;
    // The order of GrowthKinds decides both the row number and the price here, so muIncrease costs
    // 1 point and goldGainIncrease 2. Reordering the kinds changes the sums expected below.
    for (E_Status type : TrainingRules::GrowthKinds()) {
      ++idx;  // rows priced 1 to 6 points a level
      playertest::Put(GrowthData::GrowthDataMap, GrowthData::GrowthDataList,
                      GrowthData{.idx = idx, .status_idx = static_cast<int>(type),
                                 .levelup_growth_value = 0.01f, .price = idx, .max_level = 5},
                      idx);
    }
    // The reset's price of 300 diamonds, one more than the refused case owns.
    playertest::AddCommon(18, "rowGrowthResetPrice", 300);
  }
  // These tables are static and outlive a case, so rows left in them would leak into the next one.
  void TearDown() override {
    TrainingData::TrainingDataMap.clear();
    TrainingData::TrainingDataList.clear();
    GrowthData::GrowthDataMap.clear();
    GrowthData::GrowthDataList.clear();
    RecordTest::TearDown();
  }
  // The value per level is fixed at 2, so a row at level n shows 2 x n. bigM is the last level
  // priced by the curve, and max is the level where the row ends.
  static void AddTraining(int idx, E_Status type, int b, float m, int bigM, int max) {
    playertest::Put(TrainingData::TrainingDataMap, TrainingData::TrainingDataList,
                    TrainingData{.idx = idx, .status_idx = static_cast<int>(type),
                                 .levelup_training_value = 2, .basic_price = b,
                                 .levelup_price_multiplier = m,
                                 .levelup_price_increase_max_level = bigM, .max_level = max},
                    idx);
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  UserInfo::Training& training() { return UserInfoManager::training(); }
  // Gold rows and growth rows share this one level list, keyed by their stat.
  int Level(E_Status type) { return training().GetTrainingLevel(type); }
};

// A level-up pays the price of the level it reaches, not of the level it leaves. The 875 gold
// covers exactly three, and the refused fourth changes neither the level nor the gold.
TEST_F(TrainingRulesTest, GoldLevelUpSpendsThePriceOfTheNextLevel) {
  user().goldCount = BigInteger(875);  // levels 1 to 3: 100 + 250 + 525
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(TrainingRules::LevelUp(E_Status::attackDamageIncrease, true, false), LevelUpResult::Done);
  EXPECT_EQ(user().goldCount, BigInteger(0));
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::attackDamageIncrease, true, false),
            LevelUpResult::CannotPay);
  EXPECT_EQ(Level(E_Status::attackDamageIncrease), 3);
  // At level 3 the row shows the step to level 4: from 2 x 3 = 6 to 2 x 4 = 8, at 600 + 337.5 cut
  // to 937 gold.
  TrainingRules::Row row = TrainingRules::GetRow(E_Status::attackDamageIncrease, true, false);
  EXPECT_EQ(row.price, TrainingPrice::GetLevelupPrice(100, 1.5f, 10, 4));
  EXPECT_FLOAT_EQ(row.fromValue, 6);
  EXPECT_FLOAT_EQ(row.toValue, 8);
}

// Gold is plentiful, so each refusal has its own cause and not the price. The gold check after
// them shows that none of them paid.
TEST_F(TrainingRulesTest, MaxLevelLockedAndMissingRows) {
  user().goldCount = BigInteger(1000000);
  training().SetTrainingLevel(E_Status::attackDamageIncrease, 20);
  TrainingRules::Row top = TrainingRules::GetRow(E_Status::attackDamageIncrease, true, false);
  EXPECT_TRUE(top.isMaxLevel);
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::attackDamageIncrease, true, false),
            LevelUpResult::MaxLevel);
  // The last argument hands in the fatal lock, so the caller's answer decides here and not the
  // critical row's level.
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::fatalRateIncrease, true, true), LevelUpResult::Locked);
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::moveSpeedIncrease, true, false), LevelUpResult::NoRow);
  EXPECT_EQ(user().goldCount, BigInteger(1000000));
  // A stat-point row at the top shows the largest int as its price.
  training().SetTrainingLevel(E_Status::muIncrease, 5);
  EXPECT_EQ(TrainingRules::GetRow(E_Status::muIncrease, false, true).price,
            BigInteger(TrainingRules::kStatRowMaxPrice));
  // The same lock is handed in, but it does not apply to a stat-point row.
  EXPECT_FALSE(TrainingRules::GetRow(E_Status::muIncrease, false, true).isLocked);
}

// The critical row ends at level 2. Level 1 is not enough, so the lock opens at the row's top and
// not with its first level. The two levels cost 100 + 250 = 350 of the 1000 gold.
TEST_F(TrainingRulesTest, CriticalRateAtItsTopUnlocksTheFatalRows) {
  user().goldCount = BigInteger(1000);
  EXPECT_TRUE(TrainingRules::IsFatalLocked());
  TrainingRules::LevelUp(E_Status::criticalRateIncrease, true, false);
  EXPECT_TRUE(TrainingRules::IsFatalLocked());
  TrainingRules::LevelUp(E_Status::criticalRateIncrease, true, false);
  EXPECT_FALSE(TrainingRules::IsFatalLocked());
}

// The false argument picks the growth rows, which take stat points and no gold. The 3 points pay 1
// + 2, and the second goldGainIncrease level is refused with 0 points left.
TEST_F(TrainingRulesTest, StatPointRowsSpendPoints) {
  user().statPointCount = 3;
  // muIncrease costs 1 a level, goldGainIncrease 2.
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::muIncrease, false, false), LevelUpResult::Done);
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::goldGainIncrease, false, false), LevelUpResult::Done);
  EXPECT_EQ(TrainingRules::LevelUp(E_Status::goldGainIncrease, false, false), LevelUpResult::CannotPay);
  EXPECT_EQ(user().statPointCount, 0);
  EXPECT_EQ(Level(E_Status::goldGainIncrease), 1);
}

// The refund is worked out from level times price per row, so it has to be read before the levels
// go to 0.
TEST_F(TrainingRulesTest, GrowthResetRefundsWhatWasSpentAndSavesOnce) {
  // Levels 3, 0, 2, 0, 0, 1 of rows priced 1 to 6: 3 x 1 + 2 x 3 + 1 x 6 = 15 points spent.
  const int levels[] = {3, 0, 2, 0, 0, 1};
  for (int i = 0; i < 6; ++i) training().SetTrainingLevel(TrainingRules::GrowthKinds()[i], levels[i]);
  user().diaCount = BigInteger(500);
  // Lets changes made during the setup be written and drains that write, so the file read below
  // comes from the reset.
  StepSeconds(40);
  TakeWrite();
  StepSeconds(6);
  int refunded = 0;
  EXPECT_EQ(TrainingRules::ResetGrowth(&refunded), TrainingRules::ResetResult::Done);
  EXPECT_EQ(refunded, 15);
  EXPECT_EQ(user().statPointCount, 15);
  // 500 - 300 = 200: the diamonds pay for the reset, and the points come back in full.
  EXPECT_EQ(user().diaCount, BigInteger(200));
  for (E_Status type : TrainingRules::GrowthKinds()) EXPECT_EQ(Level(type), 0);
  // The one immediate save already holds the levels and points with the diamonds.
  std::string text = FileText();
  // No time passes after the reset, so the text must come from its own save. If the diamonds were
  // paid before the levels and points changed, that save would show the old ones.
  ASSERT_FALSE(text.empty());
  nlohmann::json saved = nlohmann::json::parse(text);
  EXPECT_EQ(saved["user"]["statPointCount"], 15);
  for (const auto& entry : saved["training"]["trainings"]) EXPECT_EQ(entry["level"], 0);
}

// The two refusals differ in cause: with no growth level there is nothing to reset even with 1000
// diamonds, and with 299 the price is missed by one. Neither may touch levels, points or diamonds.
TEST_F(TrainingRulesTest, GrowthResetRefusals) {
  user().diaCount = BigInteger(1000);
  EXPECT_EQ(TrainingRules::ResetGrowth(), TrainingRules::ResetResult::Nothing);
  training().SetTrainingLevel(E_Status::jiIncrease, 2);
  user().diaCount = BigInteger(299);
  EXPECT_EQ(TrainingRules::ResetGrowth(), TrainingRules::ResetResult::CannotPay);
  EXPECT_EQ(Level(E_Status::jiIncrease), 2);
  EXPECT_EQ(user().diaCount, BigInteger(299));
  EXPECT_EQ(user().statPointCount, 0);
}

}  // namespace

// A gold row moves the quests about its own stat and the general training quest. Quests of another
// stat, quests outside training and NONE stay where they are.
TEST(TrainingQuestTest, ALevelOnAGoldRowMovesItsOwnQuestsAndTheTrainingCount) {
  struct Case {
    E_Status row;
    E_Quest quest;
    bool moves;
  };
  const Case cases[] = {
      {E_Status::attackDamageIncrease, E_Quest::trainingAttackPowerByIdx, true},
      {E_Status::attackDamageIncrease, E_Quest::trainingAttackPower, true},
      {E_Status::healthPowerIncrease, E_Quest::trainingHealthPowerByIdx, true},
      {E_Status::healthPowerIncrease, E_Quest::trainingAttackPowerByIdx, false},
      {E_Status::attackSpeedIncrease, E_Quest::trainingAttackSpeed, true},
      {E_Status::criticalRateIncrease, E_Quest::trainingCriticalRate, true},
      {E_Status::moveSpeedIncrease, E_Quest::training, true},
      {E_Status::moveSpeedIncrease, E_Quest::cardLevelUp, false},
      {E_Status::attackDamageIncrease, E_Quest::NONE, false},
  };
  // The row and quest numbers are added to a failure, as the loop would not show which pair broke.
  for (const Case& c : cases)
    EXPECT_EQ(TrainingRules::AdvancesQuest(c.row, c.quest), c.moves)
        << static_cast<int>(c.row) << " " << static_cast<int>(c.quest);
}
