#pragma once

#include <string>
#include <vector>

namespace engine {

// The named drawing layers of world sprites, bottom first. "Default" always
// exists; a sprite on an unknown layer draws on "Default".
class SortingLayer {
 public:
  static constexpr const char* kDefault = "Default";

  // Replaces the layers; "Default" is put first when the list lacks it.
  static void SetLayers(std::vector<std::string> names);
  static const std::vector<std::string>& layers();
  // Position of the layer from the bottom; that of "Default" when unknown.
  static int IndexOf(const std::string& name);
};

}  // namespace engine
