#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Vec3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One control the tutorial arrow may point at, as its owner sees it now.
struct TutorialTarget {
  engine::Vec3 position;
  bool isShowing = false;
};

// Where the quest manager's tutorial arrow finds what it points at. The
// controls belong to the frame, the screens and the battle above this folder;
// each owner installs a finder under the control's name ("trainingIcon",
// "Popup_Training.attackBtn", "Popup_Gacha.gachaBtns[1]" ...), a screen's own
// tutorial step under the screen's name, and the frame installs the arrow and
// the test for an open screen. A name nobody installed is simply absent, and
// an absent target turns the arrow off. Cleared at engine reset.
class TutorialTargets {
 public:
  using Finder = std::function<std::optional<TutorialTarget>()>;

  // An empty finder removes the name.
  static void Install(const std::string& name, Finder finder);
  static std::optional<TutorialTarget> Find(const std::string& name);
  // The control's world position when it exists; shown or hidden alike.
  static std::optional<engine::Vec3> PositionOf(const std::string& name);
  // True only for a control that exists and is showing.
  static bool IsShowing(const std::string& name);

  // A screen's own tutorial step; false when none is installed.
  static void InstallStep(const std::string& screen, std::function<void()> step);
  static bool RunStep(const std::string& screen);

  // The arrow on the navigation frame (null while there is no frame).
  static void SetArrow(std::function<engine::Transform*()> arrow);
  static engine::Transform* Arrow();
  // Whether a screen is open (the back-key stack holds an entry).
  static void SetScreenOpenTest(std::function<bool()> test);
  static bool IsScreenOpen();

  // A finder of an object that may be destroyed or absent.
  static std::optional<TutorialTarget> Of(const engine::GameObject* object);
  static std::optional<TutorialTarget> Of(const engine::Transform* transform);
};
