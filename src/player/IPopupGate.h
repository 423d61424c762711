#pragma once

// Whether a menu may open a screen now, as the input manager's gate says (it implements it).
class IPopupGate {
 public:
  virtual ~IPopupGate() = default;
  virtual bool canOpenPopup() const = 0;
};
