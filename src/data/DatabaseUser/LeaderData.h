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

namespace DatabaseUser {

// One leader figure: grade, element, its five leader skills and its pictures. The current leader of
// each of the three leader slots is the one named by the player's tier row.
class LeaderData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;         // leader id; its range gives the nation: <200, 200s, 300s, 400 and up
  int type = 0;        // not read by the game
  int grade = 0;       // E_Grade; also the number of open skill slots on the troop screen
  int name = 0;        // text id of the leader's name
  int attribute = 0;   // E_Attribute of the leader's battle card
  int skill1_idx = 0;  // LeaderSkillData id; 0 = none (the same for slots 2 to 5)
  int skill2_idx = 0;
  int skill3_idx = 0;
  int skill4_idx = 0;
  int skill5_idx = 0;
  std::string character_img_name;  // sprite of the large illustration
  // sprite of the small face, also stored as the profile image
  std::string character_small_img_name;

  static constexpr const char* kTableSet = "DatabaseUser";
  static constexpr const char* kSheetName = "LeaderData";
  static constexpr const char* spreadSheetID = "1SBJb2L1_yD69Ax70IzWyPG4t1RCIE2jTzqAVoGhbcDo";
  static constexpr const char* sheetID = "866501737";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, LeaderData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<LeaderData>> LeaderDataMap;
  static std::vector<std::shared_ptr<LeaderData>> LeaderDataList;

  static const std::vector<Tabrel::QX::FieldBinding<LeaderData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const LeaderData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseUser
