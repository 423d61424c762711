/*
 * Cross-checks the game's data tables against one another and against the ids, ranges and limits
 * written into this code, collecting every finding instead of stopping at the first. Run empties
 * the shared problem list, calls the checks one after another and returns the list; each check
 * walks the static lists and maps of the row classes and reports through Add, directly or by way
 * of AddMissing and the Need helpers. Nothing here loads a table, so the lists and maps must be
 * filled before Run. Lists are walked where file order or repeated rows matter, maps are used
 * where a row is looked up by id. No check uses another's result, so the order of calls only sets
 * the order of the problems.
 */
#include "DataConsistencyCheck.h"

#include "CodeTexts.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "core/PlainText.h"
#include "data/Database/CommonData.h"
#include "data/Database/InventoryItemData.h"
#include "data/Database/StatusData.h"
#include "data/Database/StringData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"
#include "data/DatabaseEquipment/EquipGradeData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/CardGachaLevelData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/HorseGachaLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/DatabaseGacha/TreasureGachaData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseGacha/WeaponGachaLevelData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/RaidRewardData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"

namespace {

using Database::CommonData;
using Database::InventoryItemData;
using Database::StatusData;
using Database::StringData;

// Builds the "set/sheet" name that a problem carries as its table. A row class must offer
// kTableSet and kSheetName to be used with it.
template <class Row>
std::string Table() {
  return std::string(Row::kTableSet) + "/" + Row::kSheetName;
}

std::string Str(int value) {
  return std::to_string(value);
}

std::string Num(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Decimal text of a big integer as the tables must hold it: digits only, above zero.
bool IsPositiveDigits(const std::string& text) {
  // An empty cell would pass the digit loop below without a single test, so it is refused first.
  if (text.empty()) return false;
  // A sign, a decimal point, an exponent or a space fails here, so "-5", "1.5" and "1e9" are
  // refused. The cast matters because std::isdigit is undefined for a negative char, which bytes
  // above 127 can be.
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  // Text made of zeros alone is not positive: "000" fails, while "0100" passes, since leading
  // zeros are accepted.
  return text.find_first_not_of('0') != std::string::npos;
}

// The numbers n of every "{n}" in a text.
std::set<int> Placeholders(const std::string& text) {
  std::set<int> found;
  // The search goes on one character after the opening brace, not after the closing one, so a
  // stray brace does not hide a later placeholder. In "{a{1}" the first try yields "a{1" and is
  // dropped, the second yields "1" and is kept.
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    size_t close = text.find('}', open);
    // A brace that never closes and an empty "{}" are no placeholders and are passed over.
    if (close == std::string::npos || close == open + 1) continue;
    std::string digits = text.substr(open + 1, close - open - 1);
    // At most three digits count, which also keeps the number well inside what std::stoi can
    // return. "{1000}" and "{name}" are ignored as plain text.
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c));
        }))
      continue;
    // The number is stored, not its spelling, so "{1}" and "{01}" are the same placeholder, and a
    // repeated one counts once.
    found.insert(std::stoi(digits));
  }
  return found;
}

// Writes a set for a message in ascending order, for example "{1}{4}" for 1 and 4. The word "none"
// stands for an empty set, so the message never ends in a blank.
std::string PlaceholderList(const std::set<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string text;
  for (int n : numbers) text += "{" + Str(n) + "}";
  return text;
}

// Both ends belong to the range. The id ranges and the loops in the checks below count on that.
bool InRange(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// The five language columns of a text row, by name.
std::vector<std::pair<const char*, const std::string*>> Languages(const StringData& row) {
  // The pointers aim at the strings inside the row, so the list must not be kept longer than the
  // row. The names double as the column in a problem, and CheckWholeLanguages compares against
  // them, so a renamed entry has to change there too.
  return {
      {"ko", &row.ko}, {"en", &row.en}, {"zhcn", &row.zhcn}, {"zhtw", &row.zhtw}, {"ja", &row.ja}};
}

// Returns null when the id has no row, which callers must test. The map keeps ownership of the
// row, so the pointer is only for reading while the tables stay loaded.
const StringData* Text(int id) {
  auto found = StringData::StringDataMap.find(id);
  return found == StringData::StringDataMap.end() ? nullptr : found->second.get();
}

// The stats each stat source serves; a row naming another stat changes nothing in battle.
const std::set<int> kCardHoldStats = {1, 3, 6, 8, 10, 11, 13, 15, 17, 18, 23, 24, 25, 27, 29};
// Used for the bonus of card collections and of equipment collections alike, so a change here
// moves both checks.
const std::set<int> kRelationStats = {1, 3, 6, 10, 11, 20, 22, 23, 24, 25, 27, 29, 30};
// Applies to leader skills whose type is neither 2 nor 3; CheckLeaderSkills reports any other stat
// in their buff list.
const std::set<int> kLeaderPassiveStats = {12, 14, 16};

// Quest kinds that nothing reports: a main-quest step asking for one never ends.
const std::set<int> kUnreportedQuests = {0, 24, 40};

// Top of the stat ids, which run from 1. The messages spell out "1-34" by hand, so a new stat
// needs those texts changed as well as this number.
constexpr int kStatusCount = 34;
// Top of the quest kinds. The message in CheckQuests names "1-61" in its own words and has to
// follow a change here.
constexpr int kQuestKindCount = 61;
constexpr int kFeatureStepCount = 55;  // the main-quest step that opens the last feature

// The reward grade text of a card gacha level reward is its reward id plus this.
constexpr int kCardGachaRewardTextOffset = 90085;

// Row ids of Database/CommonData that the game reads by id, ignoring the key.
struct CommonRow {
  // Key into CommonDataMap. The row's own key text plays no part in finding it.
  int idx;
  // Only fills the messages, so the reader of a problem learns what the row is used for.
  const char* meaning;
};
// Each id listed here must have a row, the row must not carry a key that is also read by name, and
// its value must not be negative. Ids 10 to 17 are then compared with one another, and 26 must be
// above 0.
const std::vector<CommonRow> kCommonRows = {
    {10, "level opening card slot 1"},
    {11, "level opening card slot 2"},
    {12, "level opening card slot 3"},
    {13, "level opening card slot 4"},
    {14, "level opening card slot 5"},
    {15, "level opening card slot 6"},
    {16, "level opening card slot 7"},
    {17, "level opening card slot 8"},
    {18, "growth reset price"},
    {19, "stat points per level"},
    {20, "lowest treasure level-up chance"},
    {21, "card draw price"},
    {22, "weapon draw price"},
    {23, "horse draw price"},
    {24, "treasure draw price"},
    {26, "boss fight time limit"},
    {45, "stamp re-roll price, 0 locked"},
    {46, "stamp re-roll price, 1 locked"},
    {47, "stamp re-roll price, 2 locked"},
    {48, "stamp re-roll price, 3 locked"},
    {49, "stamp re-roll price, 4 locked"},
    {50, "stamp re-roll price, 5 locked"},
};

// Collects every key that the game looks up by name: fixed names first, then the numbered
// families. Spelling has to match the table, "Enermy" included, because the comparison in
// CheckCommonData forgives nothing but letter case.
std::vector<std::string> CommonKeys() {
  std::vector<std::string> keys = {"lastStageIdx",
                                   "afkTimeMax",
                                   "AdRewardDiaAmount",
                                   "AdRewardDiaCount",
                                   "AdRewardDiaCooltime",
                                   "normalBattleSweepAdCount",
                                   "normalBattleSweepTime",
                                   "cardStampPrice",
                                   "TreasureGachaPrice",
                                   "DestructionBattleEnermyCount",
                                   "DestructionBattleTime",
                                   "DestructionBattleDailyCount",
                                   "DestructionBattleResetCount",
                                   "TierBattleTime"};
  // Adds a family of keys with both ends included: "attendanceReward" from 1 to 7 gives
  // attendanceReward1 up to attendanceReward7. The bare "cardStampPrice" in the list above is a
  // key of its own, besides cardStampPrice1 to 5.
  auto numbered = [&keys](const std::string& stem, int from, int to) {
    for (int n = from; n <= to; ++n) keys.push_back(stem + Str(n));
  };
  numbered("attendanceReward", 1, 7);
  numbered("normalBattleSweepPrice", 1, 5);
  numbered("cardSlotOpenPrice", 1, 8);
  numbered("cardStampPrice", 1, 5);
  numbered("LeaderSkillLimit", 1, 6);
  numbered("DestructionBattleResetPrice", 1, 5);
  return keys;
}

// An English sentence rather than a word that other languages borrow as is ("OK").
bool IsEnglishPhrase(const std::string& text) {
  // Both a space and a letter are needed. "Boss Raid" counts as a phrase, "OK" fails for want of a
  // space and "10 / 20" for want of a letter.
  return text.find(' ') != std::string::npos && std::any_of(text.begin(), text.end(), [](char c) {
           return std::isalpha(static_cast<unsigned char>(c));
         });
}

// Effect kinds that have a skill effect pool.
bool IsSkillEffect(int effect) {
  // The effect number splits into a range and a number within it: 3107 is range 31, number 7, and
  // is accepted. 3115 and 3407 lie past the end of their ranges, and 3200 has number 0, so all
  // three are refused.
  int range = effect / 100;
  int n = effect % 100;
  switch (range) {
    case 31:
    case 32:
    case 33:
      return InRange(n, 1, 14);
    case 34:
    case 35:
      return InRange(n, 1, 6);
    case 36:
    case 37:
    case 38:
    case 39:
      return InRange(n, 1, 3);
    default:
      return false;
  }
}

// Enemy groups: whether each has a normal (rank 1) and a boss (rank 2) row.
struct GroupRanks {
  // False by default, so looking up a group that has no enemy at all with [] yields a record that
  // lacks both ranks, and the stage checks need no separate test for an unknown group.
  bool normal = false;
  bool boss = false;
};

// Works for stage enemies and tier battle enemies, since both row types have rank and group_idx. A
// row with any rank other than 1 or 2 sets nothing here; the enemy checks report that rank.
template <class Row>
std::map<int, GroupRanks> EnemyGroups(const std::vector<std::shared_ptr<Row>>& rows) {
  std::map<int, GroupRanks> groups;
  for (const auto& row : rows) {
    if (row->rank == 1) groups[row->group_idx].normal = true;
    if (row->rank == 2) groups[row->group_idx].boss = true;
  }
  return groups;
}

// Highest tier id in the ladder, or -1 for an empty table. With -1 every tier that a stamp box or
// quest asks for counts as out of reach, because even tier 0 is above it.
int MaxTier() {
  int top = -1;
  for (const auto& row : DatabaseUser::UserTierData::UserTierDataList)
    top = std::max(top, row->idx);
  return top;
}

// Finds the first row that trains the stat, in file order, and returns null when there is none.
// Later rows for the same stat are reported by CheckTraining.
const DatabaseTraining::TrainingData* Training(int status) {
  for (const auto& row : DatabaseTraining::TrainingData::TrainingDataList)
    if (row->status_idx == status) return row.get();
  return nullptr;
}

// Tells whether a reward or merge that names only a grade has at least one card to give.
bool CardOfGrade(int grade) {
  for (const auto& card : DatabaseCard::CardData::CardDataList)
    if (card->grade == grade) return true;
  return false;
}

}  // namespace

// Leaves out whatever is empty. Key "12" and column "grade" give "table[12].grade: message", while
// a problem of the table as a whole gives just "table: message".
std::string DataConsistencyCheck::Problem::ToString() const {
  std::string line = table;
  if (!key.empty()) line += "[" + key + "]";
  if (!column.empty()) line += "." + column;
  return line + ": " + message;
}

std::vector<DataConsistencyCheck::Problem> DataConsistencyCheck::Run() {
  // Without this, a second Run on the same object would return the earlier problems again in front
  // of the new ones.
  problems_.clear();
  CheckCommonData();
  CheckStatusData();
  CheckStringData();
  CheckCodeTexts();
  CheckWholeLanguages();
  CheckInventoryItems();
  CheckLeaders();
  CheckPlayerLevels();
  CheckTiers();
  CheckCards();
  CheckCardGradesAndLevels();
  CheckCardCollections();
  CheckSkills();
  CheckLeaderSkills();
  CheckTraining();
  CheckTreasures();
  CheckEquipment();
  CheckEquipmentLevels();
  CheckGachaPools();
  CheckGachaLevels();
  CheckStamps();
  CheckCardMerges();
  CheckStore();
  CheckBattlePasses();
  CheckStages();
  CheckChapters();
  CheckEnemies();
  CheckItemDrops();
  CheckRaids();
  CheckTierBattles();
  CheckQuests();
  CheckMainQuests();
  CheckDestructionStages();
  CheckAttributeStoneBattle();
  // Returns a copy, so the caller's list is not touched when a later Run clears the member.
  return problems_;
}

// The one place that appends to the problem list; the checks and the other helpers all end up
// here. Key or column may be empty when a problem belongs to no single row or column.
void DataConsistencyCheck::Add(const std::string& table, const std::string& key,
                               const std::string& column, const std::string& message) {
  problems_.push_back({table, key, column, message});
}

// Folds runs of consecutive ids into one problem: 3, 4, 5 and 9 become "3-5" and "9". Ids that
// belong together must arrive in ascending order and without repeats, or a run breaks into several
// problems. An empty list reports nothing.
void DataConsistencyCheck::AddMissing(const std::string& table, const std::vector<int>& ids,
                                      const std::string& message) {
  for (size_t i = 0; i < ids.size();) {
    size_t j = i;
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
    std::string key = i == j ? Str(ids[i]) : Str(ids[i]) + "-" + Str(ids[j]);
    Add(table, key, "", "missing; " + message);
    // Continues behind the run just reported, which is why the loop header has no step of its own.
    i = j + 1;
  }
}

// A text id must name a row of the string table. Id 0 is settled first and never looked up: it is
// a problem unless the caller passes allowZero for a column where no text is a valid choice.
void DataConsistencyCheck::NeedText(const std::string& table, const std::string& key,
                                    const std::string& column, int textId, bool allowZero) {
  if (textId == 0) {
    if (!allowZero) Add(table, key, column, "no text id (0 shows an empty text)");
    return;
  }
  if (!Text(textId))
    Add(table, key, column, "text " + Str(textId) + " is not in " + Table<StringData>());
}

// The range an item id falls in decides which tables must hold it. Item 205 needs a weapon row and
// an inventory row, item 1012 needs only card 12, and 950 belongs to no kind. Id 0 also ends in
// the last branch, so an unset item is reported.
void DataConsistencyCheck::NeedItem(const std::string& table, const std::string& key,
                                    const std::string& column, int itemId) {
  // The inventory row supplies the name, so every kind but the cards needs one. It is tested apart
  // from the kind's own table, and an item missing from both gives two problems.
  auto inventoryRow = [&] {
    if (!InventoryItemData::InventoryItemDataMap.count(itemId))
      Add(table, key, column,
          "item " + Str(itemId) + " has no " + Table<InventoryItemData>() + " row for its name");
  };
  auto kindRow = [&](bool found, const std::string& kindTable) {
    if (!found) Add(table, key, column, "item " + Str(itemId) + " is not in " + kindTable);
  };
  // Currencies and the ids 901 to 903 have no table of their own to look in; the inventory row is
  // all they need.
  if (InRange(itemId, 1, 200) || InRange(itemId, 901, 903)) {
    inventoryRow();
  } else if (InRange(itemId, 201, 300)) {
    kindRow(DatabaseEquipment::WeaponData::WeaponDataMap.count(itemId),
            Table<DatabaseEquipment::WeaponData>());
    inventoryRow();
  } else if (InRange(itemId, 301, 400)) {
    kindRow(DatabaseEquipment::HorseData::HorseDataMap.count(itemId),
            Table<DatabaseEquipment::HorseData>());
    inventoryRow();
  } else if (InRange(itemId, 401, 900)) {
    // Treasures and books share one table, so a single branch covers both ranges.
    kindRow(DatabaseTreasure::TreasureData::TreasureDataMap.count(itemId),
            Table<DatabaseTreasure::TreasureData>());
    inventoryRow();
  } else if (InRange(itemId, 1001, 1045)) {
    // A card item is its card id plus 1000, so 1045 leads to card 45. Cards take no inventory row.
    if (!DatabaseCard::CardData::CardDataMap.count(itemId - 1000))
      Add(table, key, column,
          "item " + Str(itemId) + " is card " + Str(itemId - 1000) + ", which is not in " +
              Table<DatabaseCard::CardData>());
  } else {
    Add(table, key, column,
        "item " + Str(itemId) +
            " is of no kind (currencies 1-200, weapons 201-300, horses 301-400, treasures "
            "401-500, books 501-900, 901-903, cards 1001-1045)");
  }
}

// Tests the range before the table, so a bad stat gives one problem rather than two. Callers that
// go on to test a narrower set of stats repeat the range test for the same reason.
void DataConsistencyCheck::NeedStatus(const std::string& table, const std::string& key,
                                      const std::string& column, int status) {
  if (!InRange(status, 1, kStatusCount))
    Add(table, key, column, "stat " + Str(status) + " is not a stat kind (1-34)");
  else if (!StatusData::StatusDataMap.count(status))
    Add(table, key, column, "stat " + Str(status) + " is not in " + Table<StatusData>());
}

// Sets an upper bound only: a text may leave out allowed placeholders but may not hold others.
// With 0 and 1 allowed, a text holding "{0}" and "{2}" is reported for "{2}".
void DataConsistencyCheck::LimitPlaceholders(const std::string& table, const std::string& key,
                                             const std::string& column, int textId,
                                             const std::set<int>& allowed) {
  const StringData* text = Text(textId);
  // Stays silent on an unknown text, because the callers pass the same id to NeedText, which
  // reports it.
  if (!text) return;
  for (const auto& [language, cell] : Languages(*text)) {
    std::set<int> extra;
    for (int n : Placeholders(*cell))
      if (!allowed.count(n)) extra.insert(n);
    if (!extra.empty()) {
      Add(table, key, column,
          "text " + Str(textId) + " (" + language + ") holds " + PlaceholderList(extra) +
              ", which nothing fills here (allowed: " + PlaceholderList(allowed) + ")");
      // Stops at the first language with an extra placeholder, so a mistake repeated in all five
      // columns gives one problem for this row and column.
      return;
    }
  }
}

void DataConsistencyCheck::CheckCommonData() {
  const std::string t = Table<CommonData>();
  std::vector<std::string> keys = CommonKeys();
  std::set<std::string> namedKeys;
  // Keys are compared in lower case throughout, so this set and the map below must both be filled
  // with lowered text.
  for (const std::string& key : keys) namedKeys.insert(PlainText::AsciiLower(key));

  std::map<std::string, const CommonData*> byName;
  for (const auto& row : CommonData::CommonDataList) {
    // A row without a key can only be reached by id, so it takes no part in the search for
    // repeated names.
    if (row->key.empty()) continue;
    // emplace does not replace an existing entry, so the map holds the first row in file order for
    // each name. The problem can therefore name the row that wins over the repeated one.
    auto [first, inserted] = byName.emplace(PlainText::AsciiLower(row->key), row.get());
    if (!inserted)
      Add(t, Str(row->idx), "key",
          "\"" + row->key + "\" repeats the key of row " + Str(first->second->idx) +
              " (letter case ignored); only the first is read");
  }
  for (const std::string& key : keys)
    if (!byName.count(PlainText::AsciiLower(key)))
      Add(t, "", "key", "no row has the key \"" + key + "\", which the game reads by name");

  // These rows are found by id alone, so a table whose names are all right can still fail here
  // when its rows have been renumbered.
  for (const CommonRow& wanted : kCommonRows) {
    auto found = CommonData::CommonDataMap.find(wanted.idx);
    if (found == CommonData::CommonDataMap.end()) {
      AddMissing(t, {wanted.idx},
                 std::string("the game reads this row by id (") + wanted.meaning + ")");
      // The remaining tests read the row, so a missing one ends the pass for this id.
      continue;
    }
    // Catches one row serving two readers. If row 21, read by id as the card draw price, also had
    // the key "cardStampPrice", a change made for one use would alter the other.
    if (namedKeys.count(PlainText::AsciiLower(found->second->key)))
      Add(t, Str(wanted.idx), "key",
          "\"" + found->second->key + "\" is read by name, but row " + Str(wanted.idx) +
              " is also read by id as the " + wanted.meaning + "; give it another idx");
    if (found->second->value < 0) Add(t, Str(wanted.idx), "value", "negative");
  }
  // Walks the eight card slots in order and asks that none opens at a lower level than the one
  // before. Row 12 is slot 3 and is compared with slot 2 in row 11; equal levels are accepted. A
  // missing row is skipped, as the loop above has reported it.
  float previous = 0;
  for (int idx = 10; idx <= 17; ++idx) {
    auto found = CommonData::CommonDataMap.find(idx);
    if (found == CommonData::CommonDataMap.end()) continue;
    if (found->second->value < previous)
      Add(t, Str(idx), "value",
          "card slot " + Str(idx - 9) + " opens at level " + Num(found->second->value) +
              ", before slot " + Str(idx - 10));
    previous = found->second->value;
  }
  auto last = byName.find(PlainText::AsciiLower("lastStageIdx"));
  if (last != byName.end()) {
    // The value column is a float, so the cast drops any fraction before the stage is looked up. A
    // stage id that the table does not hold is reported with the value as written.
    int stage = static_cast<int>(last->second->value);
    if (!DatabaseStage::StageData::StageDataMap.count(stage))
      Add(t, Str(last->second->idx), "value",
          "lastStageIdx " + Num(last->second->value) + " is not a stage of " +
              Table<DatabaseStage::StageData>());
  }
  // A missing row 26 is already covered by the list of rows read by id. That loop refuses only
  // negative values, so 0 has to be caught here.
  auto boss = CommonData::CommonDataMap.find(26);
  if (boss != CommonData::CommonDataMap.end() && boss->second->value <= 0)
    Add(t, "26", "value", "the boss fight needs a time limit above 0 s");
}

void DataConsistencyCheck::CheckStatusData() {
  const std::string t = Table<StatusData>();
  // The values display_type may take. They are two separate runs, so 5 to 10 count as errors even
  // though they lie between valid ones.
  const std::set<int> displayTypes = {0, 1, 2, 3, 4, 11, 12, 13, 14};
  // Stats whose default is a factor or base of a power, a speed or a gain: 0 stops the battle.
  const std::set<int> needDefault = {1, 2, 3, 4, 19, 20, 21, 22, 26, 27, 28, 29};
  // The powers truncate these before multiplying: a default below 1 makes the power 0.
  const std::set<int> needWholeDefault = {1, 2, 3, 4};
  // Filled in ascending order, as AddMissing needs to fold neighbours into one range.
  std::vector<int> missing;
  for (int status = 1; status <= kStatusCount; ++status)
    if (!StatusData::StatusDataMap.count(status)) missing.push_back(status);
  AddMissing(t, missing, "every stat kind 1-34 needs a row");
  for (const auto& row : StatusData::StatusDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->idx, 1, kStatusCount)) {
      Add(t, key, "idx", "not a stat kind (1-34)");
      // The rules below are written for known stats, so a row with a foreign id gets this one
      // problem and no more.
      continue;
    }
    NeedText(t, key, "name_idx", row->name_idx);
    NeedText(t, key, "display_string", row->display_string);
    if (!displayTypes.count(row->display_type))
      Add(t, key, "display_type", Str(row->display_type) + " is no display type (0-4, 11-14)");
    // Stats 1 to 4 are in both sets, so the stricter test comes first and only one problem is
    // given. A default of 0.5 is refused for stat 3, since it truncates to 0, but accepted for
    // stat 19, which only has to be above 0.
    if (needWholeDefault.count(row->idx) && row->default_value < 1)
      Add(t, key, "default_value",
          Num(row->default_value) + " truncates to 0 in the power formula; use 1 or more");
    else if (needDefault.count(row->idx) && row->default_value <= 0)
      Add(t, key, "default_value", "0 or less stops this stat; the formula starts from it");
  }
}

// Takes the English cell as the reference for placeholders and compares the other languages with
// it. Later checks can then look at the English text alone and still speak for the whole row.
void DataConsistencyCheck::CheckStringData() {
  const std::string t = Table<StringData>();
  for (const auto& row : StringData::StringDataList) {
    const std::string key = Str(row->idx);
    if (row->idx == 0) Add(t, key, "idx", "text 0 is never looked up");
    std::set<int> english = Placeholders(row->en);
    for (const auto& [language, cell] : Languages(*row)) {
      if (cell->empty()) {
        Add(t, key, language, "empty; the game shows an empty text in this language");
        // An empty cell would also differ from an English text with placeholders; leaving here
        // keeps it to one problem.
        continue;
      }
      std::set<int> own = Placeholders(*cell);
      // Sets are compared, so word order and repetition are free: "{1} of {0}" matches "{0}/{1}".
      // Only a placeholder that is absent or added makes a difference.
      if (own != english)
        Add(t, key, language,
            "placeholders " + PlaceholderList(own) + " differ from English " +
                PlaceholderList(english));
    }
  }
}

// Looks the other way from LimitPlaceholders: here each placeholder the code fills must be present
// in every language, or the value it carries would not be shown. Further placeholders in the text
// are not reported at this point.
void DataConsistencyCheck::CheckCodeTexts() {
  const std::string t = Table<StringData>();
  for (const CodeTexts::Text& code : CodeTexts::List()) {
    const StringData* text = Text(code.id);
    if (!text) {
      Add(t, Str(code.id), "", std::string("missing; the game shows it (") + code.use + ")");
      continue;
    }
    for (const auto& [language, cell] : Languages(*text)) {
      std::set<int> present = Placeholders(*cell);
      for (int n : code.placeholders)
        if (!present.count(n))
          Add(t, Str(code.id), language,
              "lacks \"{" + Str(n) + "}\", which the game fills (" + code.use + ")");
    }
  }
}

// A language is translated whole or not at all: a column that translates some English phrases
// and repeats others would mix two languages on one screen.
void DataConsistencyCheck::CheckWholeLanguages() {
  const std::string t = Table<StringData>();
  // English is the reference and Korean is not judged, so only these three columns are counted.
  // The names must match those given by Languages.
  for (const char* language : {"zhcn", "zhtw", "ja"}) {
    int translated = 0;
    int repeated = 0;
    int firstRepeated = 0;
    for (const auto& row : StringData::StringDataList) {
      // Short words and numbers may rightly look the same in two languages, so they count neither
      // as translated nor as repeated.
      if (!IsEnglishPhrase(row->en)) continue;
      for (const auto& [name, cell] : Languages(*row)) {
        // Building a std::string makes this a comparison of characters; two char pointers would be
        // compared by address. Empty cells are left to CheckStringData.
        if (std::string(name) != language || cell->empty()) continue;
        if (*cell != row->en) {
          ++translated;
        } else if (repeated++ == 0) {
          // The counter is tested before it rises, so only the first repeated row is remembered as
          // the one to point at.
          firstRepeated = row->idx;
        }
      }
    }
    // Both counts must be above 0. With 300 phrases translated and 2 repeated there is one
    // problem, at the first repeated row; a column that repeats English throughout gives none.
    if (translated > 0 && repeated > 0)
      Add(t, Str(firstRepeated), language,
          "still the English text while " + Str(translated) +
              " other texts are translated; translate the language whole or not at all");
  }
}

void DataConsistencyCheck::CheckInventoryItems() {
  const std::string t = Table<InventoryItemData>();
  // Item ids the game names. The blocks are not sorted among themselves, but the ids inside each
  // block ascend, which is enough for AddMissing to fold them into ranges.
  std::vector<int> used = {101, 102, 105, 113, 114, 115, 116, 117, 121, 901, 902, 903};
  for (int id = 201; id <= 220; ++id) used.push_back(id);
  for (int id = 301; id <= 320; ++id) used.push_back(id);
  for (int id = 401; id <= 408; ++id) used.push_back(id);
  for (int id = 501; id <= 508; ++id) used.push_back(id);
  std::vector<int> missing;
  for (int id : used)
    if (!InventoryItemData::InventoryItemDataMap.count(id)) missing.push_back(id);
  AddMissing(t, missing, "the game names these items");
  // Looks at the table from the other side: each row that exists must have an id in the range this
  // table serves and a name without placeholders, whether or not the list above asks for it.
  for (const auto& row : InventoryItemData::InventoryItemDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->idx, 1, 903))
      Add(t, key, "idx", "not an item the game names from this table (1-903; cards use CardData)");
    NeedText(t, key, "name_idx", row->name_idx);
    LimitPlaceholders(t, key, "name_idx", row->name_idx, {});
  }
}

void DataConsistencyCheck::CheckLeaders() {
  using DatabaseUser::LeaderData;
  const std::string t = Table<LeaderData>();
  for (const auto& row : LeaderData::LeaderDataList) {
    const std::string key = Str(row->idx);
    if (row->idx <= 0) Add(t, key, "idx", "leader ids start at 1");
    if (!InRange(row->grade, 1, 5)) Add(t, key, "grade", Str(row->grade) + " is no grade (1-5)");
    NeedText(t, key, "name", row->name);
    if (!InRange(row->attribute, 1, 3))
      Add(t, key, "attribute", Str(row->attribute) + " is no attribute (1-3)");
    // Leader skill ids are the leader slot x 100 + 101 to 105; the slot follows the leader's
    // nation (ids below 200, 200s, 300s). Leaders of no slot (400 up) may take any.
    int slotBase = row->idx < 200 ? 100 : (row->idx / 100) * 100;
    // The order must follow the column numbers, because the column name in a problem is rebuilt
    // from the position: entry 2 is reported as skill3_idx.
    const int skills[] = {row->skill1_idx, row->skill2_idx, row->skill3_idx, row->skill4_idx,
                          row->skill5_idx};
    for (int i = 0; i < 5; ++i) {
      std::string column = "skill" + Str(i + 1) + "_idx";
      // 0 leaves the place empty, so a leader may have fewer than five skills.
      if (skills[i] == 0) continue;
      // An unknown skill is reported before its slot is judged. Leader 150 takes 101 to 105 and
      // leader 230 takes 201 to 205; leader 410 gets slot base 400, which is above 300, so any
      // skill with a row will do.
      if (!DatabaseSkill::LeaderSkillData::LeaderSkillDataMap.count(skills[i]))
        Add(t, key, column,
            "leader skill " + Str(skills[i]) + " is not in " +
                Table<DatabaseSkill::LeaderSkillData>());
      else if (slotBase <= 300 && !InRange(skills[i], slotBase + 1, slotBase + 5))
        Add(t, key, column,
            "leader skill " + Str(skills[i]) +
                " belongs to another leader slot (this leader's are " + Str(slotBase + 1) + "-" +
                Str(slotBase + 5) + ")");
    }
    if (row->character_img_name.empty()) Add(t, key, "character_img_name", "empty sprite name");
    if (row->character_small_img_name.empty())
      Add(t, key, "character_small_img_name", "empty sprite name");
  }
}

void DataConsistencyCheck::CheckPlayerLevels() {
  using DatabaseUser::PlayerExpData;
  const std::string t = Table<PlayerExpData>();
  const auto& rows = PlayerExpData::PlayerExpDataList;
  if (rows.empty()) {
    Add(t, "", "", "empty; the highest player level is the last row");
    // The end of the function calls back() on the list, which needs at least one row.
    return;
  }
  // The first row is level 2, so a row for level 1 at the top of the table is reported as out of
  // order.
  int expected = 2;
  for (const auto& row : rows) {
    const std::string key = Str(row->idx);
    if (row->idx != expected)
      Add(t, key, "idx",
          "levels run from 2 upwards in file order; expected " + Str(expected) + " here");
    // Counts on from the row just read rather than from the number expected, so one gap gives one
    // problem: with 2, 3, 5, 6 only 5 is reported.
    expected = row->idx + 1;
    if (!IsPositiveDigits(row->exp_need))
      Add(t, key, "exp_need", "\"" + row->exp_need + "\" is not a plain positive integer");
    for (size_t i = 0; i < row->level_up_reward.size(); ++i) {
      const auto& item = row->level_up_reward[i];
      std::string column = "level_up_reward[" + std::to_string(i) + "]";
      // An entry of the reward list can be empty, so it is tested before its id and count are
      // read.
      if (!item) {
        Add(t, key, column, "absent item");
        continue;
      }
      NeedItem(t, key, column, item->idx);
      // The count is a big number type, so its sign is asked for instead of comparing it with an
      // int. Zero and negative counts both fail.
      if (item->count.Sign() <= 0) Add(t, key, column, "count must be above 0");
    }
  }
  // The rows are expected in file order, so the last one is taken as the highest level.
  if (rows.back()->idx < 200)
    Add(t, Str(rows.back()->idx), "idx", "the level curve ends before level 200");
}

void DataConsistencyCheck::CheckTiers() {
  using DatabaseUser::LeaderData;
  using DatabaseUser::UserTierData;
  const std::string t = Table<UserTierData>();
  const auto& rows = UserTierData::UserTierDataList;
  if (!UserTierData::UserTierDataMap.count(0))
    Add(t, "0", "", "missing; every player starts at tier 0");
  // Tiers start at 0, one lower than most of the numbered tables here. As with the player levels,
  // the expectation follows the row read, so a gap is reported once.
  int expected = 0;
  for (const auto& row : rows) {
    const std::string key = Str(row->idx);
    if (row->idx != expected)
      Add(t, key, "idx", "tiers run from 0 upwards in file order; expected " + Str(expected));
    expected = row->idx + 1;
    const int leaders[] = {row->leader1_idx, row->leader2_idx, row->leader3_idx};
    for (int i = 0; i < 3; ++i) {
      std::string column = "leader" + Str(i + 1) + "_idx";
      // Gives each leader place its nation's ids. The first place takes 1 to 199, the second 200
      // to 299 and the third 300 to 399; the first is twice as wide because its ids start below
      // 100.
      int lo = i == 0 ? 1 : (i + 1) * 100;
      int hi = (i + 2) * 100 - 1;
      if (!LeaderData::LeaderDataMap.count(leaders[i]))
        Add(t, key, column, "leader " + Str(leaders[i]) + " is not in " + Table<LeaderData>());
      else if (!InRange(leaders[i], lo, hi))
        Add(t, key, column,
            "leader " + Str(leaders[i]) + " is of another nation; this slot takes ids " + Str(lo) +
                "-" + Str(hi));
    }
    if (row->value1 < 1) Add(t, key, "value1", "attack factor below 1 weakens the player");
    if (row->value2 < 1) Add(t, key, "value2", "health factor below 1 weakens the player");
    NeedText(t, key, "name_idx", row->name_idx);
    LimitPlaceholders(t, key, "name_idx", row->name_idx, {});
    NeedText(t, key, "explain_idx", row->explain_idx);
    // The explanation may hold "{0}" and "{1}", while the tier name just above may hold no
    // placeholder at all.
    LimitPlaceholders(t, key, "explain_idx", row->explain_idx, {0, 1});
    // Counts the entries that are really there, not the length of the list, so two entries of
    // which one is empty still fall short.
    int stacks = 0;
    for (size_t i = 0; i < row->tier_reward.size(); ++i) {
      const auto& item = row->tier_reward[i];
      std::string column = "tier_reward[" + std::to_string(i) + "]";
      if (!item) {
        Add(t, key, column, "absent item");
        continue;
      }
      ++stacks;
      NeedItem(t, key, column, item->idx);
      if (item->count.Sign() <= 0) Add(t, key, column, "count must be above 0");
    }
    // Two is the lowest number accepted; a longer reward list passes.
    if (stacks < 2)
      Add(t, key, "tier_reward", "the tier reward shows two stacks; it has " + Str(stacks));
  }
  // back() needs a row, so an empty table is excluded here; the missing tier 0 has been reported
  // at the top.
  if (!rows.empty() && rows.back()->idx < 24)
    Add(t, Str(rows.back()->idx), "idx", "the tier ladder ends before tier 24");
}

void DataConsistencyCheck::CheckCards() {
  using DatabaseCard::CardData;
  const std::string t = Table<CardData>();
  for (const auto& row : CardData::CardDataList) {
    const std::string key = Str(row->idx);
    // Item ids 1001-1045 are the cards; the card id is the item id - 1000.
    if (!InRange(row->idx, 1, 45))
      Add(t, key, "idx",
          "card ids are 1-45 (item id = 1000 + card id); " + key + " is read by no item id");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    LimitPlaceholders(t, key, "name_string_idx", row->name_string_idx, {});
    // Every card needs a skill row. CheckSkills gathers the same ids to decide which skills must
    // meet the stricter rules for heroes.
    if (!DatabaseSkill::SkillData::SkillDataMap.count(row->skill_idx))
      Add(t, key, "skill_idx",
          "skill " + Str(row->skill_idx) + " is not in " + Table<DatabaseSkill::SkillData>());
    if (!InRange(row->nationality, 1, 4))
      Add(t, key, "nationality", Str(row->nationality) + " is no nation (1-4)");
    if (!InRange(row->attribute, 1, 3))
      Add(t, key, "attribute", Str(row->attribute) + " is no attribute (1-3)");
    if (!InRange(row->grade, 1, 5)) Add(t, key, "grade", Str(row->grade) + " is no grade (1-5)");
    NeedStatus(t, key, "status_idx", row->status_idx);
    // NeedStatus has already reported a stat outside the range, so only real stats are compared
    // with the set. Stat 2, for instance, is a valid stat but takes no hold bonus.
    if (InRange(row->status_idx, 1, kStatusCount) && !kCardHoldStats.count(row->status_idx))
      Add(t, key, "status_idx",
          "stat " + Str(row->status_idx) + " takes no hold bonus from cards; the bonus is lost");
    if (row->own_value_start < 0) Add(t, key, "own_value_start", "negative hold bonus");
    if (row->own_value_levelup < 0) Add(t, key, "own_value_levelup", "negative hold bonus");
    if (row->character_img_name.empty()) Add(t, key, "character_img_name", "empty sprite name");
    if (row->character_small_img_name.empty())
      Add(t, key, "character_small_img_name", "empty sprite name");
  }
  // Merges and level rewards name a grade and not a card, so each grade needs at least one card to
  // pick.
  for (int grade = 1; grade <= 5; ++grade)
    if (!CardOfGrade(grade))
      Add(t, "", "grade", "no card of grade " + Str(grade) + "; merges and rewards draw one");
  // The tests on single rows cannot notice a card that is absent: 44 rows with valid ids would
  // pass them all. The size of the table closes that gap.
  if (CardData::CardDataList.size() != 45)
    Add(t, "", "",
        "holds " + std::to_string(CardData::CardDataList.size()) +
            " cards; the game has 45 (item ids 1001-1045)");
}

void DataConsistencyCheck::CheckCardGradesAndLevels() {
  using DatabaseCard::CardGradeData;
  using DatabaseCard::CardLevelData;
  const std::string grades = Table<CardGradeData>();
  std::vector<int> missing;
  for (int grade = 1; grade <= 5; ++grade) {
    // Starts again with each grade, since caps are only compared among the upgrades of one grade.
    int previousMax = 0;
    for (int step = 0; step <= 5; ++step) {
      // Builds the id from its parts: grade 3 at upgrade 2 is row 302. The row repeats both parts
      // in its own columns, and these must agree with the id.
      int idx = grade * 100 + step;
      auto found = CardGradeData::CardGradeDataMap.find(idx);
      if (found == CardGradeData::CardGradeDataMap.end()) {
        missing.push_back(idx);
        continue;
      }
      const CardGradeData& row = *found->second;
      if (row.grade != grade || row.enforcement != step)
        Add(grades, Str(idx), "grade", "grade and enforcement do not match the id");
      // A cap may stay equal from one upgrade to the next but not fall. For upgrade 0 the lower
      // bound is 1, so a card can have at least its first level.
      if (row.card_max_level < std::max(1, previousMax))
        Add(grades, Str(idx), "card_max_level", "below the level cap of the upgrade before");
      previousMax = row.card_max_level;
      // Upgrade 5 is the last, so its price columns lead nowhere and are not judged.
      if (step < 5 && row.enforcement_price <= 0)
        Add(grades, Str(idx), "enforcement_price", "the next upgrade costs no pearls");
      if (step < 5 && row.enforcement_card_price <= 0)
        Add(grades, Str(idx), "enforcement_card_price", "the next upgrade takes no copies");
    }
  }
  AddMissing(grades, missing, "every grade 1-5 needs upgrade rows 0-5 (grade x 100 + upgrade)");
  // Finds rows that no grade and upgrade leads to. Row 306 splits into grade 3 and upgrade 6 and
  // is reported, as is 602 with grade 6.
  for (const auto& row : CardGradeData::CardGradeDataList)
    if (!InRange(row->idx / 100, 1, 5) || !InRange(row->idx % 100, 0, 5))
      Add(grades, Str(row->idx), "idx", "not grade x 100 + upgrade level; never read");

  const std::string levels = Table<CardLevelData>();
  // The list is used a second time. Left uncleared, missing grade rows would be reported again
  // under the level table.
  missing.clear();
  for (int grade = 1; grade <= 5; ++grade) {
    for (int level = 1; level <= 120; ++level) {
      // Level rows use a factor of 1000 because levels go past 99: grade 2 at level 37 is row
      // 2037.
      int idx = grade * 1000 + level;
      auto found = CardLevelData::CardLevelDataMap.find(idx);
      if (found == CardLevelData::CardLevelDataMap.end()) {
        missing.push_back(idx);
        continue;
      }
      if (found->second->grade != grade || found->second->level != level)
        Add(levels, Str(idx), "level", "grade and level do not match the id");
      // Every level is tested, 120 included, unlike the upgrade rows above, where the last step is
      // exempt.
      if (found->second->levelup_currency_amount <= 0)
        Add(levels, Str(idx), "levelup_currency_amount", "the next level costs no stones");
    }
  }
  AddMissing(levels, missing, "every grade 1-5 needs levels 1-120 (grade x 1000 + level)");
  // Finds rows outside the pattern, such as 2121 with level 121 or 6001 with grade 6.
  for (const auto& row : CardLevelData::CardLevelDataList)
    if (!InRange(row->idx / 1000, 1, 5) || !InRange(row->idx % 1000, 1, 120))
      Add(levels, Str(row->idx), "idx", "not grade x 1000 + level (1-120); never read");
}

void DataConsistencyCheck::CheckCardCollections() {
  using DatabaseCard::CollectionData;
  const std::string t = Table<CollectionData>();
  for (const auto& row : CollectionData::CollectionDataList) {
    const std::string key = Str(row->idx);
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    if (row->card_idx.empty()) Add(t, key, "card_idx", "no member cards");
    // Members are card ids as they stand in the card table, not item ids, so 12 is meant here and
    // not 1012.
    for (int card : row->card_idx)
      if (!DatabaseCard::CardData::CardDataMap.count(card))
        Add(t, key, "card_idx",
            "card " + Str(card) + " is not in " + Table<DatabaseCard::CardData>());
    NeedStatus(t, key, "buff_idx", row->buff_idx);
    // The range test keeps a stat that NeedStatus has just refused from being reported a second
    // time.
    if (InRange(row->buff_idx, 1, kStatusCount) && !kRelationStats.count(row->buff_idx))
      Add(t, key, "buff_idx", "stat " + Str(row->buff_idx) + " takes no relationship bonus");
  }
}

void DataConsistencyCheck::CheckSkills() {
  using DatabaseSkill::SkillData;
  const std::string t = Table<SkillData>();
  // Skills that a card points to. Rows outside this set skip the cool-down and range rules further
  // down; raid bosses also take their skills from this table.
  std::set<int> heroSkills;
  for (const auto& card : DatabaseCard::CardData::CardDataList) heroSkills.insert(card->skill_idx);
  std::vector<int> missing;
  // Builds the ids from the nation's hundred and a number from 1 to 15, so they ascend and missing
  // neighbours fold into one problem.
  for (int nation : {100, 200, 300})
    for (int n = 1; n <= 15; ++n)
      if (!SkillData::SkillDataMap.count(nation + n)) missing.push_back(nation + n);
  AddMissing(t, missing, "hero skills are 101-115, 201-215 and 301-315");
  for (const auto& row : SkillData::SkillDataList) {
    const std::string key = Str(row->idx);
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    NeedText(t, key, "tooltip_string_idx", row->tooltip_string_idx);
    if (!InRange(row->skill_effect_type, 1, 4))
      Add(t, key, "skill_effect_type",
          Str(row->skill_effect_type) + " has no effect word (86007-86010 for types 1-4)");
    if (!InRange(row->attribute_type, 1, 3))
      Add(t, key, "attribute_type",
          Str(row->attribute_type) + " has no attribute word (86004-86006 for 1-3)");
    // Type 3 is a buff, which needs a real stat and a time to last. It is the one type that may go
    // without a skill coefficient.
    if (row->skill_effect_type == 3) {
      NeedStatus(t, key, "buff_idx", row->buff_idx);
      if (row->buff_duration_time <= 0) Add(t, key, "buff_duration_time", "the buff lasts 0 s");
    }
    // Type 4 works through projectiles: at least one must be fired and it must be able to hit at
    // least one target.
    if (row->skill_effect_type == 4) {
      if (row->projectile_count < 1) Add(t, key, "projectile_count", "fires no projectile");
      if (row->collision_count < 1) Add(t, key, "collision_count", "a projectile hits no one");
    }
    if (row->skill_effect_type == 1 && row->repeat_count < 1)
      Add(t, key, "repeat_count", "strikes no time");
    // The types other than a buff deal damage or heal by this factor, so 0 would leave the skill
    // without result.
    if (row->skill_effect_type != 3 && row->skill_coefficient <= 0)
      Add(t, key, "skill_coefficient", "no damage or heal factor");
    // IsSkillEffect also accepts ranges 36 to 39, which are no hero effects, hence the second
    // limit. 3401 passes and 3601 does not, although both have a pool.
    if (!IsSkillEffect(row->effect_number) || row->effect_number >= 3600)
      Add(t, key, "effect_number", Str(row->effect_number) + " has no hero skill effect pool");
    if (heroSkills.count(row->idx)) {
      if (row->cooltime_second <= 0) Add(t, key, "cooltime_second", "no cool-down");
      // Automatic play waits for range step 0 forever: stopped enemies sit on the contact line.
      if (row->condition_range < 1)
        Add(t, key, "condition_range", "a hero skill needs range step 1 or more to fire by itself");
    }
    if (row->skill_icon.empty()) Add(t, key, "skill_icon", "empty sprite name");
    if (row->sound_name.empty()) Add(t, key, "sound_name", "empty clip name");
    // The allowed numbers are those filled for a hero skill tooltip. The leader skills below allow
    // a wider set.
    LimitPlaceholders(t, key, "tooltip_string_idx", row->tooltip_string_idx,
                      {1, 2, 3, 4, 5, 6, 7, 8});
    const StringData* tooltip = Text(row->tooltip_string_idx);
    // A tooltip with "{7}" shows the buff's stat, so the stat must be valid even when the skill is
    // no buff. Type 3 is left out because its stat has been checked above.
    if (tooltip && Placeholders(tooltip->en).count(7) && row->skill_effect_type != 3)
      NeedStatus(t, key, "buff_idx", row->buff_idx);
  }
}

void DataConsistencyCheck::CheckLeaderSkills() {
  using DatabaseSkill::LeaderSkillData;
  using DatabaseSkill::LeaderSkillLevelUpData;
  const std::string t = Table<LeaderSkillData>();
  std::vector<int> missing;
  // Three slots of five skills each: slot base 200 and number 3 give skill 203.
  for (int slot : {100, 200, 300})
    for (int n = 1; n <= 5; ++n)
      if (!LeaderSkillData::LeaderSkillDataMap.count(slot + n)) missing.push_back(slot + n);
  AddMissing(t, missing, "the troop screen reads the five skills of each leader slot");
  for (const auto& row : LeaderSkillData::LeaderSkillDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->idx % 100, 1, 5) || !InRange(row->idx / 100, 1, 3))
      Add(t, key, "idx", "not leader slot x 100 + 101-105; the troop screen never reads it");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    NeedText(t, key, "tooltip_string_idx", row->tooltip_string_idx);
    if (row->level_limit_by_tier_idxs.size() > 6)
      Add(t, key, "level_limit_by_tier_idxs", "more than 6 thresholds; LeaderSkillLimit ends at 6");
    // Equal neighbours count as ascending, so two thresholds may sit at the same tier.
    if (!std::is_sorted(row->level_limit_by_tier_idxs.begin(), row->level_limit_by_tier_idxs.end()))
      Add(t, key, "level_limit_by_tier_idxs", "tier thresholds not ascending");
    for (int status : row->buff_idx) NeedStatus(t, key, "buff_idx", status);
    // The three lists are read side by side, so none may be shorter than the one before it. Two
    // buffs need two coefficients or more, and these need as many level-up coefficients.
    if (row->skill_coefficient.size() < row->buff_idx.size())
      Add(t, key, "skill_coefficient", "fewer entries than buff_idx");
    if (row->levelup_coefficient.size() < row->skill_coefficient.size())
      Add(t, key, "levelup_coefficient", "fewer entries than skill_coefficient");
    // The number within the slot decides what an active skill must bring: 203 is kind 3. The tests
    // for active skills below go by it.
    int kind = row->idx % 100;
    if (row->type == 2) {
      if (row->cooltime_second <= 0)
        Add(t, key, "cooltime_second", "an active skill needs a cool-down");
      // Kinds 1 and 4 read the first coefficient, so an empty list is an error even when no buff
      // asks for an entry.
      if ((kind == 1 || kind == 4) && row->skill_coefficient.empty())
        Add(t, key, "skill_coefficient", "entry 0 is required (damage or cool-down factor)");
      if (kind == 2 && row->buff_idx.empty()) Add(t, key, "buff_idx", "a buff skill buffs nothing");
      if (kind == 2 && row->buff_duration_time <= 0)
        Add(t, key, "buff_duration_time", "the buff lasts 0 s");
    } else if (row->type == 3) {
      // The chance is counted in ten-thousandths, so 2500 is a quarter and 10000 is certain. 0
      // would mean that the passive never acts.
      if (row->probability_10000 <= 0 || row->probability_10000 > 10000)
        Add(t, key, "probability_10000", "chance must be above 0 and at most 10000");
      if (row->skill_coefficient.empty())
        Add(t, key, "skill_coefficient", "entry 0 is the passive's damage factor");
    } else {
      // Everything that is neither type 2 nor type 3 is judged as a passive that raises stats, and
      // only the stats in kLeaderPassiveStats may appear in its list.
      if (row->buff_idx.empty()) Add(t, key, "buff_idx", "a buff passive buffs nothing");
      for (int status : row->buff_idx)
        if (!kLeaderPassiveStats.count(status))
          Add(t, key, "buff_idx",
              "stat " + Str(status) + " takes no leader passive (only 12, 14, 16 do)");
    }
    // Only active skills show an effect, and they may use every range that IsSkillEffect knows, 36
    // to 39 included.
    if (row->type == 2 && !IsSkillEffect(row->effect_number))
      Add(t, key, "effect_number", Str(row->effect_number) + " has no skill effect pool");
    if (row->skill_icon.empty()) Add(t, key, "skill_icon", "empty sprite name");
    if (row->sound_name.empty()) Add(t, key, "sound_name", "empty clip name");
    LimitPlaceholders(t, key, "tooltip_string_idx", row->tooltip_string_idx,
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 17, 24, 27});
    const StringData* tooltip = Text(row->tooltip_string_idx);
    // The rest compares the tooltip with the row's data. A tooltip that is absent has been
    // reported by NeedText.
    if (!tooltip) continue;
    // The English text is enough, as CheckStringData reports any language whose placeholders
    // differ from it.
    std::set<int> used = Placeholders(tooltip->en);
    // Placeholders 4, 14 and 24 show the first, second and third coefficient. A tooltip with
    // "{14}" needs entry 1, so a list of one entry is reported.
    const std::pair<int, size_t> coefficientEntries[] = {{4, 0}, {14, 1}, {24, 2}};
    for (auto [placeholder, entry] : coefficientEntries)
      if (used.count(placeholder) && row->skill_coefficient.size() <= entry)
        Add(t, key, "skill_coefficient",
            "the tooltip shows {" + Str(placeholder) + "} but entry " + std::to_string(entry) +
                " is missing");
    // The same pattern for the stats: 7, 17 and 27 show the first, second and third entry of
    // buff_idx.
    const std::pair<int, size_t> buffEntries[] = {{7, 0}, {17, 1}, {27, 2}};
    for (auto [placeholder, entry] : buffEntries)
      if (used.count(placeholder) && row->buff_idx.size() <= entry)
        Add(t, key, "buff_idx",
            "the tooltip shows {" + Str(placeholder) + "} but entry " + std::to_string(entry) +
                " is missing");
    // The word is found by adding the attribute to 86003, so attribute 1 gives text 86004. Only a
    // tooltip that uses "{3}" needs it.
    if (used.count(3) && !Text(86003 + row->attribute_type))
      Add(t, key, "attribute_type",
          "the tooltip's {3} has no word for " + Str(row->attribute_type));
    // Effect type 2 gives text 86008 in the same way, by adding the type to 86006.
    if (used.count(5) && !Text(86006 + row->skill_effect_type))
      Add(t, key, "skill_effect_type",
          "the tooltip's {5} has no word for " + Str(row->skill_effect_type));
  }

  const std::string levels = Table<LeaderSkillLevelUpData>();
  // This ladder starts at level 0, because a row holds the prices for leaving its level.
  int expected = 0;
  for (const auto& row : LeaderSkillLevelUpData::LeaderSkillLevelUpDataList) {
    if (row->level != expected)
      Add(levels, Str(row->level), "level",
          "levels run from 0 in file order; expected " + Str(expected));
    expected = row->level + 1;
    // Each level row carries five prices, and all of them must be above 0. The position gives the
    // column number in the problem.
    const int prices[] = {row->currency_value1, row->currency_value2, row->currency_value3,
                          row->currency_value4, row->currency_value5};
    for (int i = 0; i < 5; ++i)
      if (prices[i] <= 0)
        Add(levels, Str(row->level), "currency_value" + Str(i + 1), "the next level costs nothing");
  }
  // Looks for the highest of the six LeaderSkillLimit values. If none of them is found it stays 0
  // and no level row is asked for.
  int highest = 0;
  for (int n = 1; n <= 6; ++n)
    for (const auto& common : CommonData::CommonDataList)
      if (PlainText::AsciiLower(common->key) ==
          PlainText::AsciiLower("LeaderSkillLimit" + Str(n))) {
        highest = std::max(highest, static_cast<int>(common->value));
        // Ends the search at the first row with the name, in step with the rule that only the
        // first of several equal keys is read.
        break;
      }
  missing.clear();
  // The top level itself needs no row, since nothing is paid to go beyond it: a limit of 50 asks
  // for rows 0 to 49.
  for (int level = 0; level < highest; ++level)
    if (!LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap.count(level)) missing.push_back(level);
  AddMissing(
      levels, missing,
      "leader skills rise to level " + Str(highest) + " (LeaderSkillLimit), a row per level");
}

void DataConsistencyCheck::CheckTraining() {
  using DatabaseTraining::GrowthData;
  using DatabaseTraining::StampData;
  using DatabaseTraining::TrainingData;
  const std::string training = Table<TrainingData>();
  // Stats the training screen offers. The main quest check relies on two of them, attack 2 and
  // health 4, to know how far training can go.
  for (int status : {2, 4, 5, 6, 20, 22, 7, 8})
    if (!Training(status))
      Add(training, "", "status_idx", "no row trains stat " + Str(status) + " (training screen)");
  std::set<int> seen;
  for (const auto& row : TrainingData::TrainingDataList) {
    const std::string key = Str(row->idx);
    NeedStatus(training, key, "status_idx", row->status_idx);
    // insert tells whether the stat is new. A second row for the same stat would sit in the table
    // without effect, as the search stops at the first.
    if (!seen.insert(row->status_idx).second)
      Add(training, key, "status_idx",
          "stat " + Str(row->status_idx) + " repeats; only the first row is read");
    if (row->levelup_training_value <= 0)
      Add(training, key, "levelup_training_value", "adds nothing");
    if (row->basic_price <= 0) Add(training, key, "basic_price", "training costs nothing");
    // A multiplier of exactly 1 keeps the price level and is accepted; anything lower would make
    // later levels cheaper.
    if (row->levelup_price_multiplier < 1)
      Add(training, key, "levelup_price_multiplier", "prices would fall with the level");
    if (row->levelup_price_increase_max_level < 1)
      Add(training, key, "levelup_price_increase_max_level", "must be 1 or more");
    if (row->max_level < 1) Add(training, key, "max_level", "cannot be trained");
  }

  const std::string growth = Table<GrowthData>();
  // The growth tab has its own stats and its own table, so a training row for the same stat does
  // not help here.
  for (int status : {32, 33, 34, 29, 30, 27}) {
    bool found = std::any_of(GrowthData::GrowthDataList.begin(), GrowthData::GrowthDataList.end(),
                             [status](const auto& row) { return row->status_idx == status; });
    if (!found) Add(growth, "", "status_idx", "no row grows stat " + Str(status) + " (growth tab)");
  }
  // Repeats only matter within one table. Without clearing, a stat that is both trained and grown
  // would be reported as a repeat.
  seen.clear();
  for (const auto& row : GrowthData::GrowthDataList) {
    const std::string key = Str(row->idx);
    NeedStatus(growth, key, "status_idx", row->status_idx);
    if (!seen.insert(row->status_idx).second)
      Add(growth, key, "status_idx",
          "stat " + Str(row->status_idx) + " repeats; only the first row is read");
    if (row->levelup_growth_value <= 0) Add(growth, key, "levelup_growth_value", "adds nothing");
    if (row->price <= 0) Add(growth, key, "price", "growth costs no stat points");
    if (row->max_level < 1) Add(growth, key, "max_level", "cannot be grown");
  }

  const std::string stamps = Table<StampData>();
  std::vector<int> missing;
  // Read once before the loop, because MaxTier walks the whole tier table on each call.
  int maxTier = MaxTier();
  for (int managed = 0; managed < 30; ++managed) {
    auto found = StampData::StampDataMap.find(managed);
    if (found == StampData::StampDataMap.end()) {
      missing.push_back(managed);
      continue;
    }
    const StampData& row = *found->second;
    // The id encodes the place: 17 is slot 2, box 5, since 17 / 6 is 2 with 5 left over. The row's
    // own columns must say the same.
    if (row.stamp_idx != managed / 6 || row.status_slot != managed % 6)
      Add(stamps, Str(managed), "stamp_idx", "slot and box do not match slot x 6 + box");
    // Tier 0 is open from the start and is allowed. With an empty tier table the highest tier is
    // -1, so each box is reported.
    if (row.usertier_condition < 0 || row.usertier_condition > maxTier)
      Add(stamps, Str(managed), "usertier_condition",
          "tier " + Str(row.usertier_condition) + " is not in " +
              Table<DatabaseUser::UserTierData>() + "; the box never opens");
  }
  AddMissing(stamps, missing, "the stamp panel has 5 slots of 6 boxes (managed_idx 0-29)");
}

void DataConsistencyCheck::CheckTreasures() {
  using DatabaseTreasure::TreasureData;
  const std::string t = Table<TreasureData>();
  std::vector<int> missing;
  for (int base : {400, 500})
    for (int n = 1; n <= 8; ++n)
      if (!TreasureData::TreasureDataMap.count(base + n)) missing.push_back(base + n);
  AddMissing(t, missing, "treasures are 401-408 and books 501-508");
  for (const auto& row : TreasureData::TreasureDataList) {
    const std::string key = Str(row->idx);
    bool treasure = InRange(row->idx, 401, 408);
    bool book = InRange(row->idx, 501, 508);
    if (!treasure && !book) Add(t, key, "idx", "not a treasure (401-408) or book (501-508)");
    // An id outside both ranges belongs to no group, so it gets the problem about its id and none
    // about its group.
    if ((treasure && row->group_idx != 1) || (book && row->group_idx != 2))
      Add(t, key, "group_idx", "treasures are group 1, books group 2");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    NeedText(t, key, "description_string_idx", row->description_string_idx);
    NeedStatus(t, key, "buff_idx", row->buff_idx);
    if (row->increase_value <= 0) Add(t, key, "increase_value", "a level adds nothing");
    if (row->max_level < 1) Add(t, key, "max_level", "cannot be levelled");
    if (row->level_up_rate_decrease < 0) Add(t, key, "level_up_rate_decrease", "negative");
  }
}

void DataConsistencyCheck::CheckEquipment() {
  using DatabaseEquipment::EquipGradeData;
  using DatabaseEquipment::EquipmentCollectionData;
  using DatabaseEquipment::HorseData;
  using DatabaseEquipment::WeaponData;
  // Weapons and horses follow the same rules and differ only in their base, 200 or 300, so one
  // generic lambda takes the table name, map and list of either.
  auto items = [this](const std::string& t, const auto& map, const auto& list, int base,
                      const char* what) {
    std::vector<int> missing;
    for (int n = 1; n <= 20; ++n)
      if (!map.count(base + n)) missing.push_back(base + n);
    AddMissing(t, missing, std::string(what) + " are " + Str(base + 1) + "-" + Str(base + 20));
    for (const auto& row : list) {
      const std::string key = Str(row->idx);
      if (!InRange(row->idx, base + 1, base + 20))
        Add(t, key, "idx", std::string("not one of the ") + what);
      // The rank is the place among the twenty items: weapon 214 and horse 314 both have rank 14.
      // The level tables refer to an item by this rank.
      if (row->rank != row->idx % 100) Add(t, key, "rank", "must be the id modulo 100");
      NeedText(t, key, "name_idx", row->name_idx);
    }
  };
  items(Table<WeaponData>(), WeaponData::WeaponDataMap, WeaponData::WeaponDataList, 200, "weapons");
  items(Table<HorseData>(), HorseData::HorseDataMap, HorseData::HorseDataList, 300, "horses");

  const std::string grades = Table<EquipGradeData>();
  std::vector<int> missing;
  // Follows the pattern of the card upgrades: the cap may not fall from step to step, and step 5
  // has no price to test. CheckLevelSteps later takes the cap of step 5 as the highest level that
  // can be reached.
  for (int grade = 1; grade <= 5; ++grade) {
    int previousMax = 0;
    for (int step = 0; step <= 5; ++step) {
      int idx = grade * 100 + step;
      auto found = EquipGradeData::EquipGradeDataMap.find(idx);
      if (found == EquipGradeData::EquipGradeDataMap.end()) {
        missing.push_back(idx);
        continue;
      }
      if (found->second->max_level < std::max(1, previousMax))
        Add(grades, Str(idx), "max_level", "below the level cap of the upgrade before");
      previousMax = found->second->max_level;
      if (step < 5 && found->second->enforcement_price <= 0)
        Add(grades, Str(idx), "enforcement_price", "the next upgrade takes no copies");
    }
  }
  AddMissing(grades, missing, "every grade 1-5 needs upgrade rows 0-5 (grade x 100 + upgrade)");

  const std::string t = Table<EquipmentCollectionData>();
  for (const auto& row : EquipmentCollectionData::EquipmentCollectionDataList) {
    const std::string key = Str(row->idx);
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    if (row->equip_idx.empty()) Add(t, key, "equip_idx", "no member items");
    for (int item : row->equip_idx) {
      // NeedItem alone would accept a currency or a card, so the range is narrowed first to the
      // kinds that can be equipped or owned as treasure.
      if (!InRange(item, 201, 900))
        Add(t, key, "equip_idx", "item " + Str(item) + " is no weapon, horse, treasure or book");
      else
        NeedItem(t, key, "equip_idx", item);
    }
    NeedStatus(t, key, "buff_idx", row->buff_idx);
    // Equipment collections draw on the same set of stats as card collections.
    if (InRange(row->buff_idx, 1, kStatusCount) && !kRelationStats.count(row->buff_idx))
      Add(t, key, "buff_idx", "stat " + Str(row->buff_idx) + " takes no collection bonus");
  }
}

namespace {

// The level steps of weapons or horses: a first row for every number 1-20 and every level from 0
// to the cap of its grade at upgrade 5, with a price to the next level below the cap.
template <class Row>
void CheckLevelSteps(
    const std::vector<std::shared_ptr<Row>>& rows,
    const std::function<void(const std::string&, const std::string&, const std::string&)>& add,
    const std::function<void(const std::string&, const std::string&, int)>& needItem) {
  // Steps are found by rank and level together, as the row id says nothing about either here. The
  // pointers go to rows owned by the list.
  std::map<std::pair<int, int>, const Row*> steps;
  for (const auto& row : rows) {
    const std::string key = Str(row->idx);
    if (!InRange(row->rank, 1, 20)) add(key, "rank", Str(row->rank) + " is no item number (1-20)");
    if (row->level < 0) add(key, "level", "negative");
    // Keeps the first row in file order for each rank and level. The second part below therefore
    // judges the row that is read and not a later repeat.
    auto [first, inserted] = steps.emplace(std::make_pair(row->rank, row->level), row.get());
    if (!inserted)
      add(key, "level",
          "repeats rank " + Str(row->rank) + " level " + Str(row->level) + " of row " +
              Str(first->second->idx) + "; only the first is read");
  }
  for (int rank = 1; rank <= 20; ++rank) {
    // Four ranks make one grade by whole-number division: 1 to 4 are grade 1, 5 to 8 grade 2 and
    // 17 to 20 grade 5.
    int grade = (rank - 1) / 4 + 1;
    // The row of upgrade 5 holds the highest cap of the grade. Rank 9 is grade 3 and so takes row
    // 305.
    auto cap = DatabaseEquipment::EquipGradeData::EquipGradeDataMap.find(grade * 100 + 5);
    // Without a cap it is not known how many levels are needed. CheckEquipment reports the missing
    // grade row.
    if (cap == DatabaseEquipment::EquipGradeData::EquipGradeDataMap.end()) continue;
    int maxLevel = cap->second->max_level;
    std::vector<int> missing;
    for (int level = 0; level <= maxLevel; ++level) {
      auto step = steps.find({rank, level});
      if (step == steps.end()) {
        missing.push_back(level);
        continue;
      }
      const Row& row = *step->second;
      // The highest level must have a row, but nothing is bought from it, so its currency and
      // price are not judged.
      if (level == maxLevel) continue;
      needItem(Str(row.idx), "currency_type", row.currency_type);
      if (row.currency_value <= 0)
        add(Str(row.idx), "currency_value", "the next level costs nothing");
    }
    // Folds neighbouring levels as AddMissing does, but puts them into the message together with
    // the rank, since no row id can be named. Levels 3, 4 and 7 missing for one rank give two
    // problems.
    for (size_t i = 0; i < missing.size();) {
      size_t j = i;
      while (j + 1 < missing.size() && missing[j + 1] == missing[j] + 1) ++j;
      add("", "level",
          "rank " + Str(rank) + " has no row for level " +
              (i == j ? Str(missing[i]) : Str(missing[i]) + "-" + Str(missing[j])) + " (levels 0-" +
              Str(maxLevel) + " are reachable)");
      i = j + 1;
    }
  }
}

}  // namespace

void DataConsistencyCheck::CheckEquipmentLevels() {
  using DatabaseEquipment::HorseLevelData;
  using DatabaseEquipment::WeaponLevelData;
  // Wraps Add with a fixed table name for CheckLevelSteps, which is no member of the class. The
  // name is captured by copy because the argument is a temporary that is gone by the time the
  // returned function is called.
  auto adder = [this](const std::string& t) {
    return [this, t](const std::string& key, const std::string& column,
                     const std::string& message) { Add(t, key, column, message); };
  };
  // Does the same for NeedItem, again holding its own copy of the table name.
  auto itemNeeder = [this](const std::string& t) {
    return [this, t](const std::string& key, const std::string& column, int item) {
      NeedItem(t, key, column, item);
    };
  };
  CheckLevelSteps(WeaponLevelData::WeaponLevelDataList, adder(Table<WeaponLevelData>()),
                  itemNeeder(Table<WeaponLevelData>()));
  CheckLevelSteps(HorseLevelData::HorseLevelDataList, adder(Table<HorseLevelData>()),
                  itemNeeder(Table<HorseLevelData>()));
}

void DataConsistencyCheck::CheckGachaPools() {
  using namespace DatabaseGacha;
  // A pool per gacha level from 1 to the top (the level table's last row), each able to draw.
  auto pools = [this](const std::string& t, const auto& rows, int levels,
                      const std::function<void(const std::string&, int)>& needPrize) {
    // Sums the weights per gacha level. The sum is kept in a long long so that many large weights
    // do not overflow an int.
    std::map<int, long long> weight;
    for (const auto& row : rows) {
      const std::string key = Str(row->idx);
      if (row->item_rate < 0) Add(t, key, "item_rate", "negative weight");
      // A negative weight adds 0, so it is reported on its own and cannot cancel out the good
      // prizes of the same level.
      weight[row->box_idx] += std::max(0, row->item_rate);
      // Level 1 always counts, even when the level table is empty and levels is 0. The row count
      // can stand for the top level because CheckGachaLevels asks for ids from 1 without gaps.
      if (!InRange(row->box_idx, 1, std::max(1, levels)))
        Add(t, key, "box_idx",
            "gacha level " + Str(row->box_idx) + " has no level row; never drawn");
      needPrize(key, row->item_idx);
    }
    // Asks for at least one prize at every level. A level that no row mentions reads as weight 0
    // through [] and is reported too.
    for (int level = 1; level <= std::max(1, levels); ++level)
      if (weight[level] <= 0)
        Add(t, "", "box_idx", "gacha level " + Str(level) + " has no prize with a weight");
  };
  // The card pool names card ids directly, so they are looked up in the card table and not passed
  // to NeedItem, which expects 1000 more.
  pools(Table<CardGachaData>(), CardGachaData::CardGachaDataList,
        static_cast<int>(CardGachaLevelData::CardGachaLevelDataList.size()),
        [this](const std::string& key, int card) {
          if (!DatabaseCard::CardData::CardDataMap.count(card))
            Add(Table<CardGachaData>(), key, "item_idx",
                "card " + Str(card) + " is not in " + Table<DatabaseCard::CardData>());
        });
  // The range is tested before NeedItem, because a horse or currency id would be a valid item
  // there and slip into the weapon pool unnoticed.
  pools(Table<WeaponGachaData>(), WeaponGachaData::WeaponGachaDataList,
        static_cast<int>(WeaponGachaLevelData::WeaponGachaLevelDataList.size()),
        [this](const std::string& key, int item) {
          if (!InRange(item, 201, 220))
            Add(Table<WeaponGachaData>(), key, "item_idx", "item " + Str(item) + " is no weapon");
          else
            NeedItem(Table<WeaponGachaData>(), key, "item_idx", item);
        });
  // Horses follow the weapon rule with the ids 301 to 320.
  pools(Table<HorseGachaData>(), HorseGachaData::HorseGachaDataList,
        static_cast<int>(HorseGachaLevelData::HorseGachaLevelDataList.size()),
        [this](const std::string& key, int item) {
          if (!InRange(item, 301, 320))
            Add(Table<HorseGachaData>(), key, "item_idx", "item " + Str(item) + " is no horse");
          else
            NeedItem(Table<HorseGachaData>(), key, "item_idx", item);
        });

  // Treasures have a single pool without gacha levels, so one total over all rows replaces the
  // sums per level.
  const std::string t = Table<TreasureGachaData>();
  long long total = 0;
  for (const auto& row : TreasureGachaData::TreasureGachaDataList) {
    const std::string key = Str(row->idx);
    if (row->item_rate < 0) Add(t, key, "item_rate", "negative weight");
    total += std::max(0, row->item_rate);
    if (!InRange(row->item_idx, 401, 408) && !InRange(row->item_idx, 501, 508))
      Add(t, key, "item_idx", "item " + Str(row->item_idx) + " is no treasure or book");
    else
      NeedItem(t, key, "item_idx", row->item_idx);
  }
  if (total <= 0) Add(t, "", "item_rate", "no prize with a weight; every draw gives book 508");
}

void DataConsistencyCheck::CheckGachaLevels() {
  using namespace DatabaseGacha;
  // Common form for the three level tables, whose columns have different names. The braces that
  // fill it below go by position, so the order of the members matters.
  struct Level {
    int idx, count, rewardIdx, rewardAmount;
  };
  // Holds the rules that all three ladders share. What counts as a valid reward differs, so that
  // part is passed in by the caller.
  auto ladder = [this](const std::string& t, const std::vector<Level>& rows,
                       const std::function<void(const Level&)>& checkReward) {
    if (rows.empty()) {
      Add(t, "", "", "empty; every gacha level from 1 to the top needs a row");
      return;
    }
    int expected = 1;
    int previousCount = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const Level& row = rows[i];
      const std::string key = Str(row.idx);
      if (row.idx != expected)
        Add(t, key, "idx", "levels run from 1 in file order; expected " + Str(expected));
      expected = row.idx + 1;
      // The last row in file order is the top level. Its count must be 0, while each row before it
      // needs a count above the one before.
      bool top = i + 1 == rows.size();
      if (top && row.count != 0)
        Add(t, key, "", "the top level's count must be 0, or the level rises past the last row");
      // Counts of 10, 30 and 0 pass; 10, 10 and 0 are reported at the second row. The first row is
      // compared with 0, so it must itself be above 0.
      if (!top && row.count <= previousCount)
        Add(t, key, "",
            "draw count " + Str(row.count) + " must rise above the level before (" +
                Str(previousCount) + ")");
      if (!top) previousCount = row.count;
      // Rewards are given for rising to a level, so the starting level 1 is left out, and an
      // amount of 0 means that there is no reward to judge.
      if (row.idx >= 2 && row.rewardAmount > 0) checkReward(row);
    }
  };

  std::vector<Level> cards;
  for (const auto& row : CardGachaLevelData::CardGachaLevelDataList)
    cards.push_back({row->idx, row->card_gacha_levelup_count, row->card_gacha_levelup_reward_idx,
                     row->card_gacha_levelup_reward_amount});
  const std::string cardTable = Table<CardGachaLevelData>();
  ladder(cardTable, cards, [this, &cardTable](const Level& row) {
    const std::string key = Str(row.idx);
    // A card reward names a grade and not a card: 9003 is a card of grade 3. Other ids end here,
    // because the text and the grade below are worked out from this number.
    if (!InRange(row.rewardIdx, 9001, 9005)) {
      Add(cardTable, key, "card_gacha_levelup_reward_idx",
          Str(row.rewardIdx) + " is not 9000 + a grade (9001-9005)");
      return;
    }
    // Reward 9003 plus the offset 90085 gives text 99088, so the reward id leads straight to its
    // grade text.
    NeedText(cardTable, key, "card_gacha_levelup_reward_idx",
             row.rewardIdx + kCardGachaRewardTextOffset);
    // The last digit is the grade, and that grade must have a card to give.
    if (!CardOfGrade(row.rewardIdx % 10))
      Add(cardTable, key, "card_gacha_levelup_reward_idx",
          "no card of grade " + Str(row.rewardIdx % 10) + " to give");
  });

  // Weapon and horse rewards are plain item ids, so NeedItem is the whole reward test for both and
  // only the column name differs.
  auto equipment = [this, &ladder](const std::string& t, const std::vector<Level>& rows,
                                   const char* column) {
    ladder(t, rows, [this, &t, column](const Level& row) {
      NeedItem(t, Str(row.idx), column, row.rewardIdx);
    });
  };
  std::vector<Level> weapons;
  for (const auto& row : WeaponGachaLevelData::WeaponGachaLevelDataList)
    weapons.push_back({row->idx, row->weapon_gacha_levelup_count,
                       row->weapon_gacha_levelup_reward_idx,
                       row->weapon_gacha_levelup_reward_amount});
  equipment(Table<WeaponGachaLevelData>(), weapons, "weapon_gacha_levelup_reward_idx");
  std::vector<Level> horses;
  for (const auto& row : HorseGachaLevelData::HorseGachaLevelDataList)
    horses.push_back({row->idx, row->horse_gacha_levelup_count, row->horse_gacha_levelup_reward_idx,
                      row->horse_gacha_levelup_reward_amount});
  equipment(Table<HorseGachaLevelData>(), horses, "horse_gacha_levelup_reward_idx");
}

void DataConsistencyCheck::CheckStamps() {
  using DatabaseGacha::StampAbilityData;
  using DatabaseGacha::StampProbabilityData;
  const std::string probabilities = Table<StampProbabilityData>();
  const std::string abilities = Table<StampAbilityData>();
  // Two records per group: which grades have a row, and the sum of their weights. The information
  // screen needs the first, the draw the second.
  std::map<int, std::set<int>> grades;
  std::map<int, long long> weights;
  for (const auto& row : StampProbabilityData::StampProbabilityDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->grade_idx, 1, 5))
      Add(probabilities, key, "grade_idx", Str(row->grade_idx) + " is no stamp grade (1-5)");
    if (row->probability_value < 0) Add(probabilities, key, "probability_value", "negative weight");
    grades[row->group_idx].insert(row->grade_idx);
    // As in the gacha pools, a negative weight is reported but adds nothing, so it cannot hide a
    // group that has no usable grade.
    weights[row->group_idx] += std::max(0, row->probability_value);
  }
  std::map<int, int> abilityCount;
  for (const auto& row : StampAbilityData::StampAbilityDataList) {
    const std::string key = Str(row->idx);
    ++abilityCount[row->group_idx];
    NeedStatus(abilities, key, "status_idx", row->status_idx);
    if (row->status_unit <= 0) Add(abilities, key, "status_unit", "the value step must be above 0");
    // The length comes first. Only a list with all five bounds is tested for order, and equal
    // neighbours are accepted.
    if (row->result_value.size() < 5)
      Add(abilities, key, "result_value",
          "needs 5 grade bounds, has " + std::to_string(row->result_value.size()));
    else if (!std::is_sorted(row->result_value.begin(), row->result_value.end()))
      Add(abilities, key, "result_value", "grade bounds not ascending");
  }
  // Groups that are drawn: the training stamps (1) and every card's group.
  std::map<int, std::string> drawn = {{1, "training stamps"}};
  // emplace keeps the first entry, so a group used by many cards is checked once and named after
  // the first of them. A card that uses group 1 leaves the label for the training stamps in place.
  for (const auto& card : DatabaseCard::CardData::CardDataList)
    drawn.emplace(card->stamp_group_idx, "stamps of card " + Str(card->idx));
  // A drawn group needs both a grade with a weight and an ability. Reading an unknown group
  // through [] gives 0, so groups without rows are caught as well.
  for (const auto& [group, user] : drawn) {
    if (weights[group] <= 0)
      Add(probabilities, "", "group_idx",
          "group " + Str(group) + " has no grade with a weight (" + user + ")");
    if (abilityCount[group] == 0)
      Add(abilities, "", "group_idx", "group " + Str(group) + " has no ability (" + user + ")");
  }
  // The stamp information screen shows group 1 and 10 + g for cards of grade g, a row per grade.
  for (int group : {1, 11, 12, 13, 14, 15})
    for (int grade = 1; grade <= 5; ++grade)
      if (!grades[group].count(grade))
        Add(probabilities, "", "group_idx",
            "group " + Str(group) + " has no row for grade " + Str(grade) +
                " (information screen)");
}

void DataConsistencyCheck::CheckCardMerges() {
  using DatabaseGacha::CardMergeData;
  const std::string t = Table<CardMergeData>();
  for (int base = 1; base <= 4; ++base) {
    // The compound screen finds its rate by twice the base grade: base grade 3 is shown from row
    // 6. Moving rows around can therefore show the rate of another grade even when the draw itself
    // still works.
    auto shown = CardMergeData::CardMergeDataMap.find(base * 2);
    if (shown == CardMergeData::CardMergeDataMap.end())
      AddMissing(t, {base * 2}, "the compound screen shows its rate for base grade " + Str(base));
    else if (shown->second->base_grade != base)
      Add(t, Str(base * 2), "base_grade",
          "row " + Str(base * 2) + " is shown for base grade " + Str(base));
    // The draw uses all rows of the base grade, so their rates are summed apart from the one row
    // that is shown. Negative rates add 0.
    long long total = 0;
    for (const auto& row : CardMergeData::CardMergeDataList)
      if (row->base_grade == base) total += std::max(0, row->rate);
    if (total <= 0) Add(t, "", "base_grade", "base grade " + Str(base) + " has no row with a rate");
  }
  for (const auto& row : CardMergeData::CardMergeDataList) {
    const std::string key = Str(row->idx);
    // The highest grade that can be compounded is 4, while the result may be of grade 5.
    if (!InRange(row->base_grade, 1, 4)) Add(t, key, "base_grade", "compounds take grades 1-4");
    if (!InRange(row->result_grade, 1, 5))
      Add(t, key, "result_grade", Str(row->result_grade) + " is no grade");
    else if (!CardOfGrade(row->result_grade))
      Add(t, key, "result_grade", "no card of grade " + Str(row->result_grade) + " to give");
    if (row->rate < 0) Add(t, key, "rate", "negative rate");
  }
}

void DataConsistencyCheck::CheckStore() {
  using DatabaseStore::StoreData;
  const std::string t = Table<StoreData>();
  // The known kinds of purchase limit; 10 stands apart from the run 0 to 5.
  const std::set<int> limitTypes = {0, 1, 2, 3, 4, 5, 10};
  std::vector<int> missing;
  for (int idx = 1; idx <= 6; ++idx)
    if (!StoreData::StoreDataMap.count(idx)) missing.push_back(idx);
  AddMissing(t, missing, "products 1-6 are the store buffs");
  auto mileage = StoreData::StoreDataMap.find(101);
  if (mileage == StoreData::StoreDataMap.end())
    AddMissing(t, {101}, "the mileage product");
  else if (mileage->second->type != 4)
    Add(t, "101", "type", "the mileage product is paid with mileage (type 4)");
  // Becomes true once a diamond product holds one of four items. It is judged over the whole table
  // at the end, not for each row.
  bool spendLogged = false;
  std::map<std::string, int> productIds;
  for (const auto& row : StoreData::StoreDataList) {
    const std::string key = Str(row->idx);
    // Products without a product id are left out, so that several of them do not count as repeats
    // of one another.
    if (!row->product_id.empty()) {
      auto [first, inserted] = productIds.emplace(row->product_id, row->idx);
      if (!inserted)
        Add(t, key, "product_id",
            "\"" + row->product_id + "\" repeats product " + Str(first->second) +
                "; purchases find only the first");
    }
    // Types 4 and 5 take their price from this column, so 0 would give the product away. Other
    // types are not tested for it.
    if ((row->type == 4 || row->type == 5) && row->sell_price_count <= 0)
      Add(t, key, "sell_price_count", "sold for nothing");
    for (size_t i = 0; i < row->package_product.size(); ++i) {
      const auto& item = row->package_product[i];
      std::string column = "package_product[" + std::to_string(i) + "]";
      if (!item) {
        Add(t, key, column, "absent item");
        continue;
      }
      NeedItem(t, key, column, item->idx);
      if (item->count.Sign() <= 0) Add(t, key, column, "count must be above 0");
      if (row->type == 5 &&
          (item->idx == 115 || item->idx == 116 || item->idx == 121 || item->idx == 903))
        spendLogged = true;
    }
    // Products 1 to 6 are the store buffs and may have an empty package; from 7 on a product must
    // hold something.
    if (row->idx > 6 && row->package_product.empty())
      Add(t, key, "package_product", "the product grants nothing");
    if (!limitTypes.count(row->sell_limit_type))
      Add(t, key, "sell_limit_type", Str(row->sell_limit_type) + " is no limit kind (0-5, 10)");
    // Only limits 2 to 5 are tested for a count; kinds 0, 1 and 10 may leave it at 0.
    if (InRange(row->sell_limit_type, 2, 5) && row->sell_count <= 0)
      Add(t, key, "sell_count", "a limited product needs a purchase count above 0");
    // The cash price texts may be 0, since not every product is sold for cash. A number other than
    // 0 must still lead to a text.
    NeedText(t, key, "price_cash_aos", row->price_cash_aos, true);
    NeedText(t, key, "price_cash_ios", row->price_cash_ios, true);
  }
  if (!spendLogged)
    Add(t, "", "package_product",
        "no diamond product (type 5) holds item 115, 116, 121 or 903; the spend logs stay untried");
}

void DataConsistencyCheck::CheckBattlePasses() {
  using DatabaseStore::BattlePassData;
  using DatabaseStore::BattlePassRewardData;
  using DatabaseStore::StoreData;
  const std::string passes = Table<BattlePassData>();
  std::vector<int> missing;
  for (int idx : {101, 102, 103, 104, 105, 201, 202, 301, 302, 303, 304, 305})
    if (!BattlePassData::BattlePassDataMap.count(idx)) missing.push_back(idx);
  AddMissing(passes, missing, "the pass tabs show passes 101-105, 201-202 and 301-305");
  for (const auto& row : BattlePassData::BattlePassDataList) {
    const std::string key = Str(row->idx);
    // The hundreds of the id name the tab and must equal the type: pass 202 belongs to tab 2 and
    // counts stages.
    if (row->type != row->idx / 100)
      Add(passes, key, "type",
          "a pass of tab " + Str(row->idx / 100) + " counts type " + Str(row->idx / 100) +
              " (1 level, 2 stage, 3 tier)");
    auto premium = StoreData::StoreDataMap.find(row->premium_release_package_idx);
    if (premium == StoreData::StoreDataMap.end()) {
      Add(passes, key, "premium_release_package_idx",
          "product " + Str(row->premium_release_package_idx) + " is not in " + Table<StoreData>());
    } else {
      if (premium->second->type != 9)
        Add(passes, key, "premium_release_package_idx",
            "product " + Str(premium->first) + " is not a premium track (type 9)");
      // The list is tested for being empty before its first entry is read, and that entry may
      // itself be absent.
      if (premium->second->package_product.empty() || !premium->second->package_product[0])
        Add(passes, key, "premium_release_package_idx",
            "product " + Str(premium->first) + " has no first item for the mileage bonus");
    }
  }

  const std::string rewards = Table<BattlePassRewardData>();
  // Counts the reward steps of each pass while the next map remembers its latest goal. The counts
  // are used again after the loop.
  std::map<int, int> steps;
  std::map<int, int> lastGoal;
  for (const auto& row : BattlePassRewardData::BattlePassRewardDataList) {
    const std::string key = Str(row->idx);
    int pass = row->pass_levelup_group_idx;
    if (!BattlePassData::BattlePassDataMap.count(pass))
      Add(rewards, key, "pass_levelup_group_idx", "pass " + Str(pass) + " is not in " + passes);
    ++steps[pass];
    if (row->goal_count <= 0) Add(rewards, key, "goal_count", "must be above 0");
    // The goal is compared with the previous row of the same pass, so rows of different passes may
    // be mixed in the table. An equal goal also fails.
    if (lastGoal.count(pass) && row->goal_count <= lastGoal[pass])
      Add(rewards, key, "goal_count", "goals of a pass rise step by step");
    lastGoal[pass] = row->goal_count;
    // Points at both reward columns so that one loop tests them alike. The optionals are not
    // copied, which is why the test below first follows the pointer and then asks whether a value
    // is present.
    const std::pair<const char*, const std::optional<InventoryItemInfo>*> tracks[] = {
        {"free_reward", &row->free_reward}, {"premium_reward", &row->premium_reward}};
    for (const auto& [column, item] : tracks) {
      if (!*item) {
        Add(rewards, key, column, "absent item");
        continue;
      }
      if ((*item)->idx != 101)
        Add(rewards, key, column, "pass rewards are diamonds (101); claim-all pays them as such");
      if ((*item)->count.Sign() <= 0) Add(rewards, key, column, "count must be above 0");
    }
  }
  bool twenty = false;
  bool six = false;
  for (const auto& row : BattlePassData::BattlePassDataList) {
    // A pass that no reward row names reads as 0 steps here.
    int count = steps[row->idx];
    if (count == 0) Add(passes, Str(row->idx), "", "the pass has no reward steps");
    twenty = twenty || count == 20;
    six = six || count == 6;
  }
  // Needs at least one pass of each length among the existing passes; 20 steps and 19 steps would
  // not do.
  if (!twenty || !six)
    Add(rewards, "", "pass_levelup_group_idx",
        "no pass has 20 steps and another 6 (the pass screen's list pool needs both)");
}

void DataConsistencyCheck::CheckStages() {
  using DatabaseStage::StageData;
  const std::string t = Table<StageData>();
  const auto& rows = StageData::StageDataList;
  if (rows.empty()) {
    Add(t, "", "", "empty; the stage road needs stages from id 1");
    return;
  }
  // Built once from all stage enemies, so each stage only looks up its own group.
  std::map<int, GroupRanks> groups = EnemyGroups(DatabaseStage::EnemyData::EnemyDataList);
  std::set<int> dropGroups;
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList) dropGroups.insert(drop->drop_idx);
  std::set<std::pair<int, int>> places;
  std::map<int, int> stagesPerChapter;
  // Three running expectations are carried from row to row: the next stage id, the current chapter
  // and the next stage number in it. All of them follow file order.
  int expectedId = 1;
  int chapter = 0;
  int expectedStage = 1;
  for (const auto& row : rows) {
    const std::string key = Str(row->idx);
    if (row->idx != expectedId)
      Add(t, key, "idx",
          "stage ids run from 1 without gaps in file order; expected " + Str(expectedId));
    expectedId = row->idx + 1;
    // A new chapter must be exactly one above the last, and its stages count from 1 again. After
    // chapter 1 stage 20 comes chapter 2 stage 1; the chapter is then taken from the row, so one
    // wrong step is reported once.
    if (row->chapter != chapter) {
      if (row->chapter != chapter + 1)
        Add(t, key, "chapter",
            "chapter " + Str(row->chapter) + " follows chapter " + Str(chapter) +
                "; the next stage of a chapter's last is chapter + 1, stage 1");
      chapter = row->chapter;
      expectedStage = 1;
    }
    if (row->stage != expectedStage)
      Add(t, key, "stage",
          "stage numbers of chapter " + Str(row->chapter) + " run from 1; expected " +
              Str(expectedStage));
    expectedStage = row->stage + 1;
    // Chapter and stage together identify a place on the road, and a second row with the same pair
    // would not be found.
    if (!places.insert({row->chapter, row->stage}).second)
      Add(t, key, "stage",
          "chapter " + Str(row->chapter) + " stage " + Str(row->stage) +
              " repeats; only the first is found");
    ++stagesPerChapter[row->chapter];
    if (!DatabaseStage::ChapterData::ChapterDataMap.count(row->chapter))
      Add(t, key, "chapter",
          "chapter " + Str(row->chapter) + " is not in " + Table<DatabaseStage::ChapterData>());
    // An unknown group is created here with both marks false, so it is reported as lacking a
    // normal enemy and a boss.
    const GroupRanks& group = groups[row->group_idx];
    if (!group.normal)
      Add(t, key, "group_idx", "enemy group " + Str(row->group_idx) + " has no rank-1 enemy");
    if (!group.boss)
      Add(t, key, "group_idx", "enemy group " + Str(row->group_idx) + " has no rank-2 boss");
    if (row->normal_enemy_count < 1) Add(t, key, "normal_enemy_count", "a wave needs enemies");
    if (row->enemy_wave_count < 1) Add(t, key, "enemy_wave_count", "a stage needs a wave");
    // Equal bounds are a valid range with a fixed amount. Only a negative start or an end below
    // the start is refused.
    if (row->gold_drop_min < 0 || row->gold_drop_max < row->gold_drop_min)
      Add(t, key, "gold_drop_max",
          "gold range " + Str(row->gold_drop_min) + "-" + Str(row->gold_drop_max) +
              " is empty or negative");
    if (row->exp_drop < 0) Add(t, key, "exp_drop", "negative");
    // 0 means no drops. Any other number must name a drop group with at least one row; the reward
    // for the first clear follows the same rule.
    if (row->item_drop_idx != 0 && !dropGroups.count(row->item_drop_idx))
      Add(t, key, "item_drop_idx",
          "drop group " + Str(row->item_drop_idx) + " has no " + Table<DatabaseStage::ItemDrop>() +
              " rows");
    if (row->first_clear_reward != 0 && !dropGroups.count(row->first_clear_reward))
      Add(t, key, "first_clear_reward",
          "drop group " + Str(row->first_clear_reward) + " has no " +
              Table<DatabaseStage::ItemDrop>() + " rows");
    if (row->sweep_count < 0) Add(t, key, "sweep_count", "negative");
    if (row->afk_gold_amount < 0) Add(t, key, "afk_gold_amount", "negative");
    if (row->afk_exp_amount < 0) Add(t, key, "afk_exp_amount", "negative");
  }
  if (stagesPerChapter.size() < 10)
    Add(t, "", "chapter",
        "only " + std::to_string(stagesPerChapter.size()) + " chapters; the road has 10 or more");
  // The stage select has room for 20. More than that gets a message about the screen, fewer gets
  // one that only gives the count.
  for (const auto& [number, count] : stagesPerChapter) {
    if (count > 20)
      Add(t, "", "stage",
          "chapter " + Str(number) + " has " + Str(count) +
              " stages; the stage select shows at most 20");
    else if (count < 20)
      Add(t, "", "stage", "chapter " + Str(number) + " has " + Str(count) + " stages, not 20");
  }
}

void DataConsistencyCheck::CheckChapters() {
  using DatabaseStage::ChapterData;
  const std::string t = Table<ChapterData>();
  // Chapters that at least one stage belongs to. CheckStages looks the other way, from the stage
  // to its chapter row.
  std::set<int> used;
  for (const auto& stage : DatabaseStage::StageData::StageDataList) used.insert(stage->chapter);
  // Shared by all chapters and by both page columns, so a page used at the start of one chapter
  // and at the end of another is found too.
  std::set<std::string> pages;
  int expected = 1;
  for (const auto& row : ChapterData::ChapterDataList) {
    const std::string key = Str(row->idx);
    // The chapter select makes one button per row and gives button i chapter i + 1.
    if (row->idx != expected)
      Add(t, key, "idx",
          "chapters run from 1 without gaps in file order; expected " + Str(expected));
    expected = row->idx + 1;
    if (!used.count(row->idx))
      Add(t, key, "idx", "no stage of this chapter; its button opens nothing");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    // The second name may be 0, unlike the main name, which each chapter needs.
    NeedText(t, key, "name_sub_string_idx", row->name_sub_string_idx, true);
    if (row->map_number < 1) Add(t, key, "map_number", "backgrounds are numbered from 1");
    if (row->character_img_name.empty()) Add(t, key, "character_img_name", "empty sprite name");
    if (row->start_webtoon.empty()) Add(t, key, "start_webtoon", "no comic page at the start");
    // Runs the same page tests over both lists. Only the start must have a page; an empty list at
    // the end gives no problem.
    for (const auto& [column, list] : {std::pair{"start_webtoon", &row->start_webtoon},
                                       std::pair{"end_webtoon", &row->end_webtoon}}) {
      // The tests form a chain, so a page gets at most one problem, and only pages that pass the
      // first two are remembered for the search for repeats.
      for (const std::string& page : *list) {
        // The comic viewer drops every lower-case "a" from a page name before it looks it up.
        if (page.empty() || page == "[]")
          Add(t, key, column, "empty page name");
        else if (page.find('a') != std::string::npos)
          Add(t, key, column, "page \"" + page + "\" holds an \"a\", which the look-up drops");
        else if (!pages.insert(page).second)
          Add(t, key, column, "page \"" + page + "\" is used twice");
      }
    }
  }
}

void DataConsistencyCheck::CheckEnemies() {
  using DatabaseStage::EnemyData;
  const std::string t = Table<EnemyData>();
  for (const auto& row : EnemyData::EnemyDataList) {
    const std::string key = Str(row->idx);
    if (row->rank != 1 && row->rank != 2) Add(t, key, "rank", "1 normal or 2 boss");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    if (!InRange(row->attribute, 1, 3))
      Add(t, key, "attribute", Str(row->attribute) + " is no attribute (1-3)");
    if (!InRange(row->nationality, 1, 4))
      Add(t, key, "nationality", Str(row->nationality) + " is no nation (1-4)");
    // Attack and health are stored as text because they are big integers, so they are tested digit
    // by digit and not read as a number.
    if (!IsPositiveDigits(row->atk))
      Add(t, key, "atk", "\"" + row->atk + "\" is not a positive integer");
    if (!IsPositiveDigits(row->hp))
      Add(t, key, "hp", "\"" + row->hp + "\" is not a positive integer");
    // Only a boss needs this value here. The tier battle enemies further down need it for both
    // ranks.
    if (row->rank == 2 && row->spd <= 0) Add(t, key, "spd", "a boss needs seconds between attacks");
    if (row->character_img1_name.empty()) Add(t, key, "character_img1_name", "empty sprite name");
    // The second and third pictures are optional, but the third may not be given while the second
    // is empty.
    if (row->character_img2_name.empty() && !row->character_img3_name.empty())
      Add(t, key, "character_img3_name", "the second picture comes before the third");
  }
}

void DataConsistencyCheck::CheckItemDrops() {
  using DatabaseStage::ItemDrop;
  const std::string t = Table<ItemDrop>();
  for (const auto& row : ItemDrop::ItemDropList) {
    const std::string key = Str(row->idx);
    NeedItem(t, key, "currency_type", row->currency_type);
    // The smallest drop is 1, and both bounds may be equal for a fixed amount.
    if (row->item_drop_min < 1 || row->item_drop_max < row->item_drop_min)
      Add(t, key, "item_drop_max",
          "amount range " + Str(row->item_drop_min) + "-" + Str(row->item_drop_max) +
              " drops nothing or is reversed");
    // Here the chance is a fraction, not a count in ten-thousandths: 0.25 is a quarter and 1 is
    // certain. A value such as 25 is therefore refused.
    if (row->item_drop_rate <= 0 || row->item_drop_rate > 1)
      Add(t, key, "item_drop_rate", Num(row->item_drop_rate) + " is not a chance above 0 up to 1");
  }
}

void DataConsistencyCheck::CheckRaids() {
  using DatabaseStage::RaidData;
  using DatabaseStage::RaidRewardData;
  const std::string t = Table<RaidData>();
  std::map<int, int> days;
  for (const auto& row : RaidData::RaidDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->appear_day, 0, 6))
      Add(t, key, "appear_day", Str(row->appear_day) + " is no weekday (0-6)");
    // Remembers the first boss of each weekday. A later one for the same day is never fought, and
    // the message names the boss that takes its place.
    auto [first, inserted] = days.emplace(row->appear_day, row->idx);
    if (!inserted)
      Add(t, key, "appear_day",
          "weekday " + Str(row->appear_day) + " already has boss " + Str(first->second) +
              "; only the first is fought");
    NeedText(t, key, "name_string_idx", row->name_string_idx);
    NeedText(t, key, "name_sub_string_idx", row->name_sub_string_idx);
    if (!InRange(row->attribute, 1, 3))
      Add(t, key, "attribute", Str(row->attribute) + " is no attribute (1-3)");
    if (row->base_atk <= 0) Add(t, key, "base_atk", "must be above 0");
    if (row->atk_spd <= 0) Add(t, key, "atk_spd", "needs seconds between attacks");
    if (row->atk_increase <= 0) Add(t, key, "atk_increase", "zeroes the boss's attack");
    // The factor is cut to a whole number, so 0.9 would become 0 and take the attack with it. 1 is
    // the lowest value that leaves it as it was.
    if (row->skill_increase < 1)
      Add(t, key, "skill_increase", "truncates to 0, zeroing the attack");
    if (!DatabaseSkill::SkillData::SkillDataMap.count(row->skill_idx))
      Add(t, key, "skill_idx",
          "skill " + Str(row->skill_idx) + " is not in " + Table<DatabaseSkill::SkillData>());
    if (row->character_img_name.empty()) Add(t, key, "character_img_name", "empty sprite name");
  }
  // The reverse test: each of the seven weekdays needs a boss of its own.
  for (int day = 0; day <= 6; ++day)
    if (!days.count(day)) Add(t, "", "appear_day", "no raid boss on weekday " + Str(day));

  const std::string bands = Table<RaidRewardData>();
  int64_t nextRanking = 1;  // the last band may end at the largest int
  for (const auto& row : RaidRewardData::RaidRewardDataList) {
    const std::string key = Str(row->idx);
    // Each band must begin right after the one before. After 1-10 and 11-50 the next must start at
    // 51; a start at 50 overlaps and one at 52 leaves a ranking without a band.
    if (row->ranking_min != nextRanking)
      Add(bands, key, "ranking_min",
          "bands run from ranking 1 without gaps or overlaps; expected " +
              std::to_string(nextRanking));
    if (row->ranking_max < row->ranking_min) Add(bands, key, "ranking_max", "below ranking_min");
    // The value is widened before 1 is added. Added as an int, the 1 would overflow when
    // ranking_max is the largest int, 2147483647.
    nextRanking = int64_t{row->ranking_max} + 1;
    if (row->reward_amount <= 0) Add(bands, key, "reward_amount", "must be above 0");
  }
  if (RaidRewardData::RaidRewardDataList.empty()) Add(bands, "", "", "empty; the raid pays no one");
}

void DataConsistencyCheck::CheckTierBattles() {
  using DatabaseStage::TierBattleData;
  using DatabaseStage::TierBattleEnemyData;
  const std::string t = Table<TierBattleData>();
  std::map<int, GroupRanks> groups = EnemyGroups(TierBattleEnemyData::TierBattleEnemyDataList);
  // Maps each tier to its first battle. It finds repeats here and later tells which steps of the
  // ladder have no battle.
  std::map<int, int> tiers;
  for (const auto& row : TierBattleData::TierBattleDataList) {
    const std::string key = Str(row->idx);
    auto [first, inserted] = tiers.emplace(row->tier, row->idx);
    if (!inserted)
      Add(t, key, "tier",
          "tier " + Str(row->tier) + " already has battle " + Str(first->second) +
              "; only the first is fought");
    // The tier of a battle is the one it leads to, so tier 0, where each player starts, can have
    // none.
    if (row->tier < 1 || !DatabaseUser::UserTierData::UserTierDataMap.count(row->tier))
      Add(t, key, "tier",
          "tier " + Str(row->tier) + " is not a tier after 0 in " +
              Table<DatabaseUser::UserTierData>());
    const GroupRanks& group = groups[row->group_idx];
    if (!group.normal)
      Add(t, key, "group_idx", "enemy group " + Str(row->group_idx) + " has no rank-1 enemy");
    if (!group.boss)
      Add(t, key, "group_idx", "enemy group " + Str(row->group_idx) + " has no rank-2 boss");
    if (row->normal_enemy_count < 1) Add(t, key, "normal_enemy_count", "the battle needs enemies");
    if (row->map_number < 1) Add(t, key, "map_number", "backgrounds are numbered from 1");
  }
  const auto& ladder = DatabaseUser::UserTierData::UserTierDataList;
  // The tier tab scrolls five boxes over one line per battle row, box r showing tier row r + 1.
  size_t battles = TierBattleData::TierBattleDataList.size();
  if (battles < 5)
    Add(t, "", "", "holds " + std::to_string(battles) + " rows; the tier tab shows five boxes");
  // One tier row more than there are battles is needed, since the tab shows tier row r + 1 beside
  // battle row r: 24 battles need 25 tiers.
  if (ladder.size() < battles + 1)
    Add(t, "", "",
        "holds " + std::to_string(battles) + " rows but the tier ladder only " +
            std::to_string(ladder.size()) + "; the tier tab shows tier row r + 1 per row r");
  // Each tier but the last needs a battle to the next one. The condition adds 1 on the left
  // because size() - 1 would wrap to a huge number for an empty ladder.
  for (size_t i = 0; i + 1 < ladder.size(); ++i)
    if (!tiers.count(ladder[i]->idx + 1))
      Add(t, "", "tier",
          "no battle promotes tier " + Str(ladder[i]->idx) + " to " + Str(ladder[i]->idx + 1));

  const std::string enemies = Table<TierBattleEnemyData>();
  for (const auto& row : TierBattleEnemyData::TierBattleEnemyDataList) {
    const std::string key = Str(row->idx);
    if (row->rank != 1 && row->rank != 2) Add(enemies, key, "rank", "1 normal or 2 boss");
    // An enemy of a tier battle may go without a name text, while stage enemies must have one.
    NeedText(enemies, key, "name_string_idx", row->name_string_idx, true);
    if (!InRange(row->attribute, 1, 3))
      Add(enemies, key, "attribute", Str(row->attribute) + " is no attribute (1-3)");
    if (!InRange(row->nationality, 1, 4))
      Add(enemies, key, "nationality", Str(row->nationality) + " is no nation (1-4)");
    if (!IsPositiveDigits(row->atk))
      Add(enemies, key, "atk", "\"" + row->atk + "\" is not a positive integer");
    if (!IsPositiveDigits(row->hp))
      Add(enemies, key, "hp", "\"" + row->hp + "\" is not a positive integer");
    // Both ranks need the time between attacks here, whereas stage enemies are only tested as
    // bosses.
    if (row->spd <= 0) Add(enemies, key, "spd", "needs seconds between attacks");
    if (row->character_img1_name.empty())
      Add(enemies, key, "character_img1_name", "empty sprite name");
    if (row->character_img2_name.empty() && !row->character_img3_name.empty())
      Add(enemies, key, "character_img3_name", "the second picture comes before the third");
  }
}

void DataConsistencyCheck::CheckQuests() {
  using DatabaseQuest::DailyQuest;
  using DatabaseQuest::NormalQuest;
  using DatabaseQuest::QuestData;
  const std::string kinds = Table<QuestData>();
  for (const auto& row : QuestData::QuestDataList) {
    const std::string key = Str(row->idx);
    if (!InRange(row->idx, 1, kQuestKindCount)) Add(kinds, key, "idx", "not a quest kind (1-61)");
    NeedText(kinds, key, "quest_name_string_idx", row->quest_name_string_idx);
    NeedText(kinds, key, "quest_explain_string_idx", row->quest_explain_string_idx);
    // Only "{0}" may stand in the explanation of a quest kind; the main quest texts follow the
    // same rule.
    LimitPlaceholders(kinds, key, "quest_explain_string_idx", row->quest_explain_string_idx, {0});
  }
  // Daily and normal quests share their columns; the kind is the key.
  auto quests = [this](const std::string& t, const auto& rows) {
    // Serves the daily and the normal quests. Problems are keyed by the quest kind, as these rows
    // are looked up by it.
    for (const auto& row : rows) {
      const std::string key = Str(row->quest_idx);
      if (!QuestData::QuestDataMap.count(row->quest_idx))
        Add(t, key, "quest_idx", "quest kind " + key + " is not in " + Table<QuestData>());
      // Such a quest could be shown but its count would never rise, so it is reported even when
      // the kind has a row.
      if (kUnreportedQuests.count(row->quest_idx))
        Add(t, key, "quest_idx", "nothing reports quest kind " + key + "; it never ends");
      if (row->quest_count <= 0) Add(t, key, "quest_count", "the goal must be above 0");
      NeedItem(t, key, "quest_reward_idx", row->quest_reward_idx);
      if (row->quest_reward_amount <= 0) Add(t, key, "quest_reward_amount", "rewards nothing");
    }
  };
  const std::string daily = Table<DailyQuest>();
  const auto& dailies = DailyQuest::DailyQuestList;
  quests(daily, dailies);
  // The test for an empty list comes first, both here and in the key below, because front() needs
  // a row.
  if (dailies.empty() || dailies.front()->quest_idx != 22)
    Add(daily, dailies.empty() ? "" : Str(dailies.front()->quest_idx), "quest_idx",
        "the first daily quest is kind 22 (complete daily quests)");
  if (!DailyQuest::DailyQuestMap.count(23))
    Add(daily, "", "quest_idx", "no daily quest of kind 23 (complete all daily quests)");
  // Counts the rows with order 1 instead of stopping at the first, since two of them are as wrong
  // as none.
  int firstOrder = 0;
  for (const auto& row : dailies) firstOrder += row->order == 1 ? 1 : 0;
  if (firstOrder != 1)
    Add(daily, "", "order",
        std::to_string(firstOrder) + " rows have order 1; exactly one shows the time to the reset");
  quests(Table<NormalQuest>(), NormalQuest::NormalQuestList);
}

void DataConsistencyCheck::CheckMainQuests() {
  using DatabaseQuest::MainQuest;
  const std::string t = Table<MainQuest>();
  // The steps are walked in the order of the map, by id, and not in file order as most tables here
  // are.
  const auto& steps = MainQuest::MainQuestMap;
  if (steps.empty() || steps.begin()->first != 1) {
    Add(t, "1", "", "missing; the main quest starts at step 1");
    // With a first step other than 1 the rest can still be judged, so only an empty table ends the
    // check.
    if (steps.empty()) return;
  }
  // The number of rows stands for the last stage id, which holds as long as the ids run from 1
  // without gaps, as CheckStages asks.
  int lastStage = static_cast<int>(DatabaseStage::StageData::StageDataList.size());
  // An empty level table leaves the player at level 1, so any higher level goal is then reported.
  int lastLevel = DatabaseUser::PlayerExpData::PlayerExpDataList.empty()
                      ? 1
                      : DatabaseUser::PlayerExpData::PlayerExpDataList.back()->idx;
  // Gives 0 when no row trains the stat, so each goal above 0 counts as out of reach.
  auto trainingCap = [](int status) {
    const DatabaseTraining::TrainingData* row = Training(status);
    return row ? row->max_level : 0;
  };
  std::set<int> kinds;
  int previous = 0;
  int reached = 0;
  for (const auto& [idx, row] : steps) {
    const std::string key = Str(idx);
    // After a step the chain moves to the next key among idx + 1 to idx + 9.
    if (previous != 0 && idx - previous > 9 && reached == 0) reached = previous;
    // Remembers this step for the next turn. If step 40 is followed by 52, the distance is 12 and
    // the chain is taken to end at 40; only the first such gap is kept.
    previous = idx;
    kinds.insert(row->quest_idx);
    if (!DatabaseQuest::QuestData::QuestDataMap.count(row->quest_idx))
      Add(t, key, "quest_idx",
          "quest kind " + Str(row->quest_idx) + " is not in " + Table<DatabaseQuest::QuestData>());
    if (kUnreportedQuests.count(row->quest_idx))
      Add(t, key, "quest_idx",
          "nothing reports quest kind " + Str(row->quest_idx) + "; the chain stops here");
    if (row->quest_count <= 0) Add(t, key, "quest_count", "the goal must be above 0");
    int goal = row->quest_count;
    // The goal must be below the number of stages, not equal to it: on a road of 200 stages a goal
    // of 199 passes and 200 is reported. The goals for tier, level and training below may reach
    // their top value.
    if (row->quest_idx == 33 && goal >= lastStage)
      Add(t, key, "quest_count",
          "clearing " + Str(goal) + " stages needs more than the " + Str(lastStage) +
              " stages of the road");
    if (row->quest_idx == 34 && goal > MaxTier())
      Add(t, key, "quest_count", "tier " + Str(goal) + " is beyond the tier ladder");
    if (row->quest_idx == 36 && goal > lastLevel)
      Add(t, key, "quest_count", "level " + Str(goal) + " is beyond the level curve");
    // Kind 58 asks for a health training level, stat 4, and kind 59 for an attack training level,
    // stat 2. Each is held against the max_level of its training row.
    if (row->quest_idx == 58 && goal > trainingCap(4))
      Add(t, key, "quest_count", "health training stops before level " + Str(goal));
    if (row->quest_idx == 59 && goal > trainingCap(2))
      Add(t, key, "quest_count", "attack training stops before level " + Str(goal));
    const std::pair<const char*, int> texts[] = {
        {"main_quest_title_idx", row->main_quest_title_idx},
        {"main_quest_explain_idx", row->main_quest_explain_idx},
        {"quest_mini_string_idx", row->quest_mini_string_idx}};
    // All three texts of a step are needed, and they may hold no placeholder but "{0}".
    for (const auto& [column, id] : texts) {
      NeedText(t, key, column, id);
      LimitPlaceholders(t, key, column, id, {0});
    }
    NeedItem(t, key, "quest_reward_idx", row->quest_reward_idx);
    if (row->quest_reward_amount <= 0) Add(t, key, "quest_reward_amount", "rewards nothing");
  }
  if (reached != 0)
    Add(t, Str(reached), "idx", "the next step is more than 9 ids away; the chain ends here");
  // The end is the last step before a gap, or the last step of all when there was none. A chain
  // cut at step 40 is therefore also reported for not reaching step 55.
  int end = reached != 0 ? reached : previous;
  if (end < kFeatureStepCount)
    Add(t, Str(end), "idx",
        "the chain ends before step " + Str(kFeatureStepCount) + ", which opens the last feature");
  // Looks for the quest kinds whose goal is an absolute value, such as a stage, tier or level; at
  // least one step must ask for each.
  for (int kind : {33, 34, 36, 39, 58, 59})
    if (!kinds.count(kind))
      Add(t, "", "quest_idx", "no step asks for kind " + Str(kind) + " (an absolute goal)");
}

void DataConsistencyCheck::CheckDestructionStages() {
  using namespace DatabaseDestructionBattle;
  // The gold, exp and stone tables have the same columns, so one generic lambda checks them and
  // only the table name and the list change.
  auto stages = [this](const std::string& t, const auto& rows) {
    if (rows.empty()) Add(t, "", "", "empty; the destruction lobby offers stage 1");
    int expected = 1;
    for (const auto& row : rows) {
      const std::string key = Str(row->idx);
      if (row->idx != expected)
        Add(t, key, "idx",
            "stages run from 1 without gaps in file order; expected " + Str(expected));
      // Follows the row just read, so that a missing stage is reported once and not for each row
      // behind it.
      expected = row->idx + 1;
      if (row->item_drop_amount <= 0) Add(t, key, "item_drop_amount", "a kill pays nothing");
      if (!IsPositiveDigits(row->enemy_hp))
        Add(t, key, "enemy_hp", "\"" + row->enemy_hp + "\" is not a positive integer");
    }
  };
  stages(Table<DestructionBattleGoldStageData>(),
         DestructionBattleGoldStageData::DestructionBattleGoldStageDataList);
  stages(Table<DestructionBattleExpStageData>(),
         DestructionBattleExpStageData::DestructionBattleExpStageDataList);
  stages(Table<DestructionBattleStoneStageData>(),
         DestructionBattleStoneStageData::DestructionBattleStoneStageDataList);
}

void DataConsistencyCheck::CheckAttributeStoneBattle() {
  using DatabaseAttributeStoneBattle::BattleData;
  const std::string t = Table<BattleData>();
  // Gives no value when the key is missing, so the rules below can pass over it. A missing key is
  // then reported once, by the loop that follows, and not again by each rule. Keys are matched
  // exactly here, letter case included.
  auto value = [](const std::string& key) -> std::optional<float> {
    auto found = BattleData::BattleDataMap.find(key);
    if (found == BattleData::BattleDataMap.end()) return std::nullopt;
    return found->second->value;
  };
  for (const char* key :
       {"battleTime", "battleTimeBonus", "baseHP", "HPMultiplier", "diaDropRate", "bundleDropMin",
        "bundleDropMax", "itemDropMin", "itemDropMax", "diaDropMin", "diaDropMax"})
    if (!value(key)) Add(t, key, "", "missing; the attribute-stone battle reads it (else 0)");
  // Judges only a key that is present. The bound itself is accepted, so an HPMultiplier of 1,
  // which keeps enemies equally strong, passes.
  auto atLeast = [&](const char* key, float lo, const std::string& why) {
    if (auto v = value(key); v && *v < lo) Add(t, key, "value", why);
  };
  atLeast("battleTime", 1, "the battle needs time on the clock");
  atLeast("baseHP", 1, "the first enemy needs HP");
  atLeast("HPMultiplier", 1, "enemies would grow weaker");
  atLeast("bundleDropMin", 1, "an enemy needs a drop point");
  atLeast("itemDropMin", 1, "a drop point needs an amount");
  // Compares a pair of bounds when both are present, and reports at the upper one. Equal bounds
  // pass and mean a fixed amount.
  auto ordered = [&](const char* lo, const char* hi) {
    auto a = value(lo);
    auto b = value(hi);
    if (a && b && *b < *a) Add(t, hi, "value", std::string("below ") + lo);
  };
  ordered("bundleDropMin", "bundleDropMax");
  ordered("itemDropMin", "itemDropMax");
  ordered("diaDropMin", "diaDropMax");
  // The rate is counted in ten-thousandths: 50 means half a percent. Both 0, for no drop, and
  // 10000, for a certain one, are allowed.
  if (auto rate = value("diaDropRate"); rate && (*rate < 0 || *rate > 10000))
    Add(t, "diaDropRate", "value", "a chance in ten-thousandths, 0-10000");
}
