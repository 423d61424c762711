#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// A player's or hero's portrait by its face name, never a blank square: a face the atlas does
// not have yet (not loaded, or no such name) shows the plain silhouette instead.
class UiPortrait {
 public:
  static constexpr const char* kFallback = "silhouette_1";
  static std::shared_ptr<const engine::Sprite> Face(const std::string& path);
};
