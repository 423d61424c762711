#pragma once

#include <vector>

class UserInfo;
namespace DatabaseCard {
class CardData;
}
namespace DatabaseEquipment {
class HorseLevelData;
class WeaponLevelData;
}  // namespace DatabaseEquipment
namespace DatabaseSkill {
class LeaderSkillData;
}

// The table rows behind everything the player owns that gives stats: owned cards, card and
// training stamps, weapons, horses, collections and the leader's passive skill. A stat update
// looks them up once, and the 34 formulas then walk these plain lists in the record's order
// instead of searching the tables again for every stat. The row pointers stay valid while the
// tables are not reloaded, that is for the one update.
class OwnedStatRows {
 public:
  struct Card {
    const DatabaseCard::CardData* row = nullptr;
    int level = 0;
  };
  // A filled stamp box: the stat of its ability and its rolled value.
  struct Stamp {
    int status = 0;
    float value = 0;
  };
  struct Weapon {
    const DatabaseEquipment::WeaponLevelData* row = nullptr;
    bool equipped = false;
  };
  struct Horse {
    const DatabaseEquipment::HorseLevelData* row = nullptr;
    bool equipped = false;
  };
  // A card or equipment collection the player has started, at its level.
  struct Collection {
    int buff = 0;
    float start = 0;
    float increase = 0;
    int level = 0;
  };

  std::vector<Card> cards;              // on cards with a card row, in record order
  std::vector<Stamp> cardStamps;        // boxes of the on cards whose ability row exists
  std::vector<Stamp> stamps;            // boxes of the selected training stamp tab
  std::vector<Weapon> weapons;          // on weapons at their level rows
  std::vector<Horse> horses;            // on horses at their level rows
  std::vector<Collection> collections;  // card collections first, then equipment collections
  // The current troop leader's buff-passive skill, or null.
  const DatabaseSkill::LeaderSkillData* leaderPassive = nullptr;
  int leaderPassiveLevel = 0;  // entry 4 of the record's leader-skill levels

  // Looks up every owned source in the tables. A row that the record names and the tables lack
  // is logged and left out (a card stamp whose ability row is missing is left out silently).
  void Collect(UserInfo& record);
  void Clear();

  // The first level row of that rank and level in file order, or null; indexed once per table
  // load.
  static const DatabaseEquipment::WeaponLevelData* WeaponLevel(int rank, int level);
  static const DatabaseEquipment::HorseLevelData* HorseLevel(int rank, int level);
  // The highest rank of the level tables; 0 when empty.
  static int WeaponRankCount();
  static int HorseRankCount();
};
