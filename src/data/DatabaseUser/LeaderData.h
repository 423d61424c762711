#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<LeaderData>> LeaderDataMap;
  static std::vector<std::shared_ptr<LeaderData>> LeaderDataList;

  static const std::vector<Tabrel::QX::FieldBinding<LeaderData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseUser
