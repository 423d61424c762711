#pragma once

#include <string>

// What a portrait cell tells the portrait picker that owns it: the player
// tapped an unlocked portrait. The profile screen's picker implements it.
class IProfileImagePicker {
 public:
  virtual ~IProfileImagePicker() = default;
  virtual void OnClickItem(const std::string& path) = 0;
};
