#pragma once

#include <array>
#include <vector>

#include "core/E_Status.h"
#include "data/E_Grade.h"
#include "player/E_InventoryItemType.h"
#include "player/UserInfo.h"

namespace DatabaseEquipment {
class WeaponLevelData;
}

// The rules of weapons and horses: grades by rank, the level cap of each
// upgrade step, levelling with a currency, upgrading with spare copies,
// combining five copies into the next rank (one item or the whole kind) and
// equipping, and which stat each bonus column really raises. Each operation
// answers with the refusal's text id, or 0 when it was done.
class EquipmentRules {
 public:
  static constexpr int kRankCount = 20;
  static constexpr int kMaxEnforcement = 5;
  static constexpr int kCompoundCopies = 5;
  static constexpr int kNotOwned = 20022;
  static constexpr int kStepCapReached = 20019;
  static constexpr int kNotEnoughCurrency = 20017;
  static constexpr int kFullyUpgraded = 20031;
  static constexpr int kBelowCap = 13003;
  static constexpr int kTooFewCopiesToUpgrade = 13002;
  static constexpr int kTopRank = 20027;
  static constexpr int kTooFewCopies = 20021;
  static constexpr int kAlreadyEquipped = 20024;

  // The level rows' columns, as the stat calculation reads them.
  struct LevelRow {
    bool found = false;
    int currencyType = 0;
    int currencyValue = 0;
    std::array<int, 3> ownKinds{};
    std::array<float, 3> own{};
    std::array<int, 3> equipKinds{};
    std::array<float, 3> equip{};
  };
  // What an item's upgrade step allows.
  struct Step {
    int cap = 1;          // level cap of the current step
    int price = 1;        // copies for the next step
    int absoluteCap = 1;  // level cap at the last step
  };

  static E_Grade GetEquipmentGrade(int rank);
  static bool IsHorse(int itemIdx) { return itemIdx > 300; }
  static E_InventoryItemType KindOf(int itemIdx);
  // The first id of the kind (201 or 301).
  static int FirstId(E_InventoryItemType kind);
  static LevelRow GetLevelRow(int itemIdx, int level);
  static Step GetStep(const EquipmentInfo* entry, int itemIdx);
  // The stats the owned and equipped bonus columns raise in the stat calculation.
  static std::array<E_Status, 3> OwnStats(E_InventoryItemType kind);
  static std::array<E_Status, 3> EquipStats(E_InventoryItemType kind);
  // The copies gauge of the description: empty until the copies reach the
  // price, then full; at the last step full when any copy is left.
  static float UpgradeFill(int copies, int price, int enforcement);
  // The cell gauge: fifths of the copies a compound takes.
  static float CompoundFill(int copies);

  static int LevelUp(UserInfo& record, int itemIdx);
  static int Enforce(UserInfo& record, int itemIdx);
  static int Compound(UserInfo& record, int itemIdx);
  // Combines every rank of the kind from the lowest up (copies made at one
  // rank combine again at the next); the ids that combined, in order.
  static std::vector<int> CompoundAll(UserInfo& record, E_InventoryItemType kind);
  static int Equip(UserInfo& record, int itemIdx);
};
