/*
 * Reduces leaders, followers, raid bosses and enemies to the same handful of fields, so a battle
 * can treat them alike. Each constructor copies from its own source row and casts the stored
 * integers straight to enums, with no range check. The role is fixed by the constructor, except
 * for enemies, whose rank decides it. Enemy pictures go through one filtered list of names, from
 * which either the shared random source or a number given by the caller picks.
 */
#include "player/CardBaseData.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/CardInfo.h"
#include "player/LeaderInfo.h"
#include "player/RecordTables.h"

namespace {

// An empty name counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
  // The character is taken as unsigned char because isspace is undefined for negative values,
  // which bytes above 127 can have as plain char.
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// The pictures an enemy may show. Rows fill the second name before the third; a row that
// leaves the second blank still never gets a blank picture.
std::vector<const std::string*> EnemyPictures(const std::string& img1, const std::string& img2,
                                              const std::string& img3) {
  // The first name goes in even when blank, so the list is never empty and the modulo in
  // PickEnemyPicture never divides by zero. The pointers refer to the caller's strings and must
  // not outlive them.
  std::vector<const std::string*> names = {&img1};
  if (!IsBlank(img2)) names.push_back(&img2);
  if (!IsBlank(img3)) names.push_back(&img3);
  return names;
}

}  // namespace

CardBaseData::CardBaseData(const LeaderInfo& leader) : cardType(E_Card::myLeader) {
  // Without a leader row, idx stays 0 and grade stays none, while the remaining fields are still
  // asked of the leader itself.
  if (auto row = leader.data()) {
    idx = row->idx;
    grade = static_cast<E_Grade>(row->grade);
  }
  nationality = leader.nationality();
  attribute = leader.attribute();
  character_img_name = leader.imgName();
}

CardBaseData::CardBaseData(const DatabaseUser::LeaderData& row)
    : cardType(E_Card::myLeader),
      idx(row.idx),
      grade(static_cast<E_Grade>(row.grade)),
      nationality(LeaderNationality(row.idx)),
      attribute(static_cast<E_Attribute>(row.attribute)),
      character_img_name(row.character_img_name) {}

CardBaseData::CardBaseData(const DatabaseStage::RaidData& row)
    : cardType(E_Card::bossEnemy),
      idx(row.idx),
      grade(E_Grade::boss),
      nationality(E_Nationality::etc),
      attribute(static_cast<E_Attribute>(row.attribute)),
      character_img_name(row.character_img_name) {}

CardBaseData::CardBaseData(const CardInfo& card) : cardType(E_Card::myFollower), idx(card.idx) {
  // The id is already set by the initializer list, so the early return below leaves a card with
  // its id and role and the header's defaults elsewhere.
  auto row = RecordTables::Card(card.idx);
  if (!row) {
    engine::Log::Error("CardBaseData: no card row " + std::to_string(card.idx));
    return;
  }
  grade = static_cast<E_Grade>(row->grade);
  nationality = static_cast<E_Nationality>(row->nationality);
  attribute = static_cast<E_Attribute>(row->attribute);
  character_img_name = row->character_img_name;
}

CardBaseData::CardBaseData(const DatabaseCard::CardData& row)
    : cardType(E_Card::myFollower),
      idx(row.idx),
      grade(static_cast<E_Grade>(row.grade)),
      nationality(static_cast<E_Nationality>(row.nationality)),
      attribute(static_cast<E_Attribute>(row.attribute)),
      character_img_name(row.character_img_name) {}

// Delegates with draw 0, which picks the first picture without using the shared random source,
// then replaces that picture with a random one.
CardBaseData::CardBaseData(const DatabaseStage::EnemyData& row) : CardBaseData(row, 0u) {
  character_img_name =
      PickEnemyPicture(row.character_img1_name, row.character_img2_name, row.character_img3_name);
}

CardBaseData::CardBaseData(const DatabaseStage::TierBattleEnemyData& row)
    : CardBaseData(row, 0u) {
  character_img_name =
      PickEnemyPicture(row.character_img1_name, row.character_img2_name, row.character_img3_name);
}

// Rank 1 is an ordinary enemy and any other rank a boss. Role and grade test the same rank, so
// they must change together.
CardBaseData::CardBaseData(const DatabaseStage::EnemyData& row, uint32_t pictureDraw)
    : cardType(row.rank == 1 ? E_Card::normalEnemy : E_Card::bossEnemy),
      idx(row.idx),
      grade(row.rank == 1 ? E_Grade::enemy : E_Grade::boss),
      nationality(static_cast<E_Nationality>(row.nationality)),
      attribute(static_cast<E_Attribute>(row.attribute)),
      character_img_name(PickEnemyPicture(row.character_img1_name, row.character_img2_name,
                                          row.character_img3_name, pictureDraw)) {}

CardBaseData::CardBaseData(const DatabaseStage::TierBattleEnemyData& row, uint32_t pictureDraw)
    : cardType(row.rank == 1 ? E_Card::tierEnemy : E_Card::tierBoss),
      idx(row.idx),
      grade(row.rank == 1 ? E_Grade::enemy : E_Grade::boss),
      nationality(static_cast<E_Nationality>(row.nationality)),
      attribute(static_cast<E_Attribute>(row.attribute)),
      character_img_name(PickEnemyPicture(row.character_img1_name, row.character_img2_name,
                                          row.character_img3_name, pictureDraw)) {}

// The player's own leader counts as a boss as well. Raid rows are built as bossEnemy, so they are
// covered here too.
bool CardBaseData::isBoss() const {
  return cardType == E_Card::myLeader || cardType == E_Card::bossEnemy ||
         cardType == E_Card::raidBoss || cardType == E_Card::tierBoss;
}

E_Nationality CardBaseData::LeaderNationality(int leaderIdx) {
  // The limits are tested in rising order, so each test needs only its upper bound: 250 fails the
  // first and passes the second, giving we.
  if (leaderIdx < 200) return E_Nationality::chok;
  if (leaderIdx < 300) return E_Nationality::we;
  if (leaderIdx < 400) return E_Nationality::oh;
  return E_Nationality::etc;
}

std::string CardBaseData::PickEnemyPicture(const std::string& img1, const std::string& img2,
                                           const std::string& img3) {
  const auto names = EnemyPictures(img1, img2, img3);
  // The result is used directly as an index, so the upper bound has to be exclusive: three names
  // need 0 to 2.
  int k = engine::Random::Range(0, static_cast<int>(names.size()));
  return *names[k];
}

std::string CardBaseData::PickEnemyPicture(const std::string& img1, const std::string& img2,
                                           const std::string& img3, uint32_t draw) {
  const auto names = EnemyPictures(img1, img2, img3);
  // Draw 7 over three names gives index 1, the second picture. If the second name is blank, two
  // names remain and index 1 is the third picture.
  return *names[draw % names.size()];
}
