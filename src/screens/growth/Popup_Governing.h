#pragma once

#include "engine/Component.h"

class ScreenBuilder;

// The governing screen's place: the frame keeps a navigation mode and a top
// bar layout for it, but the screen itself holds nothing yet and no menu
// opens it. Built hidden, a titled window over a dim layer that only closes.
class Popup_Governing : public engine::Component {
 public:
  void Build(ScreenBuilder& ui);
  void OnClickClose();
};
