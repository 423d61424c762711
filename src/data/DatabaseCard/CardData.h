#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseCard {

// One hero card: grade, element, nation, its own skill, the hold bonus every owned card gives, and
// its pictures. Its item id is 1000 + idx.
class CardData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // card id
  int name_string_idx = 0;
  int skill_idx = 0;          // SkillData id of the card's own skill
  int nationality = 0;        // E_Nationality
  int attribute = 0;          // E_Attribute (1 red, 2 blue, 3 green); also picks the level-up stone
  int grade = 0;              // E_Grade, 1 normal to 5 ultraRare
  int status_idx = 0;         // E_Status of the hold bonus
  float own_value_start = 0;  // hold bonus at card level 1
  float own_value_levelup = 0;           // hold bonus added for each level above 1
  std::string character_img_name;        // sprite of the large illustration
  std::string character_small_img_name;  // sprite of the small picture
  int stamp_group_idx = 0;               // stamp group the card's stamps are drawn from

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CardData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardData>> CardDataMap;
  static std::vector<std::shared_ptr<CardData>> CardDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseCard
