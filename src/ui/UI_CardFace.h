#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "player/CardBaseData.h"

class CardInfo;
class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// A hero card's face: the background and frame in the grade's colour, the
// portrait (the hero's picture where one exists, else a silhouette in the
// attribute's colour), the attribute gem top left, the nation badge top
// right, the level and upgrade stars above a name plate at the bottom. Its
// parts are placed by share of its own rectangle, so it scales to any size.
class UI_CardFace : public engine::Component {
 public:
  static constexpr int kMaxStars = 5;

  engine::Image* imgBackground = nullptr;
  engine::Image* imgIllust = nullptr;
  engine::Image* imgFrame = nullptr;
  engine::Image* imgAttribute = nullptr;
  engine::Image* imgNationality = nullptr;
  engine::Text* textNationality = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* goStars = nullptr;
  engine::GameObject* goLock = nullptr;

  void Build(ScreenBuilder& ui);

  // Shows a card: its look from the card record, the name and level as
  // given, stars filled up to the count (level 0 hides the level).
  void SetCard(const CardBaseData& data, const std::string& name, int level, int stars);
  // An owned card, its name from the tables; a card not yet owned is shown
  // greyed with a lock.
  void SetCardInfo(const CardInfo& info);
  // A card by its id at level 1, as a reward shows it.
  void SetCardIdx(int cardIdx);

  const CardBaseData& shown() const { return shown_; }
  int starsShown() const { return stars_; }

  // The nation's short mark in the current language (Wei, Shu, Wu, or others).
  static std::string NationMark(E_Nationality nation);

 private:
  static std::shared_ptr<const engine::Sprite> Element(const CardBaseData& data, int element);
  void SetGrey(bool grey);

  CardBaseData shown_;
  int stars_ = 0;
  std::vector<engine::Image*> starImages_;
  std::vector<engine::Image*> images_;
};
