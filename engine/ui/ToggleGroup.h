#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Unless
// switching off is allowed, the toggle that is on stays on when clicked.
// Toggles join it while they are active and enabled.
class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  ToggleGroup() = default;
  // A copy starts empty; the copied toggles join it as they wake.
  ToggleGroup(const ToggleGroup& other)
      : Cloneable(other), allowSwitchOff_(other.allowSwitchOff_) {}

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Toggle*> Members() const;

  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
