#include "ui/FigureLook.h"

#include "engine/sprites/Placeholder.h"

namespace {

// One choice of a feature: a permutation keeps neighbouring ids apart.
int LookChoice(uint32_t value, int count, uint32_t stride) {
  return static_cast<int>((value * stride + stride / 2) % static_cast<uint32_t>(count));
}

// Spreads a name's hash over all its bits: names that differ in their last letter only (two
// users' ids) would otherwise share the bits the nation and attribute come from.
uint32_t Spread(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

}  // namespace

FigureLook FigureLook::FromRow(Kind kind, int id, int nation, int attribute, int grade) {
  FigureLook look;
  look.kind = kind;
  look.nation = nation;
  look.attribute = attribute;
  look.grade = grade;
  uint32_t n = static_cast<uint32_t>(id < 0 ? -id : id);
  // Strides prime to the counts: headgear by id mod 7 and weapon by id mod 8
  // differ for any two ids below 56.
  look.headgear = LookChoice(n, kHeadgears, 3);
  look.weapon = LookChoice(n, kWeapons, 5);
  uint32_t mixed = engine::Placeholder::Hash(std::to_string(id));
  look.face = static_cast<int>(mixed % kFaces);
  look.hair = static_cast<int>((mixed / kFaces) % kHairs);
  look.beard = static_cast<int>((mixed / (kFaces * kHairs)) % kBeards);
  look.armour = static_cast<int>((mixed / (kFaces * kHairs * kBeards)) % kArmours);
  return look;
}

FigureLook FigureLook::FromName(const std::string& name) {
  uint32_t h = Spread(engine::Placeholder::Hash(name));
  FigureLook look = FromRow(Kind::hero, static_cast<int>(h % 100000u), 0, 0, 1);
  look.nation = static_cast<int>((h >> 17) % 4u) + 1;
  look.attribute = static_cast<int>((h >> 21) % 3u) + 1;
  return look;
}

FigureLook FigureLook::Commander() {
  FigureLook look;
  look.kind = Kind::leader;
  look.grade = 5;     // the cape of the finest grades
  look.face = 1;
  look.headgear = 6;  // plumed helmet
  look.hair = 0;
  look.beard = 1;     // moustache
  look.weapon = 1;    // sword
  look.armour = 1;    // bronze
  return look;
}

FigureLook FigureLook::Plain(int attribute) {
  FigureLook look;
  look.kind = Kind::trooper;
  look.attribute = attribute;
  look.headgear = 2;  // helmet
  look.armour = 0;
  return look;
}
