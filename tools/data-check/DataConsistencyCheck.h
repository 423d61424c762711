#pragma once

#include <set>
#include <string>
#include <vector>

// Checks the loaded data tables against each other and against what the game's code reads: every
// reference between tables resolves (skills, enemy groups, drops, item ids, texts, leaders, stats),
// every row that code looks up by key or by name exists, keys that code walks are contiguous, and
// the values code divides by or draws from are usable. It reads the row classes' maps and lists as
// the table loader left them, collects every problem it finds and changes nothing.
class DataConsistencyCheck {
 public:
  // One broken rule, located at a table, a row and a column.
  struct Problem {
    std::string table;    // "DatabaseCard/CardData"
    std::string key;      // the row key as text; empty when the problem is the table's
    std::string column;   // empty when the problem is the whole row's
    std::string message;  // what is wrong, in a few words

    // "DatabaseCard/CardData[7].skill_idx: skill 215 is not in DatabaseSkill/SkillData"
    std::string ToString() const;
  };

  // Runs every rule over the loaded tables; the problems in the order found.
  std::vector<Problem> Run();

 private:
  void Add(const std::string& table, const std::string& key, const std::string& column,
           const std::string& message);
  // Rows missing from a range of ids the game reads, one line per run of consecutive ids.
  void AddMissing(const std::string& table, const std::vector<int>& ids,
                  const std::string& message);
  // A text id a row names; 0 passes when allowZero (the column may stay empty).
  void NeedText(const std::string& table, const std::string& key, const std::string& column,
                int textId, bool allowZero = false);
  // An item id with its kind's row: currencies and others in InventoryItemData, weapons, horses,
  // treasures and books in their tables, cards (1001 up) in CardData at id - 1000.
  void NeedItem(const std::string& table, const std::string& key, const std::string& column,
                int itemId);
  void NeedStatus(const std::string& table, const std::string& key, const std::string& column,
                  int status);
  // Placeholders a text may hold: every "{n}" of each language must be among them.
  void LimitPlaceholders(const std::string& table, const std::string& key,
                         const std::string& column, int textId, const std::set<int>& allowed);

  void CheckCommonData();
  void CheckStatusData();
  void CheckStringData();
  void CheckCodeTexts();
  void CheckWholeLanguages();
  void CheckInventoryItems();
  void CheckLeaders();
  void CheckPlayerLevels();
  void CheckTiers();
  void CheckCards();
  void CheckCardGradesAndLevels();
  void CheckCardCollections();
  void CheckSkills();
  void CheckLeaderSkills();
  void CheckTraining();
  void CheckTreasures();
  void CheckEquipment();
  void CheckEquipmentLevels();
  void CheckGachaPools();
  void CheckGachaLevels();
  void CheckStamps();
  void CheckCardMerges();
  void CheckStore();
  void CheckBattlePasses();
  void CheckStages();
  void CheckChapters();
  void CheckEnemies();
  void CheckItemDrops();
  void CheckRaids();
  void CheckTierBattles();
  void CheckQuests();
  void CheckMainQuests();
  void CheckDestructionStages();
  void CheckAttributeStoneBattle();

  std::vector<Problem> problems_;
};
