#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A menu button of the top bar: an icon over its name, a locked look while
// its feature is closed, and a red badge when something waits inside.
class UI_NaviIcon : public engine::Component {
 public:
  engine::GameObject* goButton = nullptr;
  engine::GameObject* goLocked = nullptr;
  engine::GameObject* goAlarm = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* textName = nullptr;

  void Build(ScreenBuilder& ui);
  // The icon's look and what a press does.
  void Set(const std::string& label, const std::string& uiSpriteName, std::function<void()> onClick);

  void SetAlarm(bool isOn);
  void SetAvailable(bool isOn);
  bool alarmOn() const;
  bool available() const;

 private:
  std::function<void()> onClick_;
};
