#pragma once

#include <cstdint>
#include <string>

#include "data/E_Grade.h"
#include "player/E_Attribute.h"
#include "player/E_Card.h"
#include "player/E_Nationality.h"

class CardInfo;
class LeaderInfo;
namespace DatabaseCard {
class CardData;
}
namespace DatabaseStage {
class EnemyData;
class RaidData;
class TierBattleEnemyData;
}  // namespace DatabaseStage
namespace DatabaseUser {
class LeaderData;
}

// Who a card on the battlefield is: its role, source row, grade, nation, element and picture,
// built from the leader, card, enemy, raid or tier-battle row it stands for.
class CardBaseData {
 public:
  E_Card cardType = E_Card::none;
  int idx = 0;
  E_Grade grade = E_Grade::none;
  E_Nationality nationality = E_Nationality::none;
  E_Attribute attribute = E_Attribute::none;
  std::string character_img_name;

  // Empty: the special battles' card objects fill the fields themselves.
  CardBaseData() = default;
  explicit CardBaseData(const LeaderInfo& leader);
  explicit CardBaseData(const DatabaseUser::LeaderData& row);
  explicit CardBaseData(const DatabaseStage::RaidData& row);
  // An owned card, described by its card row; a card without a row keeps only its id (with an
  // error logged).
  explicit CardBaseData(const CardInfo& card);
  explicit CardBaseData(const DatabaseCard::CardData& row);
  // Enemies draw one of their up to three pictures from the shared random source...
  explicit CardBaseData(const DatabaseStage::EnemyData& row);
  explicit CardBaseData(const DatabaseStage::TierBattleEnemyData& row);
  // ...or take the draw of the caller's own stream (a battle's cosmetic one).
  CardBaseData(const DatabaseStage::EnemyData& row, uint32_t pictureDraw);
  CardBaseData(const DatabaseStage::TierBattleEnemyData& row, uint32_t pictureDraw);

  bool isBoss() const;

  // The nation of a leader by its id range: below 200 chok, 200s we, 300s oh, 400 and up etc.
  static E_Nationality LeaderNationality(int leaderIdx);
  // One of up to three pictures, uniformly; a blank second or third name is no choice.
  static std::string PickEnemyPicture(const std::string& img1, const std::string& img2,
                                      const std::string& img3);
  // The same choice made by a given draw.
  static std::string PickEnemyPicture(const std::string& img1, const std::string& img2,
                                      const std::string& img3, uint32_t draw);
};
