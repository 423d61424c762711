// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

namespace DatabaseStage {

// One stage of the stage road: its enemies and waves, the gold and experience of a kill, its drop
// groups, and its sweep and idle rewards.
class StageData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                 // stage id, consecutive over the whole game
  int chapter = 0;             // chapter number (ChapterData id)
  int stage = 0;               // number of the stage within its chapter, from 1
  int group_idx = 0;           // EnemyData group of the stage
  int normal_enemy_count = 0;  // enemies per wave
  int enemy_wave_count = 0;    // waves before the enemy camp spawns
  int boss_enemy_count = 0;    // not read by the game
  int gold_drop_min = 0;       // gold of one kill, lower bound
  int gold_drop_max = 0;       // gold of one kill, upper bound (included)
  int exp_drop = 0;            // experience of one kill
  int item_drop_idx = 0;       // ItemDrop group rolled at every kill and used by sweeps
  int first_clear_reward = 0;  // ItemDrop group rolled once on the first clear
  int sweep_count = 0;         // kills credited per unit of sweep time
  int afk_gold_amount = 0;     // gold per whole minute of absence
  int afk_exp_amount = 0;      // experience per whole minute of absence

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "StageData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "184946558";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StageData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StageData>> StageDataMap;
  static std::vector<std::shared_ptr<StageData>> StageDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StageData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StageData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
