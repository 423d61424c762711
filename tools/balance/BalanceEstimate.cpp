/*
 * Walks the stage list once, carrying one player's wallet, experience, levels, weapon, cards and
 * tier from stage to stage. Run measures each stage with the power held on arrival, pays its
 * income through Earn and EarnDrops, then spends it in the upgrade steps, so a stage's pay first
 * helps at the next one. The state is never reset, so a second Run on the same object would go on
 * from where the first ended. The static tables must be loaded beforehand.
 */
#include "BalanceEstimate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/Database/CommonData.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseEquipment/EquipGradeData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"

namespace {

constexpr int kGold = 102;
constexpr int kExp = 901;
constexpr int kCardStone = 114;  // red; blue (115) and green (116) are pooled with it
constexpr double kCampKills = 5;

// Text with no leading number, an empty one included, reads as 0.
double Number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The first CommonData row with that key, letter case ignored, as the game reads it.
double Common(const std::string& key, double fallback) {
  for (const auto& row : Database::CommonData::CommonDataList)
    if (Lower(row->key) == Lower(key)) return row->value;
  return fallback;
}

double CommonRow(int idx, double fallback) {
  auto found = Database::CommonData::CommonDataMap.find(idx);
  return found == Database::CommonData::CommonDataMap.end() ? fallback : found->second->value;
}

double StatDefault(int status) {
  auto found = Database::StatusData::StatusDataMap.find(status);
  return found == Database::StatusData::StatusDataMap.end() ? 0 : found->second->default_value;
}

// The strongest wave enemy and boss of each enemy group.
struct GroupHp {
  double normal = 0;
  double boss = 0;
};

template <class Row>
std::map<int, GroupHp> Groups(const std::vector<std::shared_ptr<Row>>& rows) {
  // A group starts at zero for both values, and max keeps the largest HP: rank-1 rows of 100 and
  // 250 give normal 250. Any rank other than 1 counts as a boss.
  std::map<int, GroupHp> groups;
  for (const auto& row : rows) {
    GroupHp& group = groups[row->group_idx];
    double& hp = row->rank == 1 ? group.normal : group.boss;
    hp = std::max(hp, Number(row->hp));
  }
  return groups;
}

// The table keeps ownership of the row, so the pointer lasts only as long as the table's entry.
const DatabaseTraining::TrainingData* Training(int status) {
  for (const auto& row : DatabaseTraining::TrainingData::TrainingDataList)
    if (row->status_idx == status) return row.get();
  return nullptr;
}

// Gold price of training level L, by the training screen's formula.
double TrainingPrice(const DatabaseTraining::TrainingData& row, int level) {
  double b = row.basic_price;
  // With a basic price of 100 and a multiplier of 2, f(1) is 100, f(2) is 100 + 200 = 300 and f(3)
  // is 300 + 400 = 700.
  auto f = [&](int n) {
    return b * n * (n - 1) * 0.5 + b * std::pow(row.levelup_price_multiplier, float(n - 1));
  };
  int m = row.levelup_price_increase_max_level;
  if (level <= m) return std::trunc(f(level));
  // Past level m the price grows in a straight line by the last step. With m = 3 and the prices
  // above, level 5 costs 700 + 2 x (700 - 300) = 1500.
  return std::trunc(f(m) + (level - m) * (std::trunc(f(m)) - std::trunc(f(m - 1))));
}

const DatabaseEquipment::WeaponLevelData* WeaponStep(int rank, int level) {
  for (const auto& row : DatabaseEquipment::WeaponLevelData::WeaponLevelDataList)
    if (row->rank == rank && row->level == level) return row.get();
  return nullptr;
}

}  // namespace

double BalanceEstimate::BossTimeLimit() const {
  return CommonRow(26, 0);
}

// Each factor is truncated before the product. A base of 12.5 plus training 2 x 4 gives 20, and 10
// x 1.25 x 1.1 = 13.75 gives 13, so the power is 260.
double BalanceEstimate::AttackPower() const {
  const DatabaseTraining::TrainingData* training = Training(2);
  auto trained = trainingLevels_.find(2);
  double base = StatDefault(2);
  if (training && trained != trainingLevels_.end())
    base += training->levelup_training_value * trained->second;
  // Weapon bonuses add up on top of 1 and do not multiply each other: hold bonuses of 0.1 and 0.2
  // with an equip bonus of 0.5 give 1.8.
  double weapon = 1;
  for (const auto& [rank, count] : weaponsFound_) {
    if (count < 1) continue;
    const auto* step = WeaponStep(rank, rank == weaponRank_ ? weaponLevel_ : 1);
    if (!step) continue;
    weapon += step->own_stat1_value;
    if (rank == weaponRank_) weapon += step->equip_stat1_value;
  }
  double tier = 1;
  auto tierRow = DatabaseUser::UserTierData::UserTierDataMap.find(tier_);
  if (tierRow != DatabaseUser::UserTierData::UserTierDataMap.end()) tier = tierRow->second->value1;
  return std::trunc(base) * std::trunc(StatDefault(1) * weapon * tier);
}

int BalanceEstimate::Party() const {
  int slots = 0;
  // The count check is needed because CommonRow would return 0 for a missing row, which is below
  // any level and would open a slot. Rows of 1, 5 and 20 at level 7 open two slots, a party of
  // three.
  for (int idx = 10; idx <= 17; ++idx)
    if (Database::CommonData::CommonDataMap.count(idx) && CommonRow(idx, 0) <= level_) ++slots;
  return slots + 1;
}

void BalanceEstimate::Earn(int item, double amount) {
  if (item == kExp) {
    exp_ += amount;
    return;
  }
  if (item == 115 || item == 116) item = kCardStone;
  if (item >= 201 && item <= 220) {
    int rank = item - 200;
    // Amounts are expected values, so fractions build up: three payments of 0.4 make 1.2, and the
    // third equips the weapon if its rank is higher than the current one.
    weaponsFound_[rank] += amount;
    if (weaponsFound_[rank] >= 1 && rank > weaponRank_) {
      weaponRank_ = rank;
      weaponLevel_ = 1;
    }
    return;
  }
  // Counts income only; spending lowers the wallet and leaves this total alone.
  if (item == kGold) goldEarned_ += amount;
  wallet_[item] += amount;
}

void BalanceEstimate::EarnDrops(int dropGroup, double rolls) {
  for (const auto& row : DatabaseStage::ItemDrop::ItemDropList) {
    if (row->drop_idx != dropGroup) continue;
    // The upper bound is exclusive: 2 to 5 averages (2 + 5 - 1) / 2 = 4 / 2 + 1 = 3. A range with
    // max not above min pays min.
    double mean = row->item_drop_max > row->item_drop_min
                      ? (row->item_drop_min + row->item_drop_max - 1) * 0.5
                      : row->item_drop_min;
    Earn(row->currency_type, rolls * row->item_drop_rate * mean);
  }
}

void BalanceEstimate::LevelUp() {
  // Loops because one payment can cover several levels and a reward can itself hold experience.
  // With 250 points and needs of 100 and 120, two levels are gained and 30 points carry over.
  for (;;) {
    auto next = DatabaseUser::PlayerExpData::PlayerExpDataMap.find(level_ + 1);
    if (next == DatabaseUser::PlayerExpData::PlayerExpDataMap.end()) return;
    double need = Number(next->second->exp_need);
    if (exp_ < need) return;
    exp_ -= need;
    ++level_;
    for (const auto& item : next->second->level_up_reward)
      if (item) Earn(item->idx, item->count.ToDouble());
  }
}

void BalanceEstimate::Train() {
  for (;;) {
    const DatabaseTraining::TrainingData* cheapest = nullptr;
    double price = 0;
    for (int status : {2, 4}) {
      const DatabaseTraining::TrainingData* row = Training(status);
      int level = trainingLevels_[status];
      if (!row || level >= row->max_level) continue;
      double next = TrainingPrice(*row, level + 1);
      // The strict comparison lets stat 2 win a tie, as it is tried first.
      if (!cheapest || next < price) {
        cheapest = row;
        price = next;
      }
    }
    // If the cheaper training is out of reach, so is the other, and the gold stays for the next
    // stage.
    if (!cheapest || wallet_[kGold] < price) return;
    wallet_[kGold] -= price;
    ++trainingLevels_[cheapest->status_idx];
  }
}

void BalanceEstimate::LevelWeapon() {
  if (weaponRank_ == 0) return;
  // Four weapon ranks share a grade: rank 7 gives 6 / 4 + 1 = 2 in whole numbers, so the cap comes
  // from row 205.
  int grade = (weaponRank_ - 1) / 4 + 1;
  auto cap = DatabaseEquipment::EquipGradeData::EquipGradeDataMap.find(grade * 100 + 5);
  if (cap == DatabaseEquipment::EquipGradeData::EquipGradeDataMap.end()) return;
  while (weaponLevel_ < cap->second->max_level) {
    // The row of the current level holds the price of leaving it.
    const auto* step = WeaponStep(weaponRank_, weaponLevel_);
    if (!step || wallet_[step->currency_type] < step->currency_value) return;
    wallet_[step->currency_type] -= step->currency_value;
    ++weaponLevel_;
  }
}

void BalanceEstimate::LevelCards() {
  int cards = Party() - 1;
  auto cap = DatabaseCard::CardGradeData::CardGradeDataMap.find(105);
  if (cards < 1 || cap == DatabaseCard::CardGradeData::CardGradeDataMap.end()) return;
  while (cardLevel_ < cap->second->card_max_level) {
    // Rows are keyed 1000 + level, and levels past 120 go on paying the price of row 1120.
    auto step =
        DatabaseCard::CardLevelData::CardLevelDataMap.find(1000 + std::min(cardLevel_, 120));
    if (step == DatabaseCard::CardLevelData::CardLevelDataMap.end()) return;
    // All cards rise together or not at all: at 30 stones each, three cards need 90.
    double price = double(step->second->levelup_currency_amount) * cards;
    if (wallet_[kCardStone] < price) return;
    wallet_[kCardStone] -= price;
    ++cardLevel_;
  }
}

void BalanceEstimate::ClimbTiers() {
  std::map<int, GroupHp> groups =
      Groups(DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList);
  double time = Common("TierBattleTime", 0);
  for (;;) {
    const DatabaseStage::TierBattleData* battle = nullptr;
    for (const auto& row : DatabaseStage::TierBattleData::TierBattleDataList)
      if (row->tier == tier_ + 1) {
        battle = row.get();
        break;
      }
    if (!battle || !DatabaseUser::UserTierData::UserTierDataMap.count(tier_ + 1)) return;
    const GroupHp& enemies = groups[battle->group_idx];
    // Each wave enemy is given the HP of the group's strongest. At 100 HP, ten of them and a boss
    // of 500 make 1500, which 50 attack and a party of three clear in 10 seconds.
    double hp = enemies.normal * battle->normal_enemy_count + enemies.boss;
    double damagePerSecond = AttackPower() * Party();
    if (damagePerSecond <= 0 || hp / damagePerSecond > time) return;
    ++tier_;
    // The count check above means this lookup finds an existing row and inserts none.
    for (const auto& item : DatabaseUser::UserTierData::UserTierDataMap[tier_]->tier_reward)
      if (item) Earn(item->idx, item->count.ToDouble());
  }
}

std::vector<BalanceEstimate::ChapterLine> BalanceEstimate::Run() {
  std::map<int, GroupHp> groups = Groups(DatabaseStage::EnemyData::EnemyDataList);
  double idleMinutes = Common("afkTimeMax", 0);
  double limit = BossTimeLimit();
  const auto& stages = DatabaseStage::StageData::StageDataList;
  std::vector<ChapterLine> lines;
  double goldAtChapterStart = 0;
  for (size_t i = 0; i < stages.size(); ++i) {
    const DatabaseStage::StageData& stage = *stages[i];
    // Chapters are told apart by their neighbours in the list, so the stages of a chapter must
    // stand together or it gets more than one line.
    bool first = i == 0 || stages[i - 1]->chapter != stage.chapter;
    bool last = i + 1 == stages.size() || stages[i + 1]->chapter != stage.chapter;
    if (first) {
      lines.push_back({});
      lines.back().chapter = stage.chapter;
      goldAtChapterStart = goldEarned_;
    }
    ChapterLine& line = lines.back();
    ++line.stages;

    double attack = AttackPower();
    int party = Party();
    const GroupHp& enemies = groups[stage.group_idx];
    // Without attack the time is infinite, which ends as a WALL for any finite limit.
    double hits = attack > 0 ? enemies.normal / attack : std::numeric_limits<double>::infinity();
    double bossSeconds =
        attack > 0 ? enemies.boss / (attack * party) : std::numeric_limits<double>::infinity();
    if (first) {
      line.normalHpFirst = enemies.normal;
      line.attackFirst = attack;
      line.hitsFirst = hits;
    }
    line.normalHpLast = enemies.normal;
    line.bossHpLast = enemies.boss;
    line.attackLast = attack;
    line.hitsLast = hits;
    // On a tie the later stage is named.
    if (bossSeconds >= line.bossSeconds) {
      line.bossSeconds = bossSeconds;
      line.bossStage = stage.stage;
    }

    double kills = double(stage.normal_enemy_count) * stage.enemy_wave_count;
    // For 20 wave kills, gold and experience count 26, while the item rolls below count 22.
    double goldKills = kills + kCampKills + 1;
    for (int play = 0; play < kPlaysPerStage; ++play) {
      Earn(kGold, goldKills * (stage.gold_drop_min + stage.gold_drop_max) * 0.5);
      Earn(kExp, goldKills * stage.exp_drop);
      EarnDrops(stage.item_drop_idx, kills + 2);
    }
    EarnDrops(stage.first_clear_reward, 1);
    if (last) {
      Earn(kGold, idleMinutes * stage.afk_gold_amount);
      Earn(kExp, idleMinutes * stage.afk_exp_amount);
    }
    // Levels come first, since they can pay rewards and open party slots that the later steps use.
    // Tiers come last, to be tried with the upgraded attack; their rewards wait for the next
    // stage's spending.
    LevelUp();
    Train();
    LevelWeapon();
    LevelCards();
    ClimbTiers();

    // Rewritten at every stage, so the line ends with the state after the chapter's last spending,
    // whereas attackLast was taken before it.
    line.goldEarned = goldEarned_ - goldAtChapterStart;
    line.goldTotal = goldEarned_;
    line.level = level_;
    line.party = Party();
    line.attackTraining = trainingLevels_[2];
    line.weaponRank = weaponRank_;
    line.weaponLevel = weaponLevel_;
    line.cardLevel = cardLevel_;
    line.tier = tier_;
    // WALL looks at the chapter's slowest boss, run-away at the current stage's: with a limit of
    // 30, that boss must fall in under 3 seconds.
    if (line.bossSeconds > limit)
      line.verdict = "WALL";
    else if (line.hitsLast < 1 && bossSeconds < limit / 10)
      line.verdict = "run-away";
    else
      line.verdict = "ok";
  }
  return lines;
}
