#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it while interactable. Its graphic (the
// check mark) is drawn only while it is on. In a toggle group, turning it on
// turns the others off.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  bool isOn() const { return isOn_; }
  // Calls the onValueChanged listeners when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  UiEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool sendCallback);
  bool InActiveGroup() const;
  void UpdateGraphic();

  bool isOn_ = false;
  SubtreeRef<Graphic> graphic_;
  SubtreeRef<ToggleGroup> group_;
};

}  // namespace engine
