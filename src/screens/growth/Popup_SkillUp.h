#pragma once

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_MiddleCard;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A skill acquisition and level-up panel: a card with its old and new
// skill side by side. Nothing in the game opens it and it only closes; it
// is reached through the screen list (`--open Popup_SkillUp`).
class Popup_SkillUp : public ModalScreen {
 public:
  engine::GameObject* goSkillAcquisition = nullptr;
  UI_MiddleCard* middleCard = nullptr;
  engine::Text* textCount = nullptr;
  engine::GameObject* goSkillLevelUp = nullptr;
  engine::Image* skillIconLeft = nullptr;
  engine::Image* skillIconRight = nullptr;
  engine::Text* textNameLeft = nullptr;
  engine::Text* textNameRight = nullptr;
  engine::Text* textDescriptionLeft = nullptr;
  engine::Text* textDescriptionRight = nullptr;
  engine::GameObject* goLevelLeft = nullptr;
  engine::GameObject* goLevelRight = nullptr;
  engine::GameObject* goMaxLevelLeft = nullptr;
  engine::GameObject* goMaxLevelRight = nullptr;

  void Build(ScreenBuilder& ui);
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }
};
