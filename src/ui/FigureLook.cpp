#include "ui/FigureLook.h"

#include "engine/sprites/Placeholder.h"

namespace {

// One choice of a feature: a permutation keeps neighbouring ids apart.
int LookChoice(uint32_t value, int count, uint32_t stride) {
  return static_cast<int>((value * stride + stride / 2) % static_cast<uint32_t>(count));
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
  uint32_t h = engine::Placeholder::Hash(name);
  FigureLook look = FromRow(Kind::hero, static_cast<int>(h % 100000u), 0, 0, 1);
  look.nation = static_cast<int>((h >> 17) % 4u) + 1;
  look.attribute = static_cast<int>((h >> 21) % 3u) + 1;
  return look;
}
