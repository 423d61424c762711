#pragma once

#include <array>
#include <memory>

#include "core/BigInteger.h"
#include "core/E_Status.h"
#include "data/E_Training.h"
#include "player/E_Quest.h"

namespace DatabaseTraining {
class GrowthData;
class TrainingData;
}  // namespace DatabaseTraining

enum class E_Growth : int {
  NONE = -1,
  expGainIncrease = 23,
  goldGainIncrease = 25,
  itemDropIncrease = 26,
  tongIncrease = 28,
  muIncrease = 29,
  jiIncrease = 30,
};

// The rules of training stats: gold rows (eight stats, the two fatal ones
// locked until critical rate is at its top level) and stat-point rows (six
// growth stats), what a row costs and shows, a level-up that spends and
// stores, and the growth reset. The training screen only shows these and
// asks; every change lands in the record before it is saved.
class TrainingRules {
 public:
  static constexpr int kGrowthResetPriceIdx = 18;
  static constexpr int kStatRowMaxPrice = 2147483647;

  // The gold rows in screen order, then the stat-point rows in screen order.
  static const std::array<E_Status, 8>& TrainingKinds();
  static const std::array<E_Status, 6>& GrowthKinds();

  // Kinds of the same member name; NONE for NONE.
  static E_Status ConvertToBuff(E_Training kind);
  static E_Status ConvertToBuff(E_Growth kind);

  // First row of the stat, or null.
  static std::shared_ptr<DatabaseTraining::TrainingData> TrainingRow(E_Status type);
  static std::shared_ptr<DatabaseTraining::GrowthData> GrowthRow(E_Status type);

  // What a row shows and costs now.
  struct Row {
    E_Status type = E_Status::NONE;
    bool isTraining = true;
    bool isLocked = false;
    bool isMaxLevel = false;
    bool exists = false;  // the table has the row
    int level = 0;
    BigInteger price;     // gold, or stat points for a stat-point row
    float fromValue = 0;  // the bonus at this level and the next
    float toValue = 0;
  };
  static Row GetRow(E_Status type, bool isTraining, bool isLocked);
  // The top level of critical-rate training, which unlocks the fatal rows.
  // Whether a level bought on the gold row moves a quest of that kind on.
  static bool AdvancesQuest(E_Status type, E_Quest quest);
  static int CriticalMaxLevel();
  static bool IsFatalLocked();

  enum class LevelUpResult { Done, MaxLevel, Locked, CannotPay, NoRow };
  // Spends the price, stores the level and counts the quests (count levels
  // for the price of the next one, as the screen's button does).
  static LevelUpResult LevelUp(E_Status type, bool isTraining, bool isLocked, int count = 1);

  enum class ResetResult { Done, Nothing, CannotPay };
  // Sets the six growth levels to 0 and gives back the stat points they
  // really cost; the diamonds go last, so the one immediate save holds it all.
  static ResetResult ResetGrowth(int* refunded = nullptr);
  static int GrowthResetPrice();
  // Stat points spent on the growth levels held now.
  static int SpentStatPoints();
};
