#pragma once

#include <functional>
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
// Drawn small, where those labels would fall under the screen's least text
// size, it lays itself out compactly: a name plate across the card's width,
// the level as a number on a badge beside the stars.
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
  // The compact layout's level: the number of the level label's text.
  engine::Text* textLevelBadge = nullptr;
  // Told when the face turns compact or back, for what its owner lays over it.
  std::function<void(bool compact)> onCompactChanged;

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
  bool compact() const { return compact_; }
  // Whether the name plate is drawn: a face given no name has none.
  bool namePlateShown() const;

  // The nation's short mark in the current language (Wei, Shu, Wu, or others).
  static std::string NationMark(E_Nationality nation);
  // The number a level label shows ("Lv.57" and "Lv. 57" give "57"; "0" stays).
  static std::string LevelNumber(const std::string& levelText);

 private:
  // The size the face is drawn at decides its layout; checked when it is
  // shown or set and each frame, as layouts and scales above it settle.
  void OnEnable() override;
  void LateUpdate() override;
  void FitToShownSize();
  // Pixels of the face's height on screen.
  float ShownHeight() const;
  void LayFull();
  // The compact layout for a face this many pixels tall, its least text this many pixels.
  void LayCompact(float shownHeight, int minPixels);
  // The compact name's size in pixels for a plate this wide: the largest, from `largest` down to
  // `least`, at which the widest hero name of the card table fits on one line.
  static int NamePixels(float width, int largest, int least);
  static std::shared_ptr<const engine::Sprite> Element(const CardBaseData& data, int element);
  void SetGrey(bool grey);

  CardBaseData shown_;
  int stars_ = 0;
  bool compact_ = false;
  float laidHeight_ = 0;  // the shown height and least size the layout was made for
  int laidMinPixels_ = 0;
  std::string laidName_;
  engine::Transform* info_ = nullptr;
  engine::Transform* namePlate_ = nullptr;
  engine::GameObject* badge_ = nullptr;
  std::vector<engine::Image*> starImages_;
  std::vector<engine::Image*> images_;
};
