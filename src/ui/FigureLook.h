#pragma once

#include <cstdint>
#include <string>

// What one person's figure looks like: the row's nation, attribute and grade,
// and the choices of face, headgear, hair, beard, weapon and armour colour,
// picked from the row's id so a hero keeps the same look every run. Boss,
// leader and trooper rows are told apart by their kind.
struct FigureLook {
  enum class Kind { hero, leader, trooper, boss };

  // How many choices each feature has.
  static constexpr int kFaces = 5;
  static constexpr int kHeadgears = 7;
  static constexpr int kHairs = 5;
  static constexpr int kBeards = 5;
  static constexpr int kWeapons = 8;
  static constexpr int kArmours = 6;

  Kind kind = Kind::hero;
  int nation = 0;     // E_Nationality, 0 for none
  int attribute = 0;  // E_Attribute, 0 for none
  int grade = 1;      // E_Grade
  int face = 0;       // skin tone and eye shape
  int headgear = 0;   // 0 bare head, then cap, helmet, crown, hood, band, plumed helmet
  int hair = 0;       // 0 topknot, then long, tied tail, short, grey
  int beard = 0;      // 0 none, then moustache, goatee, long beard, full beard
  int weapon = 0;     // 0 spear, then sword, glaive, fan, bow, axe, staff, twin swords
  int armour = 0;     // the armour's shade beside the nation's colour

  // The look of a row from its id; the id alone fixes every choice, and ids
  // below 56 never share their headgear and weapon pair.
  static FigureLook FromRow(Kind kind, int id, int nation, int attribute, int grade);
  // The look of a face name no row names: every choice from the name.
  static FigureLook FromName(const std::string& name);
  // The player's own default portrait: a commander in a plumed helmet and cape, of no nation.
  static FigureLook Commander();
  // A plain soldier in the attribute's light, for a face with no name at all.
  static FigureLook Plain(int attribute);

  bool operator==(const FigureLook&) const = default;
};
