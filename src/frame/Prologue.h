#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/input/PointerEventData.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
class ScreenBuilder;
class UI_CreateNickname;

// The comic a new player sees before the first battle: 27 phases, each
// adding a panel to the current page, advanced by taps, with a skip button.
// The last phase shows a slide handle; sliding it right opens the nickname
// screen. The comic's canvas survives the load of the stage scene, which
// removes it once the stage runs.
class Prologue : public engine::Component {
 public:
  static constexpr int kPhaseCount = 27;
  static constexpr int kLastPhase = kPhaseCount - 1;
  static constexpr int kPageCount = 5;
  // The slide handle's track, in anchored x; past kHandleOpenX it opens.
  static constexpr float kHandleLeft = -189;
  static constexpr float kHandleRight = 255;
  static constexpr float kHandleOpenX = 68;
  static constexpr float kHandleY = 35;
  static constexpr float kTapInterval = 0.5f;  // seconds of game time

  void Build(ScreenBuilder& ui);

  // Starts the comic; onComplete runs once the nickname has been created.
  void SetPrologue(std::function<void()> onComplete);
  // Shows phase num (clamped to the phases).
  void SetPhase(int num, bool isSkipped = false);
  void OnClickScreen();
  void OnClickSkipBtn();
  void OnDrag(engine::PointerEventData& eventData);
  void OnEndDrag(engine::PointerEventData& eventData);
  void OnClickDragBtn() {}
  void OnBeginDrag() {}

  // The comic's scale for a screen of this width over height.
  static float ScaleForAspect(float aspect);

  engine::Image* imgBackground = nullptr;
  engine::GameObject* skipBtn = nullptr;
  engine::Transform* rtskip = nullptr;
  std::array<engine::GameObject*, kPageCount> goBig{};
  std::array<engine::GameObject*, kPhaseCount> goSmall{};
  engine::GameObject* goHand = nullptr;
  engine::GameObject* goComic = nullptr;
  UI_CreateNickname* nickPopup = nullptr;
  std::function<void()> onComplete;
  int nowNum = 0;
  bool isLoaded = false;
  float lastClickTime = -1e9f;

 protected:
  void Awake() override;

 private:
  engine::Routine IEOpenNickname();
};
