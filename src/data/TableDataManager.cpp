/*
 * Loads the data tables, chooses the language and answers the game's questions about rows, texts,
 * draws, stages and prices. Awake or Initialize runs the load, and its result stays in
 * tablesComplete_ and tablesError_ until Awake passes it on to DataSet. The look-ups read the row
 * classes' static maps and lists, so they find nothing before that load. Localised text goes
 * through GetLocalString, which depends on languageType and records the ids it used in aaTemp; the
 * skill tooltips are built on top of it. Draws first collect the matching rows and then pick by
 * weight or evenly.
 */
#include "data/TableDataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "data/AllTables.h"
#include "data/DataSet.h"
#include "data/Database/CommonData.h"
#include "data/Database/InventoryItemData.h"
#include "data/Database/StatusData.h"
#include "data/Database/StringData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/DatabaseGacha/TreasureGachaData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/RaidRewardData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/PlaceholderText.h"
#include "data/PlayerRecordView.h"
#include "data/RowLookup.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "data/TooltipNumber.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "core/OutsideJson.h"
#include "core/PlainText.h"

using Database::CommonData;
using Database::InventoryItemData;
using Database::StatusData;
using Database::StringData;
using DatabaseCard::CardData;
using DatabaseSkill::LeaderSkillData;
using DatabaseSkill::SkillData;
using DatabaseStage::StageData;
using Tabrel::QX::RowLookup;

namespace {

// The price given when a price row is missing: 2147483647, so that a gap in the table makes an
// upgrade very dear and not free.
constexpr int kUnpayable = INT_MAX;

// Draws an item by integer weight: r in [0, total), the first row whose running sum passes r.
// Rows of weight 0 or less are never drawn; with nothing to draw the fallback comes back.
int DrawWeighted(const std::vector<std::pair<int, int>>& itemsAndRates, int fallback) {
  // Summed in 64 bits, since many int weights together can pass INT_MAX.
  int64_t total = 0;
  // A negative weight counts as 0 here and in the second loop alike; if the two differed, the
  // running sum would no longer end at total.
  for (const auto& [item, rate] : itemsAndRates) total += std::max(rate, 0);
  if (total <= 0) return fallback;
  // Range takes int bounds, so a larger total is cut to the highest int before the cast.
  if (total > INT_MAX) total = INT_MAX;
  int r = engine::Random::Range(0, static_cast<int>(total));
  int64_t sum = 0;
  for (const auto& [item, rate] : itemsAndRates) {
    sum += std::max(rate, 0);
    // Weights 10, 0 and 30 give a total of 40: r = 9 takes the first item, r = 10 passes over the
    // first two, whose sums are both 10, and takes the third.
    if (r < sum) return item;
  }
  return fallback;
}

// Gives each row the same chance and returns null for an empty list. A caller can pass its own
// random source to draw from a separate sequence; otherwise the shared engine is used.
template <class Row>
std::shared_ptr<Row> PickUniform(const std::vector<std::shared_ptr<Row>>& rows,
                                 engine::Random::Source& random = engine::Random::Engine()) {
  if (rows.empty()) return nullptr;
  return rows[static_cast<size_t>(
      engine::Random::Range(random, 0, static_cast<int>(rows.size())))];
}

// Returns a reference into the row, so the row has to outlive its use. A language without a case
// here reads the English column, which also covers a saved or device language outside the known
// values.
const std::string& LanguageColumn(const StringData& row, E_Language language) {
  switch (language) {
    case E_Language::ja:
      return row.ja;
    case E_Language::ko:
      return row.ko;
    case E_Language::zhcn:
      return row.zhcn;
    case E_Language::zhtw:
      return row.zhtw;
    default:
      return row.en;
  }
}

// The level-step sum of a tooltip coefficient, in per cent.
float Coefficient(float base, float perLevel, int steps) {
  // Base 1.5 with 0.1 per level and 4 steps gives (1.5 + 0.4) * 100 = 190.
  return (base + perLevel * static_cast<float>(steps)) * 100.0f;
}

// Mathf-style clamp: below the minimum gives the minimum, else above the maximum the maximum.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace

// Keeps the ids sorted and free of duplicates: adding 5 to 3, 9 gives 3, 5, 9, and adding it again
// changes nothing.
void TableDataManager::AATemp::Add(int id) {
  if (std::find(aa.begin(), aa.end(), id) != aa.end()) return;
  aa.push_back(id);
  std::sort(aa.begin(), aa.end());
}

// ---- Loading -------------------------------------------------------------------------------

void TableDataManager::Awake() {
  Singleton<TableDataManager>::Awake();
  if (!initialized) LoadTablesAndLanguage();  // a duplicate, which no look-up set up
  // The load may have run earlier through Initialize, so the outcome is taken from the members and
  // not from a call made here.
  if (tablesComplete_)
    DataSet::SetLoaded(DataSet::kTables);
  else
    DataSet::SetTableLoadFailed(tablesError_);
}

// Loads without telling DataSet; that report is left to Awake.
void TableDataManager::Initialize() { LoadTablesAndLanguage(); }

void TableDataManager::LoadTablesAndLanguage() {
  // Cleared first so that a repeated load that succeeds does not keep the message of an earlier
  // failure.
  tablesError_.clear();
  // Passing false leaves tables that are already loaded as they are.
  tablesComplete_ = LoadAllTables(false, &tablesError_);
  languageType = ChooseLanguage();
}

// Loads each table in list order and goes on after a failure, so that one pass records the errors
// of all the tables. It returns true only when every table is loaded at the end. firstError may be
// null and is written only when the result is false.
bool TableDataManager::LoadAllTables(bool forceReload, std::string* firstError) {
  using Tabrel::QX::TableLoadError;
  using Tabrel::QX::TableLoadErrors;
  using Tabrel::QX::TableSetCache;

  // A fresh read of every file for this pass, and none kept after it. The files of the tables
  // still to load are read ahead together.
  TableSetCache::Clear();
  std::vector<std::string> toRead;
  for (const AllTables::Entry& table : AllTables::List())
    if (forceReload || !table.isLoaded()) toRead.emplace_back(table.tableSet);
  TableSetCache::Prefetch(toRead);
  // The error record keeps entries from earlier passes, so this count marks where the errors of
  // this pass begin.
  size_t errorsBefore = TableLoadErrors::All().size();
  std::set<std::string> missingSets;
  bool complete = true;
  for (const AllTables::Entry& table : AllTables::List()) {
    // Counted again for each table, to tell whether its own loader has already recorded the reason
    // for a failure.
    size_t errorsAtTable = TableLoadErrors::All().size();
    table.load(forceReload);
    if (table.isLoaded()) continue;
    complete = false;
    // The loader records every failure but a missing file; name that one here, once per file.
    if (TableLoadErrors::All().size() == errorsAtTable &&
        missingSets.insert(table.tableSet).second) {
      // If four tables share one missing file, the first of them is named in the error and the
      // other three add nothing.
      TableLoadError error;
      error.tableSet = table.tableSet;
      error.file = std::string("QXS.Data/") + table.tableSet;
      error.sheet = table.sheetName;
      error.message = error.file + ", sheet " + table.sheetName +
                      ": the table-set file was found neither in the data folder nor in the "
                      "built-in resources";
      // Logged before Add, because the move there takes the message out of error.
      engine::Log::Error(error.message);
      TableLoadErrors::Add(std::move(error));
    }
  }
  TableSetCache::Clear();
  if (!complete && firstError) {
    // With 3 errors recorded before this pass, index 3 is the first new one, in load order. The
    // general text is used when the pass recorded none.
    const auto& errors = TableLoadErrors::All();
    *firstError = errors.size() > errorsBefore ? errors[errorsBefore].message
                                               : std::string("the data tables did not load");
  }
  return complete;
}

// A saved value of 0, or none at all, means that the player has not chosen, and the device's
// language is taken. That choice is not written back, so a later load follows a changed device
// setting.
E_Language TableDataManager::ChooseLanguage() {
  int chosen = engine::Preferences::GetInt("UserLanguage", 0);
  if (chosen == 0) chosen = static_cast<int>(engine::Device::systemLanguage());
  return static_cast<E_Language>(chosen);
}

// ---- Row look-ups --------------------------------------------------------------------------

std::shared_ptr<CardData> TableDataManager::GetCard(int cardIdx) const {
  // A missing row is not logged here; GetSkillDataWithCardIdx and GetInventoryName test for null
  // and log it with their own context.
  return RowLookup::Find(CardData::CardDataMap, cardIdx);
}

std::shared_ptr<StageData> TableDataManager::GetStageDataByIdx(int stageIdx) const {
  return RowLookup::Find(StageData::StageDataMap, stageIdx);
}

std::shared_ptr<InventoryItemData> TableDataManager::GetInventoryItemDataByIdx(int itemIdx) const {
  return RowLookup::Find(InventoryItemData::InventoryItemDataMap, itemIdx);
}

// Walks the list and returns the first row with the index, or null without a log line.
std::shared_ptr<SkillData> TableDataManager::GetSkillData(int skillIdx) const {
  for (const auto& row : SkillData::SkillDataList)
    if (row->idx == skillIdx) return row;
  return nullptr;
}

std::shared_ptr<LeaderSkillData> TableDataManager::GetLeaderSkillData(int leaderSkillIdx) const {
  for (const auto& row : LeaderSkillData::LeaderSkillDataList)
    if (row->idx == leaderSkillIdx) return row;
  return nullptr;
}

// Compares the enumeration's number with the row's idx, so the values of E_Status have to match
// the indices in the status table.
std::shared_ptr<StatusData> TableDataManager::GetStatusData(E_Status status) const {
  for (const auto& row : StatusData::StatusDataList)
    if (row->idx == static_cast<int>(status)) return row;
  return nullptr;
}

// Finds a stage by its number within the chapter, which is not the row index that
// GetStageDataByIdx takes.
std::shared_ptr<StageData> TableDataManager::GetStageData(int chapter, int stage) const {
  for (const auto& row : StageData::StageDataList)
    if (row->chapter == chapter && row->stage == stage) return row;
  return nullptr;
}

std::shared_ptr<DatabaseStage::ChapterData> TableDataManager::GetChapter(int chapter) const {
  for (const auto& row : DatabaseStage::ChapterData::ChapterDataList)
    if (row->idx == chapter) return row;
  return nullptr;
}

// Both rank and level have to match; a pair the table does not hold, such as a level past the last
// one of its rank, gives null.
std::shared_ptr<DatabaseEquipment::WeaponLevelData> TableDataManager::GetWeaponLevelData(
    int rank, int level) const {
  for (const auto& row : DatabaseEquipment::WeaponLevelData::WeaponLevelDataList)
    if (row->rank == rank && row->level == level) return row;
  return nullptr;
}

std::shared_ptr<DatabaseEquipment::HorseLevelData> TableDataManager::GetHorseLevelData(
    int rank, int level) const {
  for (const auto& row : DatabaseEquipment::HorseLevelData::HorseLevelDataList)
    if (row->rank == rank && row->level == level) return row;
  return nullptr;
}

// Goes from the card to its skill_idx and from there to the skill row. Only a missing card is
// logged; a card that names an unknown skill gives null silently.
std::shared_ptr<SkillData> TableDataManager::GetSkillDataWithCardIdx(int cardIdx) const {
  std::shared_ptr<CardData> card = GetCard(cardIdx);
  if (!card) {
    engine::Log::Error("TableDataManager: no card row " + std::to_string(cardIdx) +
                       " to take the skill of");
    return nullptr;
  }
  return GetSkillData(card->skill_idx);
}

// Goes from the player's tier to the user-tier row, from there to the leader column, and then to
// the leader row. The same leader can therefore give another row once the tier changes, so a
// caller should not keep the result across a tier change.
std::shared_ptr<DatabaseUser::LeaderData> TableDataManager::GetNowLeaderData(
    E_Leader leader) const {
  // Only these three have a column in the user-tier row. Without this test the last branch below
  // would treat any other value as sun.
  if (leader != E_Leader::liu && leader != E_Leader::cao && leader != E_Leader::sun) return nullptr;
  int tier = PlayerRecordView::Current().userTier();
  auto tierRow = RowLookup::Find(DatabaseUser::UserTierData::UserTierDataMap, tier);
  if (!tierRow) {
    engine::Log::Error("TableDataManager: no user-tier row " + std::to_string(tier) +
                       " for the current leaders");
    return nullptr;
  }
  int leaderIdx = leader == E_Leader::liu   ? tierRow->leader1_idx
                  : leader == E_Leader::cao ? tierRow->leader2_idx
                                            : tierRow->leader3_idx;
  auto row = RowLookup::Find(DatabaseUser::LeaderData::LeaderDataMap, leaderIdx);
  if (!row)
    engine::Log::Error("TableDataManager: no leader row " + std::to_string(leaderIdx) +
                       " named by user-tier row " + std::to_string(tier));
  return row;
}

// Gives null when the troop's leader is not one of the three that GetNowLeaderData accepts.
std::shared_ptr<DatabaseUser::LeaderData> TableDataManager::GetNowLeaderDataInTroop() const {
  return GetNowLeaderData(PlayerRecordView::Current().nowTroopLeader());
}

int TableDataManager::CardCount() const {
  return static_cast<int>(CardData::CardDataList.size());
}

// The highest rank in the table, not the number of rows: ranks 1, 1, 2 and 5 give 5. An empty
// table gives 0.
int TableDataManager::GetWeaponRankCount() const {
  int highest = 0;
  for (const auto& row : DatabaseEquipment::WeaponLevelData::WeaponLevelDataList)
    highest = std::max(highest, row->rank);
  return highest;
}

// Works like GetWeaponRankCount, on the horse level rows.
int TableDataManager::GetHorseRankCount() const {
  int highest = 0;
  for (const auto& row : DatabaseEquipment::HorseLevelData::HorseLevelDataList)
    highest = std::max(highest, row->rank);
  return highest;
}

// ---- Development aids ----------------------------------------------------------------------

bool TableDataManager::SetSaveAA() {
  // Saves the text ids that GetLocalString has collected. The file name and the member "aa" must
  // stay the same as in LoadAA.
  nlohmann::ordered_json record;
  record["aa"] = aaTemp.aa;
  std::string error;
  std::filesystem::path path = engine::Files::ResourcesPath() / "aaTemp.json";
  if (engine::Files::WriteTextAtomic(path, record.dump(), &error)) return true;
  engine::Log::Error("TableDataManager: cannot write " + path.string() + ": " + error);
  return false;
}

void TableDataManager::LoadAA() {
  // Emptied before reading, so a missing file leaves an empty record and not the ids of the
  // current run.
  aaTemp = AATemp();
  std::filesystem::path path = engine::Files::ResourcesPath() / "aaTemp.json";
  std::optional<std::string> text = engine::Files::ReadText(path);
  if (!text) return;
  try {
    nlohmann::json record = OutsideJson::Parse(*text);
    // A missing "aa" or an entry that is not a number throws and ends in the handler below. The
    // ids are pushed in file order and are sorted only when the next new id is added.
    for (const auto& id : record.at("aa")) aaTemp.aa.push_back(id.get<int>());
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("TableDataManager: " + path.string() +
                       " is not a text-id record: " + e.what());
    // Drops the ids read before the bad entry: a list of 7, 8 and "x" ends up empty, not as 7 and
    // 8.
    aaTemp = AATemp();
  }
}

std::string TableDataManager::GetResourceFileString(const std::string& path) const {
  std::optional<std::string> text = engine::Files::ReadResourceText(path);
  // The caller gets the same empty string for a missing resource and an empty one; only the log
  // tells them apart.
  if (!text) {
    engine::Log::Error("TableDataManager: no built-in resource " + path);
    return "";
  }
  return *text;
}

// ---- Localised text and common values ------------------------------------------------------

std::string TableDataManager::GetLocalString(int textIdx) {
  // Index 0 stands for "no text": it is neither looked up nor logged as missing.
  if (textIdx == 0) return "";
  auto row = RowLookup::Find(StringData::StringDataMap, textIdx);
  if (!row) {
    // The message says that this string value does not exist.
    engine::Log::Error("이 스트링 값 없음 : " + std::to_string(textIdx));
    return "";
  }
  // Recorded only once the row is found, so aaTemp holds no ids that the string table lacks.
  aaTemp.Add(textIdx);
  // The table holds a line break as the two characters backslash and n; here they become a real
  // newline.
  return PlainText::ReplaceAll(LanguageColumn(*row, languageType), "\\n", "\n");
}

// The overloads with values fill the placeholders after the plain look-up, so language choice,
// line breaks and id recording work the same for them.
std::string TableDataManager::GetLocalString(int textIdx, const std::string& value0) {
  return PlaceholderText::Fill(GetLocalString(textIdx), {value0});
}

std::string TableDataManager::GetLocalString(int textIdx, const std::string& value0,
                                             const std::string& value1) {
  return PlaceholderText::Fill(GetLocalString(textIdx), {value0, value1});
}

std::string TableDataManager::GetLocalString(int textIdx, const std::string& value0,
                                             const std::string& value1, const std::string& value2) {
  return PlaceholderText::Fill(GetLocalString(textIdx), {value0, value1, value2});
}

// Both forms pass on to the static CommonValue, which can be called without a manager object.
float TableDataManager::GetCommonData(const std::string& key) const { return CommonValue(key); }

float TableDataManager::GetCommonData(int rowIdx) const { return CommonValue(rowIdx); }

float TableDataManager::CommonValue(const std::string& key) {
  // Both sides are lowered, so the case of ASCII letters in a key does not matter. The first
  // matching row wins.
  std::string wanted = PlainText::AsciiLower(key);
  for (const auto& row : CommonData::CommonDataList)
    if (row && PlainText::AsciiLower(row->key) == wanted) return row->value;
  engine::Log::Error("TableDataManager: no common value \"" + key + "\"");
  // A stored value of 0 looks the same to the caller as a missing key; only the log line shows the
  // difference.
  return 0;
}

float TableDataManager::CommonValue(int rowIdx) {
  auto row = RowLookup::Find(CommonData::CommonDataMap, rowIdx);
  if (row) return row->value;
  engine::Log::Error("TableDataManager: no common value row " + std::to_string(rowIdx));
  return 0;
}

// Unlike CommonValue, a missing key gives 0 without a log line.
float TableDataManager::GetAttributeStoneBattleData(const std::string& key) const {
  auto row = RowLookup::Find(DatabaseAttributeStoneBattle::BattleData::BattleDataMap, key);
  return row ? row->value : 0;
}

// The string ids of the grades lie 6 apart, from 86011 to 86035. Any grade without a case of its
// own reads 86011.
std::string TableDataManager::GetGradeString(E_Grade grade) {
  switch (grade) {
    case E_Grade::rare:
      return GetLocalString(86017);
    case E_Grade::specialRare:
      return GetLocalString(86023);
    case E_Grade::superSpecialRare:
      return GetLocalString(86029);
    case E_Grade::ultraRare:
      return GetLocalString(86035);
    default:
      return GetLocalString(86011);
  }
}

E_Grade TableDataManager::GetTierGrade(int tier) const {
  // Passing -1 asks for the current player's tier.
  if (tier == -1) tier = PlayerRecordView::Current().userTier();
  // Six tiers make one grade: tiers 0 to 5 give 1, 6 to 11 give 2, and 13 gives 13 / 6 + 1 = 3.
  // There is no upper limit here.
  return static_cast<E_Grade>(tier / 6 + 1);
}

std::string TableDataManager::GetInventoryName(E_InventoryItem item) {
  int id = static_cast<int>(item);
  // Ids 1001 to 1199 stand for cards, with the card index 1000 lower: item 1023 is named after
  // card 23. Ids outside that range, 1000 and 1200 included, are looked up in the item table.
  if (id >= 1001 && id <= 1199) {
    auto card = GetCard(id - 1000);
    if (!card) {
      engine::Log::Error("TableDataManager: no card row " + std::to_string(id - 1000) +
                         " to name item " + std::to_string(id));
      return "";
    }
    return GetLocalString(card->name_string_idx);
  }
  auto row = GetInventoryItemDataByIdx(id);
  if (!row) {
    engine::Log::Error("TableDataManager: no item row " + std::to_string(id) + " to name it");
    return "";
  }
  return GetLocalString(row->name_idx);
}

// ---- Weighted and random draws -------------------------------------------------------------

int TableDataManager::GetGachaCard(int level) const {
  // Collects the rows whose box_idx equals level and draws one by its rate. A level without rows,
  // or with no positive rate, gives 0.
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : DatabaseGacha::CardGachaData::CardGachaDataList)
    if (row->box_idx == level) rows.emplace_back(row->item_idx, row->item_rate);
  return DrawWeighted(rows, 0);
}

// Draws like GetGachaCard, but a level with nothing to draw gives the fallback item, so the caller
// cannot tell that case from a real draw.
E_InventoryItem TableDataManager::GetGachaWeapon(int level) const {
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : DatabaseGacha::WeaponGachaData::WeaponGachaDataList)
    if (row->box_idx == level) rows.emplace_back(row->item_idx, row->item_rate);
  return static_cast<E_InventoryItem>(DrawWeighted(rows, static_cast<int>(E_InventoryItem::W1)));
}

// The same draw over the horse rows, with a fallback item of its own.
E_InventoryItem TableDataManager::GetGachaHorse(int level) const {
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : DatabaseGacha::HorseGachaData::HorseGachaDataList)
    if (row->box_idx == level) rows.emplace_back(row->item_idx, row->item_rate);
  return static_cast<E_InventoryItem>(DrawWeighted(rows, static_cast<int>(E_InventoryItem::H1)));
}

// Takes no level: all rows of the table are in one draw.
E_InventoryItem TableDataManager::GetGachaTresure() const {
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : DatabaseGacha::TreasureGachaData::TreasureGachaDataList)
    rows.emplace_back(row->item_idx, row->item_rate);
  return static_cast<E_InventoryItem>(DrawWeighted(rows, static_cast<int>(E_InventoryItem::B8)));
}

// Draws a grade by weight, then an ability of the group evenly, then a value within that ability's
// range for the grade. Any failure on the way is logged and gives an empty result, so no
// half-filled stamp comes back.
std::optional<StampBoxInfo> TableDataManager::GetRandomStamp(int stampGroup) const {
  const std::string group = std::to_string(stampGroup);
  const auto& grades = DatabaseGacha::StampProbabilityData::StampProbabilityDataList;
  std::vector<std::pair<int, int>> gradeRates;
  for (const auto& row : grades)
    if (row->group_idx == stampGroup)
      gradeRates.emplace_back(row->grade_idx, row->probability_value);
  // Only an empty table stops here. A group without grade rows of its own goes on and takes the
  // fallback grade below.
  if (gradeRates.empty() && grades.empty()) {
    engine::Log::Error("TableDataManager: no stamp grade rows to draw stamp group " + group);
    return std::nullopt;
  }
  // With no weight to draw by, the first row of the whole table gives the grade.
  int grade = DrawWeighted(gradeRates, grades.empty() ? 0 : grades.front()->grade_idx);

  std::vector<std::shared_ptr<DatabaseGacha::StampAbilityData>> abilities;
  for (const auto& row : DatabaseGacha::StampAbilityData::StampAbilityDataList)
    if (row->group_idx == stampGroup) abilities.push_back(row);
  if (abilities.empty()) {
    engine::Log::Error("TableDataManager: stamp group " + group + " has no ability to draw");
    return std::nullopt;
  }
  // The reference stays valid because the abilities vector still owns the row after the returned
  // pointer is gone.
  const auto& ability = *PickUniform(abilities);
  const std::string where = "stamp ability " + std::to_string(ability.idx);
  // The grade comes from the table and is used as an index below, so it has to be checked first.
  if (grade < 1 || grade > 5) {
    engine::Log::Error("TableDataManager: stamp grade " + std::to_string(grade) + " of group " +
                       group + " is not 1 to 5");
    return std::nullopt;
  }
  const std::vector<float>& bounds = ability.result_value;
  // Grades 1 to 4 read the bounds at grade - 1 and grade, so grade 2 needs 3 values and grade 4
  // needs 5. Grade 5 reads only the fifth value.
  size_t needed = grade == 5 ? 5 : static_cast<size_t>(grade) + 1;
  if (bounds.size() < needed) {
    engine::Log::Error("TableDataManager: " + where + " has " + std::to_string(bounds.size()) +
                       " result values; grade " + std::to_string(grade) + " needs " +
                       std::to_string(needed));
    return std::nullopt;
  }
  StampBoxInfo stamp;
  stamp.idx = ability.idx;
  stamp.grade = grade;
  // The top grade has a fixed value and no roll.
  if (grade == 5) {
    stamp.value = bounds[4];
    return stamp;
  }
  // With bounds 1, 2, 4 and so on, grade 2 rolls from 2 towards 4. A step of 0.5 gives (4 - 2) /
  // 0.5 = 4 steps, so k is 0 to 3 and the value is 2, 2.5, 3 or 3.5; the upper bound itself is not
  // drawn.
  float lo = bounds[static_cast<size_t>(grade - 1)];
  float hi = bounds[static_cast<size_t>(grade)];
  float unit = ability.status_unit;
  int steps = 0;
  if (unit > 0) {
    float count = std::floor((hi - lo) / unit);
    // Casting a float beyond the int range is undefined, so a very large count is capped first.
    // Bounds in falling order give a negative count, which becomes 0.
    steps =
        count >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(std::max(count, 0.0f));
  } else {
    engine::Log::Error("TableDataManager: " + where + " has a value step of 0 or less");
  }
  int k = engine::Random::Range(0, steps);
  stamp.value = lo + unit * static_cast<float>(k);
  return stamp;
}

// Each card row has the same chance, whatever its grade.
std::shared_ptr<CardData> TableDataManager::GetRandomCardData() const {
  if (CardData::CardDataList.empty()) {
    engine::Log::Error("TableDataManager: no card rows to draw from");
    return nullptr;
  }
  return PickUniform(CardData::CardDataList);
}

std::shared_ptr<CardData> TableDataManager::GetRandomCardDataByGrade(E_Grade grade) const {
  // Here none means any grade.
  if (grade == E_Grade::none) return GetRandomCardData();
  // Passing the grade twice makes the two-grade form match that one grade only.
  return GetRandomCardDataByGrade(grade, grade);
}

std::shared_ptr<CardData> TableDataManager::GetRandomCardDataByGrade(E_Grade grade,
                                                                     E_Grade otherGrade) const {
  // Only the first grade is tested for none; the second is compared as it stands.
  if (grade == E_Grade::none) return GetRandomCardData();
  // A card that matches enters once even when both grades are equal, so the pick stays even over
  // all cards of the two grades together, not over the grades.
  std::vector<std::shared_ptr<CardData>> cards;
  for (const auto& row : CardData::CardDataList)
    if (row->grade == static_cast<int>(grade) || row->grade == static_cast<int>(otherGrade))
      cards.push_back(row);
  if (cards.empty()) {
    std::string grades = std::to_string(static_cast<int>(grade));
    if (otherGrade != grade) grades += " or " + std::to_string(static_cast<int>(otherGrade));
    engine::Log::Error("TableDataManager: no card of grade " + grades + " to draw");
    return nullptr;
  }
  return PickUniform(cards);
}

std::shared_ptr<CardData> TableDataManager::GetRandomCardByIii(
    const InventoryItemInfo& item) const {
  // Here ids 1001 to 1005 mean a random card of grade 1 to 5, so 1003 draws from grade 3.
  // GetInventoryName reads the same ids as single cards.
  if (item.idx < 1001 || item.idx > 1005) return nullptr;
  std::vector<std::shared_ptr<CardData>> cards;
  for (const auto& row : CardData::CardDataList)
    if (row->grade + 1000 == item.idx) cards.push_back(row);
  // Null, with no log line, when the grade has no cards.
  return PickUniform(cards);
}

std::shared_ptr<DatabaseStage::EnemyData> TableDataManager::GetEnemyCardByGroupIdx(
    int group, E_EnemyRank rank) const {
  // Draws from the shared engine; the overload below lets a caller bring its own source.
  return GetEnemyCardByGroupIdx(group, rank, engine::Random::Engine());
}

std::shared_ptr<DatabaseStage::EnemyData> TableDataManager::GetEnemyCardByGroupIdx(
    int group, E_EnemyRank rank, engine::Random::Source& random) const {
  // Both the group and the rank have to match. With no such enemy the result is null and nothing
  // is logged, so the caller has to test it.
  std::vector<std::shared_ptr<DatabaseStage::EnemyData>> enemies;
  for (const auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->group_idx == group && row->rank == static_cast<int>(rank)) enemies.push_back(row);
  return PickUniform(enemies, random);
}

// ---- Skill tooltips ------------------------------------------------------------------------

std::string TableDataManager::StatusName(int statusIdx) {
  auto status = GetStatusData(static_cast<E_Status>(statusIdx));
  if (!status) {
    engine::Log::Error("TableDataManager: no status row " + std::to_string(statusIdx) +
                       " to name a skill's buff");
    return "";
  }
  return GetLocalString(status->name_idx);
}

// Gives the text for one placeholder of a skill tooltip. The caller learns from known whether the
// number has a rule at all, because an empty string can also be a valid result, such as the name
// of a missing status.
std::string TableDataManager::PlaceholderValue(int number, const SkillData& skill, int level,
                                               bool& known) {
  known = true;
  switch (number) {
    case 1:
      return GetLocalString(skill.target_type == 1 ? 86001 : 86002);
    case 2:
      return TooltipNumber::Plain(skill.effect_range);
    case 3:
      // The type is added to a base id, so these texts must lie in type order in the string table:
      // type 1 reads 86004. Case 5 does the same from 86006.
      return GetLocalString(86003 + skill.attribute_type);
    case 4:
      // Level 1 shows the base coefficient alone: with 1.5 and 0.1 per level, level 1 shows 150
      // per cent and level 5 shows 190.
      return TooltipNumber::TwoDecimals(
          Coefficient(skill.skill_coefficient, skill.levelup_coefficient, level - 1));
    case 5:
      return GetLocalString(86006 + skill.skill_effect_type);
    case 6:
      return TooltipNumber::Plain(skill.repeat_count);
    case 7:
      return StatusName(skill.buff_idx);
    case 8:
      return TooltipNumber::Plain(skill.buff_duration_time);
    default:
      known = false;
      return "";
  }
}

std::string TableDataManager::PlaceholderValue(int number, const LeaderSkillData& skill, int level,
                                               bool& known) {
  known = true;
  // Entry k of the skill's lists: {4}, {14}, {24} and {7}, {17}, {27}.
  size_t entry = static_cast<size_t>(number / 10);
  // Logs the gap and returns an empty text while known stays true, so the placeholder disappears
  // from the tooltip.
  auto missingEntry = [&](const char* column) {
    engine::Log::Error("TableDataManager: leader skill " + std::to_string(skill.idx) +
                       " has no entry " + std::to_string(entry) + " of " + column +
                       " for its tooltip");
    return std::string();
  };
  switch (number) {
    case 1:
      return GetLocalString(skill.target_type == 1 ? 86001 : 86002);
    case 2:
      return TooltipNumber::Plain(skill.effect_range);
    case 3:
      return GetLocalString(86003 + skill.attribute_type);
    case 5:
      return GetLocalString(86006 + skill.skill_effect_type);
    case 6:
      return TooltipNumber::Plain(skill.repeat_count);
    case 4:
    case 14:
    case 24:
      // The tens digit picks the list entry: {4} reads entry 0, {14} entry 1 and {24} entry 2.
      // Both lists are checked, since they can differ in length.
      if (entry >= skill.skill_coefficient.size()) return missingEntry("skill_coefficient");
      if (entry >= skill.levelup_coefficient.size()) return missingEntry("levelup_coefficient");
      return TooltipNumber::TwoDecimals(
          Coefficient(skill.skill_coefficient[entry], skill.levelup_coefficient[entry], level - 1));
    case 7:
    case 17:
    case 27:
      if (entry >= skill.buff_idx.size()) return missingEntry("buff_idx");
      return StatusName(skill.buff_idx[entry]);
    case 8:
      // Adds the step level times, not level - 1 times as for the coefficient. With a base of 3,
      // 0.5 per level and a maximum of 5, level 1 shows 3.5, and level 6 comes to 6 and shows 5.
      return TooltipNumber::Plain(Clamp(
          skill.buff_duration_time + skill.levelup_buff_duration_time * static_cast<float>(level),
          0.0f, skill.levelup_buff_duration_max));
    case 9:
      // The chance is held in ten-thousandths, so 2500 shows as 25 per cent.
      return TooltipNumber::Plain(static_cast<float>(skill.probability_10000 * 0.01));
    default:
      known = false;
      return "";
  }
}

std::string TableDataManager::GetSkillString(const SkillData& skill, int level) {
  std::string text = GetLocalString(skill.tooltip_string_idx);
  // A text without a brace has nothing to fill, so it skips the pass below.
  if (text.find('{') == std::string::npos) return text;
  return Replace(text, skill, level);
}

std::string TableDataManager::GetSkillString(const LeaderSkillData& skill, int level) {
  std::string text = GetLocalString(skill.tooltip_string_idx);
  if (text.find('{') == std::string::npos) return text;
  return Replace(text, skill, level);
}

namespace {

// One pass over the text: each placeholder 1 to 28 with a rule gets its value, computed once.
std::string FillTooltip(const std::string& text,
                        const std::function<std::string(int, bool&)>& valueOf) {
  // Remembers each result, unknown numbers included, so a placeholder that occurs twice is looked
  // up, and any error about it logged, only once.
  std::map<int, std::pair<bool, std::string>> values;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    int number = 0;
    size_t length = 0;
    if (PlaceholderText::ReadPlaceholder(text, i, number, length) && number >= 1 && number <= 28) {
      auto found = values.find(number);
      if (found == values.end()) {
        bool known = false;
        std::string value = valueOf(number, known);
        found = values.emplace(number, std::make_pair(known, std::move(value))).first;
      }
      // The value goes straight to the output and the scan goes on behind the placeholder, so
      // braces inside a value are not filled again.
      if (found->second.first) {
        out += found->second.second;
        i += length;
        continue;
      }
    }
    // Text outside placeholders, and placeholders without a rule, are copied byte by byte, which
    // leaves UTF-8 characters whole.
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace

std::string TableDataManager::Replace(const std::string& text, const SkillData& skill, int level) {
  // Capturing by reference is sound because FillTooltip calls the function only before it returns.
  return FillTooltip(
      text, [&](int number, bool& known) { return PlaceholderValue(number, skill, level, known); });
}

std::string TableDataManager::Replace(const std::string& text, const LeaderSkillData& skill,
                                      int level) {
  return FillTooltip(
      text, [&](int number, bool& known) { return PlaceholderValue(number, skill, level, known); });
}

// Fills every occurrence of one placeholder and leaves the others alone; a number without a rule
// returns the text unchanged.
std::string TableDataManager::ReplaceNum(const std::string& text, int number,
                                         const SkillData& skill, int level) {
  std::string placeholder = "{" + std::to_string(number) + "}";
  // Tested before the value is made, so an absent placeholder causes no look-ups and no log lines.
  if (text.find(placeholder) == std::string::npos) return text;
  bool known = false;
  std::string value = PlaceholderValue(number, skill, level, known);
  return known ? PlainText::ReplaceAll(text, placeholder, value) : text;
}

std::string TableDataManager::ReplaceNum(const std::string& text, int number,
                                         const LeaderSkillData& skill, int level) {
  std::string placeholder = "{" + std::to_string(number) + "}";
  if (text.find(placeholder) == std::string::npos) return text;
  bool known = false;
  std::string value = PlaceholderValue(number, skill, level, known);
  return known ? PlainText::ReplaceAll(text, placeholder, value) : text;
}

// ---- Stage navigation ----------------------------------------------------------------------

std::shared_ptr<StageData> TableDataManager::GetNextStage(int stageIdx) const {
  auto stage = GetStageDataByIdx(stageIdx);
  if (!stage) return nullptr;
  // Tries the next number in the same chapter, then stage 1 of the next chapter. After the last
  // stage of the table both fail and the result is null.
  if (auto next = GetStageData(stage->chapter, stage->stage + 1)) return next;
  return GetStageData(stage->chapter + 1, 1);
}

std::shared_ptr<StageData> TableDataManager::GetNextStageByNumber(int chapter, int stage) const {
  auto row = GetStageData(chapter, stage);
  if (!row) {
    engine::Log::Error("TableDataManager: no stage " + std::to_string(stage) + " in chapter " +
                       std::to_string(chapter));
    return nullptr;
  }
  // Turns the chapter and stage numbers into the row index that GetNextStage takes.
  return GetNextStage(row->idx);
}

bool TableDataManager::IsLastStageOfChapter(int stageIdx) const {
  auto stage = GetStageDataByIdx(stageIdx);
  if (!stage) {
    engine::Log::Error("TableDataManager: no stage row " + std::to_string(stageIdx));
    return false;
  }
  // Relies on stage indices running on without gaps in playing order, unlike GetNextStage, which
  // goes by chapter and stage numbers.
  auto next = GetStageDataByIdx(stageIdx + 1);
  if (!next) {
    engine::Log::Error("TableDataManager: stage " + std::to_string(stageIdx) +
                       " is the last of the table; it has no next stage to compare with");
    // The end of the table also ends a chapter, so this is true although the case is logged.
    return true;
  }
  return next->chapter != stage->chapter;
}

std::shared_ptr<StageData> TableDataManager::GetLastStage() const {
  // The last open stage is set in the common values as a float and cut to an int. A missing key
  // gives 0, which is then looked up as a stage index.
  int lastIdx = static_cast<int>(GetCommonData("lastStageIdx"));
  auto stage = GetStageDataByIdx(lastIdx);
  if (!stage)
    engine::Log::Error("TableDataManager: no stage row " + std::to_string(lastIdx) +
                       " for the last open stage");
  return stage;
}

bool TableDataManager::IsOutOfStage(int chapter, int stage) const {
  auto last = GetLastStage();
  // Without a known last stage, no stage counts as out of range.
  if (!last) return false;
  // With a last stage of chapter 10, stage 20, both 10-21 and 11-1 are out, while 9-99 is not,
  // because the chapter decides first.
  return chapter > last->chapter || (chapter == last->chapter && stage > last->stage);
}

bool TableDataManager::IsHigherStage(int baseIdx, int comparedIdx) const {
  // True when the first index is the higher one: (12, 11) gives true, while (11, 12) and (11, 11)
  // give false.
  return comparedIdx < baseIdx;
}

// ---- Level-up experience -------------------------------------------------------------------

BigInteger TableDataManager::GetLevelupExp(int nowLevel) const {
  for (const auto& row : DatabaseUser::PlayerExpData::PlayerExpDataList) {
    // The experience needed to leave a level is held in the row of the level after it, so level 4
    // reads row 5.
    if (row->idx != nowLevel + 1) continue;
    BigInteger need;
    // The table holds the amount as text, so it has to be parsed, and a bad text is logged and
    // replaced by INT_MAX.
    if (BigInteger::TryParse(row->exp_need, need)) return need;
    engine::Log::Error("TableDataManager: experience row " + std::to_string(row->idx) +
                       " needs \"" + row->exp_need + "\", which is not a whole number");
    return BigInteger(INT_MAX);
  }
  // The highest level has no row after it and ends here.
  return BigInteger(INT_MAX);
}

int TableDataManager::GetUserMaxLevel() const {
  const auto& rows = DatabaseUser::PlayerExpData::PlayerExpDataList;
  if (rows.empty()) {
    engine::Log::Error("TableDataManager: the experience table is empty; no level to reach");
    return 0;
  }
  // Takes the last row's index as the highest level, so the table has to be in rising order of
  // level.
  return rows.back()->idx;
}

std::shared_ptr<DatabaseUser::PlayerExpData> TableDataManager::GetLevelupData(int level) const {
  // Reads the row of the level itself, without the step of one that GetLevelupExp makes.
  return RowLookup::Find(DatabaseUser::PlayerExpData::PlayerExpDataMap, level);
}

// ---- Card prices and caps ------------------------------------------------------------------

namespace {

std::shared_ptr<DatabaseCard::CardGradeData> CardGradeRow(int grade, int enforcement) {
  // The row key is grade * 100 + enforcement: grade 3 with enforcement 2 reads row 302. Values out
  // of range are pulled to the nearest limit, so grade 7 with enforcement 9 reads row 505.
  int key = std::clamp(grade, 1, 5) * 100 + std::clamp(enforcement, 0, 5);
  auto row = RowLookup::Find(DatabaseCard::CardGradeData::CardGradeDataMap, key);
  if (!row) engine::Log::Error("TableDataManager: no card grade row " + std::to_string(key));
  return row;
}

}  // namespace

BigInteger TableDataManager::GetCardEnforcementUpPrice(int grade, int enforcement) const {
  auto row = CardGradeRow(grade, enforcement);
  return BigInteger(row ? row->enforcement_price : kUnpayable);
}

int TableDataManager::GetCardEnforcementUpCount(int grade, int enforcement) const {
  auto row = CardGradeRow(grade, enforcement);
  return row ? row->enforcement_card_price : kUnpayable;
}

int TableDataManager::GetMaxLevel(int grade, int enforcement) const {
  auto row = CardGradeRow(grade, enforcement);
  // A missing row gives 0 and not kUnpayable, since a huge number here would lift the level cap.
  return row ? row->card_max_level : 0;
}

BigInteger TableDataManager::GetCardLevelUpPrice(int grade, int level) const {
  // The key is grade * 1000 + level: grade 2 at level 35 reads row 2035. Levels above 120 read the
  // price of level 120.
  int key = std::clamp(grade, 1, 5) * 1000 + std::clamp(level, 1, 120);
  auto row = RowLookup::Find(DatabaseCard::CardLevelData::CardLevelDataMap, key);
  if (!row) {
    engine::Log::Error("TableDataManager: no card level row " + std::to_string(key));
    return BigInteger(kUnpayable);
  }
  return BigInteger(row->levelup_currency_amount);
}

// ---- Raid reward ---------------------------------------------------------------------------

std::optional<EquipmentInfo> TableDataManager::GetRaidReward(int ranking) const {
  for (const auto& row : DatabaseStage::RaidRewardData::RaidRewardDataList) {
    // Both ends of the range count, and the first matching row wins: with ranges 1 to 1 and 2 to
    // 3, ranking 3 takes the second row.
    if (row->ranking_min <= ranking && ranking <= row->ranking_max) {
      EquipmentInfo reward;
      reward.idx = row->idx;
      reward.count = row->reward_amount;
      return reward;
    }
  }
  // A ranking outside all the ranges has no reward, which is a normal result and is not logged.
  return std::nullopt;
}
