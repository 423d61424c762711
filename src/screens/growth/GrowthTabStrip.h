#pragma once

#include <array>
#include <functional>

class ScreenBuilder;
namespace engine {
class GameObject;
}

// The pair of tabs along the top of the equipment and treasure windows: two grey buttons with a
// gold mark under the chosen one and a badge each, bound under the names both screens use
// ("btnTabs0", "goButtonBackgrounds0", "goTabAlarms0", ...).
class GrowthTabStrip {
 public:
  using Objects = std::array<engine::GameObject*, 2>;

  // Built inside the window; the tabs' labels are the texts firstTextId and firstTextId + 1.
  static void Build(ScreenBuilder& ui, int firstTextId, const std::function<void(int)>& onTab,
                    Objects& btnTabs, Objects& goButtonBackgrounds, Objects& goTabAlarms);
};
