#pragma once

#include "frame/ModalScreen.h"

class ScreenBuilder;

// A minimal quit offer for scenes that place it: showing it writes the
// preferences, its button quits. The back key's quit question is the shared
// question's ShowExit.
class Popup_Exit : public ModalScreen {
 public:
  void Build(ScreenBuilder& ui);
  void Show();
  void Ok();
  // Hides it again; nothing else.
  void Close();
};
