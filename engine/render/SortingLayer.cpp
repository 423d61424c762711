/*
 * Holds one process-wide ordered list of layer names and finds a name's position in it by linear
 * search.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{SortingLayer::kDefault};
  return layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), kDefault) == names.end())
    names.insert(names.begin(), kDefault);
  Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() {
  return Layers();
}

int SortingLayer::IndexOf(const std::string& name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // The list starts with kDefault and SetLayers restores it when absent, so this second search
  // succeeds and the index stays in range.
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), kDefault);
  return static_cast<int>(it - layers.begin());
}

}  // namespace engine
