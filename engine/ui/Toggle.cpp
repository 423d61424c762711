/*
 * Keeps an on/off value in step with a graphic and an optional group. Clicks and both public
 * setters end in Set, which asks the group whether the change is allowed, stores it, has the group
 * turn the others off, updates the graphic and calls the listeners last. Group membership follows
 * OnEnable and OnDisable.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// onValueChanged is not copied, so the copy has no listeners. The references remembered here are
// resolved against the copy's own object in Awake.
Toggle::Toggle(const Toggle& other)
    : Cloneable(other), isOn_(other.isOn_), graphic_(other.graphic_), group_(other.group_) {
  graphic_.RememberFrom(other.gameObject());
  group_.RememberFrom(other.gameObject());
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_.Set(graphic);
  UpdateGraphic();
}

// The old group must be left before group_ changes, as group() is what finds it. While the toggle
// is inactive only the reference is stored, and OnEnable registers it later.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = this->group()) old->UnregisterToggle(this);
  group_.Set(group);
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
  Selectable::Awake();
  graphic_.ResolveIn(*gameObject());
  group_.ResolveIn(*gameObject());
  UpdateGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

bool Toggle::InActiveGroup() const {
  ToggleGroup* g = group();
  return g && g->isActiveAndEnabled() && isActiveAndEnabled();
}

void Toggle::Set(bool on, bool sendCallback) {
  if (on == isOn_) return;
  if (!on && InActiveGroup() && !group()->allowSwitchOff()) {
    // The group keeps one toggle on: the last one on stays on.
    std::vector<Toggle*> active = group()->ActiveToggles();
    if (active.size() == 1 && active[0] == this) return;
  }
  // The value must be stored before the group is told. With A on and B turning on, A then finds
  // two toggles on and may switch off; otherwise A would count as the last one and stay on.
  isOn_ = on;
  if (on && InActiveGroup()) group()->NotifyToggleOn(this, sendCallback);
  UpdateGraphic();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

}  // namespace engine
