#pragma once

#include <string>

#include "engine/Component.h"

class IProfileImagePicker;
class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// One portrait of the portrait picker: the face, a dark cover while it is
// locked, and the selected or unselected mark. A locked cell refuses taps
// with a toast; an unlocked one hands its portrait to the picker, which
// marks the chosen cell. A locked cell's mark is cleared when another
// portrait is chosen, so only one cell ever reads as chosen.
class UI_ProfileImageBox : public engine::Component {
 public:
  static constexpr int kLockedText = 90024;

  IProfileImagePicker* popup = nullptr;
  engine::Transform* rt = nullptr;
  engine::Image* imgIllust = nullptr;
  engine::GameObject* goNoneSelected = nullptr;
  engine::GameObject* goSelected = nullptr;
  engine::GameObject* goBlack = nullptr;
  std::string path;
  bool isOn = false;
  bool isSelected = false;

  void Build(ScreenBuilder& ui);

  void Set(const std::string& imageName, bool unlocked, bool selected, IProfileImagePicker* picker);
  void Select(bool selected);
  void OnClick();

 private:
  void ShowMark(bool selected);
};
