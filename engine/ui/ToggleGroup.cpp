/*
 * Holds handles to the registered toggles and switches them through their own setters, which call
 * back into the group to ask whether they may go off. Loops run over the list that Members builds,
 * so listeners may register or unregister toggles without disturbing the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (Toggle* member : Members())
    if (member == toggle) return;
  toggles_.push_back(toggle);
}

// Handles that have become empty are removed on the same pass.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Handle<Toggle>& h : toggles_)
    if (Toggle* t = h.get()) members.push_back(t);
  return members;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* member : Members()) {
    if (member == toggle) continue;
    if (sendCallback)
      member->SetIsOn(false);
    else
      member->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

// Active means switched on here; toggles that are not registered are not counted.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* member : Members())
    if (member->isOn()) on.push_back(member);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Without this, Toggle::Set would refuse to switch off the last toggle that is on. The earlier
  // setting is put back afterwards.
  bool allow = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* member : Members()) {
    if (sendCallback)
      member->SetIsOn(false);
    else
      member->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allow;
}

}  // namespace engine
