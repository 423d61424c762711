#pragma once

#include <memory>
#include <string>

#include "data/E_Grade.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// A reward box of a level ladder: an item's icon on the card background of
// its grade with the level that pays it, marked received, the next target
// (glowing in the grade's colour) or not yet; or, for a compound, a box
// that shows only its inner text. No screen of the game fills one yet.
class UI_CompoundRewardBox : public engine::Component {
 public:
  static constexpr int kLevelText = 40104;

  engine::Transform* rt = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgBox = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textGrade = nullptr;
  engine::Text* textInner = nullptr;
  engine::GameObject* goCheck = nullptr;
  engine::Image* imgTarget = nullptr;
  engine::GameObject* goOff = nullptr;
  // The animator's last trigger ("SetCheck", "SetTarget{grade}", "SetOff").
  std::string ani;
  int compoundIdx = 0;

  void Build(ScreenBuilder& ui);

  void SetEquip(int level, bool isReceived, bool isTarget, E_Grade grade,
                std::shared_ptr<const engine::Sprite> icon, const std::string& infoText);
  void SetCompound(int idx);

 private:
  void SetTrigger(const std::string& trigger, E_Grade grade);
};
