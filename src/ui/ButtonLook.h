#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vec2.h"

namespace engine {
class Graphic;
class Image;
class Selectable;
}  // namespace engine

// How a styled button shows its state: held down, its body takes the
// pressed picture and its face (label, icon) moves down by the press depth;
// while it cannot be pressed, the whole button is drawn grey. It looks again
// only when the control says its state may have moved, or while it is held.
class ButtonLook : public engine::Cloneable<ButtonLook> {
 public:
  static constexpr float kDisabledDim = 0.7f;

  ButtonLook() = default;
  ButtonLook(std::string normalSprite, std::string pressedSprite)
      : normalSprite_(std::move(normalSprite)), pressedSprite_(std::move(pressedSprite)) {}

  bool pressedShown() const { return pressed_; }
  bool greyShown() const { return grey_; }
  // Shows the current state now.
  void Refresh();

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override { seen_ = false; }
  void LateUpdate() override;

 private:
  void ShowPressed(bool pressed);
  void ShowGrey(bool grey);

  struct Dimmed {
    engine::Handle<engine::Graphic> graphic;
    engine::Color original;
    engine::Color dim;
  };

  std::string normalSprite_;
  std::string pressedSprite_;
  bool pressed_ = false;
  bool grey_ = false;
  std::vector<Dimmed> dimmed_;
  engine::Handle<engine::Selectable> control_;
  bool seen_ = false;  // the control's state at lookChanges_ is shown
  uint64_t lookChanges_ = 0;
};
