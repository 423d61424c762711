#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/E_Leader.h"
#include "core/E_Status.h"
#include "core/Singleton.h"
#include "engine/Random.h"
#include "data/E_EnemyRank.h"
#include "data/E_Grade.h"
#include "data/E_InventoryItem.h"
#include "data/E_Language.h"
#include "data/EquipmentInfo.h"
#include "data/StampBoxInfo.h"

class InventoryItemInfo;
namespace Database {
class InventoryItemData;
class StatusData;
}  // namespace Database
namespace DatabaseCard {
class CardData;
}
namespace DatabaseEquipment {
class HorseLevelData;
class WeaponLevelData;
}  // namespace DatabaseEquipment
namespace DatabaseSkill {
class LeaderSkillData;
class SkillData;
}  // namespace DatabaseSkill
namespace DatabaseStage {
class ChapterData;
class EnemyData;
class StageData;
}  // namespace DatabaseStage
namespace DatabaseUser {
class LeaderData;
class PlayerExpData;
}  // namespace DatabaseUser

// The game's one entry point to its data tables. Its scene object loads all 53 tables when it
// is created and then answers for rows, localised texts, common values, weighted draws, skill
// tooltips, stage navigation, experience and prices. Code elsewhere also reads the row classes'
// maps and lists directly.
//
// Nothing here crashes on missing data: a row that a look-up needs and does not find is logged
// as an error and gives a neutral answer (null, 0, the empty text, or a price nobody can pay),
// and a draw with nothing to draw from gives an error result instead of looping.
class TableDataManager : public Singleton<TableDataManager> {
 public:
  // Text ids that were looked up, ascending and without duplicates (a development aid).
  class AATemp {
   public:
    std::vector<int> aa;
    void Add(int id);
  };

  // Language of every localised text; chosen when the manager is created.
  E_Language languageType = E_Language::NONE;
  AATemp aaTemp;

  // Loads every table not yet loaded (every table with forceReload), in the fixed order, each
  // table-set file read and parsed once for the pass. A table that fails is recorded in
  // Tabrel::QX::TableLoadErrors (a missing table-set file too) and the others still load. True
  // when every table is loaded; otherwise firstError, when given, gets the first failure of
  // this pass.
  static bool LoadAllTables(bool forceReload = false, std::string* firstError = nullptr);
  // The local preference "UserLanguage", or the device's language when it is 0 or unset.
  static E_Language ChooseLanguage();

  // Row look-ups. By key: null when the key has no row. By search: the first row in file order.
  std::shared_ptr<DatabaseCard::CardData> GetCard(int cardIdx) const;
  std::shared_ptr<DatabaseStage::StageData> GetStageDataByIdx(int stageIdx) const;
  std::shared_ptr<Database::InventoryItemData> GetInventoryItemDataByIdx(int itemIdx) const;
  std::shared_ptr<DatabaseSkill::SkillData> GetSkillData(int skillIdx) const;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> GetLeaderSkillData(int leaderSkillIdx) const;
  std::shared_ptr<Database::StatusData> GetStatusData(E_Status status) const;
  std::shared_ptr<DatabaseStage::StageData> GetStageData(int chapter, int stage) const;
  std::shared_ptr<DatabaseStage::ChapterData> GetChapter(int chapter) const;
  std::shared_ptr<DatabaseEquipment::WeaponLevelData> GetWeaponLevelData(int rank, int level) const;
  std::shared_ptr<DatabaseEquipment::HorseLevelData> GetHorseLevelData(int rank, int level) const;
  // The skill of a card; null (with an error) when the card has no row.
  std::shared_ptr<DatabaseSkill::SkillData> GetSkillDataWithCardIdx(int cardIdx) const;
  // The leader row of a slot at the player's current tier; null for a value that is no slot,
  // and null with an error when the tier row or the leader row is missing.
  std::shared_ptr<DatabaseUser::LeaderData> GetNowLeaderData(E_Leader leader) const;
  std::shared_ptr<DatabaseUser::LeaderData> GetNowLeaderDataInTroop() const;
  int CardCount() const;
  // The highest rank of the level tables; 0 when empty.
  int GetWeaponRankCount() const;
  int GetHorseRankCount() const;

  // Development aids: the used-text-id record as "aaTemp.json" in the built-in resources
  // folder, and the text of a built-in resource.
  bool SetSaveAA();
  void LoadAA();
  std::string GetResourceFileString(const std::string& path) const;

  // Localised text in the current language, line breaks written as backslash-n turned into
  // line breaks; the empty text for id 0 and (with an error) for an id without a row. The forms
  // with values fill "{0}", "{1}", "{2}" in one pass.
  std::string GetLocalString(int textIdx);
  std::string GetLocalString(int textIdx, const std::string& value0);
  std::string GetLocalString(int textIdx, const std::string& value0, const std::string& value1);
  std::string GetLocalString(int textIdx, const std::string& value0, const std::string& value1,
                             const std::string& value2);
  // The common value of the first row whose key matches ignoring case; 0 (with an error) when
  // no row has it.
  float GetCommonData(const std::string& key) const;
  // The common value of the row with this id; 0 (with an error) when there is none.
  float GetCommonData(int rowIdx) const;
  // The same lookups for code that runs without a manager (the record's rules); a missing
  // value is logged and reads 0.
  static float CommonValue(const std::string& key);
  static float CommonValue(int rowIdx);
  // The attribute-stone battle value of exactly this key, or 0.
  float GetAttributeStoneBattleData(const std::string& key) const;
  std::string GetGradeString(E_Grade grade);
  // The grade of a tier (tier / 6 + 1); -1 means the player's current tier.
  E_Grade GetTierGrade(int tier) const;
  // The name of an item or card; the empty text (with an error) when its row is missing.
  std::string GetInventoryName(E_InventoryItem item);

  // Weighted draws from the gacha tables of a level, with each table's fallback when nothing
  // can be drawn (card 0, weapon W1, horse H1, treasure B8).
  int GetGachaCard(int level) const;
  E_InventoryItem GetGachaWeapon(int level) const;
  E_InventoryItem GetGachaHorse(int level) const;
  E_InventoryItem GetGachaTresure() const;
  // A new stamp of the group: grade by weight, ability uniformly, value in steps of the
  // ability's unit. Empty (with an error) when the group has no ability or the data cannot
  // give a value.
  std::optional<StampBoxInfo> GetRandomStamp(int stampGroup) const;
  // Card rows drawn uniformly; null (with an error) when no card qualifies.
  std::shared_ptr<DatabaseCard::CardData> GetRandomCardData() const;
  std::shared_ptr<DatabaseCard::CardData> GetRandomCardDataByGrade(E_Grade grade) const;
  std::shared_ptr<DatabaseCard::CardData> GetRandomCardDataByGrade(E_Grade grade,
                                                                   E_Grade otherGrade) const;
  // For the random-card items 1001 to 1005: a card of grade id - 1000; else null.
  std::shared_ptr<DatabaseCard::CardData> GetRandomCardByIii(const InventoryItemInfo& item) const;
  std::shared_ptr<DatabaseStage::EnemyData> GetEnemyCardByGroupIdx(int group,
                                                                   E_EnemyRank rank) const;
  // The same draw from a given source (a battle's own).
  std::shared_ptr<DatabaseStage::EnemyData> GetEnemyCardByGroupIdx(
      int group, E_EnemyRank rank, engine::Random::Source& random) const;

  // Skill tooltips: the tooltip text with the skill's values at a level put in.
  std::string GetSkillString(const DatabaseSkill::SkillData& skill, int level);
  std::string GetSkillString(const DatabaseSkill::LeaderSkillData& skill, int level);
  // Fills placeholders 1 to 28 in one pass; those without a rule stay as written.
  std::string Replace(const std::string& text, const DatabaseSkill::SkillData& skill, int level);
  std::string Replace(const std::string& text, const DatabaseSkill::LeaderSkillData& skill,
                      int level);
  // Fills every exact occurrence of the one placeholder {number}.
  std::string ReplaceNum(const std::string& text, int number, const DatabaseSkill::SkillData& skill,
                         int level);
  std::string ReplaceNum(const std::string& text, int number,
                         const DatabaseSkill::LeaderSkillData& skill, int level);

  // Stage navigation: the next stage within the chapter, else stage 1 of the next chapter.
  std::shared_ptr<DatabaseStage::StageData> GetNextStage(int stageIdx) const;
  std::shared_ptr<DatabaseStage::StageData> GetNextStageByNumber(int chapter, int stage) const;
  // True when stage id + 1 belongs to another chapter. The table's last stage has no next
  // stage; it counts as the last of its chapter (with an error, as no caller should ask).
  bool IsLastStageOfChapter(int stageIdx) const;
  // The stage of the common value "lastStageIdx"; null (with an error) when it has no row.
  std::shared_ptr<DatabaseStage::StageData> GetLastStage() const;
  bool IsOutOfStage(int chapter, int stage) const;
  bool IsHigherStage(int baseIdx, int comparedIdx) const;

  // Experience needed to leave a level; 2147483647 at the top level.
  BigInteger GetLevelupExp(int nowLevel) const;
  // The level of the last experience row; 0 (with an error) for an empty table.
  int GetUserMaxLevel() const;
  std::shared_ptr<DatabaseUser::PlayerExpData> GetLevelupData(int level) const;

  // Card growth by grade (clamped to 1..5), enforcement (0..5) and level (1..120). A missing
  // price row gives 2147483647, a price nobody can pay, and a missing cap 0.
  BigInteger GetCardEnforcementUpPrice(int grade, int enforcement) const;
  int GetCardEnforcementUpCount(int grade, int enforcement) const;
  int GetMaxLevel(int grade, int enforcement) const;
  BigInteger GetCardLevelUpPrice(int grade, int level) const;

  // The reward band holding a world ranking, as an item id and count; empty in a gap.
  std::optional<EquipmentInfo> GetRaidReward(int ranking) const;

 protected:
  void Awake() override;
  // Run at the first look-up, which may come before Awake: a scene's labels are read as it is
  // built, while its managers wait to wake.
  void Initialize() override;

 private:
  // Loads the tables not yet loaded and chooses the language.
  void LoadTablesAndLanguage();

  bool tablesComplete_ = false;
  std::string tablesError_;
  std::string PlaceholderValue(int number, const DatabaseSkill::SkillData& skill, int level,
                               bool& known);
  std::string PlaceholderValue(int number, const DatabaseSkill::LeaderSkillData& skill, int level,
                               bool& known);
  std::string StatusName(int statusIdx);
};
