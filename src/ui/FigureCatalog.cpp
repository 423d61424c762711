/*
 * Turns a portrait's name into the look the painter draws. ForFace strips the small picture's
 * suffix, then walks the loaded tables in a fixed order: heroes, leaders, raid bosses, stage
 * enemies, tier-battle enemies. The first row whose picture column matches gives its id, nation,
 * attribute and grade to FigureLook::FromRow. If no row matches, the look comes from the name.
 */
#include "ui/FigureCatalog.h"

#include <algorithm>

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseUser/LeaderData.h"

namespace {

using FigureKind = FigureLook::Kind;

// The large picture's name of a small picture's ("char_3_1_s" -> "char_3_1").
std::string LargeName(const std::string& name) {
  const std::string suffix = "_s";
  // The strict size test leaves a name that is only "_s" whole, so stripping never yields an empty
  // name.
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

bool Names(const std::string& column, const std::string& name) {
  // Columns may hold either size's name, so both forms are compared; an empty column matches
  // nothing, not even an empty name.
  return !column.empty() && (column == name || LargeName(column) == name);
}

FigureKind EnemyKind(const std::string& name) {
  return name.find("boss") != std::string::npos ? FigureKind::boss : FigureKind::trooper;
}

// Leaders of the first, second and third hundred lead these nations.
int LeaderNation(int idx) {
  switch (idx / 100) {
    case 1:
      return 2;
    case 2:
      return 1;
    default:
      return 3;
  }
}

// Headband, cap, helmet, plumed helmet, crown: from the first grade up.
int LeaderHeadgear(int grade) {
  static constexpr int kByGrade[] = {5, 1, 2, 6, 3};
  // Grades outside 1 to 5 take the nearest end: grade 4 reads index 3, the plumed helmet (6), and
  // so does no other grade.
  return kByGrade[std::clamp(grade, 1, 5) - 1];
}

}  // namespace

FigureLook FigureCatalog::ForFace(const std::string& face) {
  const std::string name = LargeName(face);
  if (name == LargeName(kCommanderFace)) return FigureLook::Commander();
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    if (Names(row->character_img_name, name) || Names(row->character_small_img_name, name))
      return FigureLook::FromRow(FigureKind::hero, row->idx, row->nationality, row->attribute, row->grade);
  // A leader keeps one face through its grades; each grade wears finer headgear.
  for (const auto& row : DatabaseUser::LeaderData::LeaderDataList)
    if (Names(row->character_img_name, name) || Names(row->character_small_img_name, name)) {
      // The id is built from the hundred, not the row: idx 203 gives 60 + 2 = 62, as does 204, so
      // both get the same face, hair and weapon.
      FigureLook look = FigureLook::FromRow(FigureKind::leader, 60 + row->idx / 100, LeaderNation(row->idx),
                                            row->attribute, row->grade);
      look.headgear = LeaderHeadgear(row->grade);
      return look;
    }
  for (const auto& row : DatabaseStage::RaidData::RaidDataList)
    if (Names(row->character_img_name, name))
      return FigureLook::FromRow(FigureKind::boss, row->idx, 4, row->attribute, 6);
  for (const auto& row : DatabaseStage::EnemyData::EnemyDataList)
    for (const std::string* column :
         {&row->character_img1_name, &row->character_img2_name, &row->character_img3_name})
      if (Names(*column, name))
        return FigureLook::FromRow(EnemyKind(name), row->idx, row->nationality, row->attribute,
                                   row->grade);
  for (const auto& row : DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList)
    for (const std::string* column :
         {&row->character_img1_name, &row->character_img2_name, &row->character_img3_name})
      if (Names(*column, name))
        return FigureLook::FromRow(EnemyKind(name), row->idx, row->nationality, row->attribute,
                                   row->grade);
  // Uses the stripped name, so a portrait's small and large pictures hash to the same look.
  FigureLook look = FigureLook::FromName(name);
  if (name.find("boss") != std::string::npos) look.kind = FigureKind::boss;
  return look;
}
