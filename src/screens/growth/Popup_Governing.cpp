#include "screens/growth/Popup_Governing.h"

#include "ui/ScreenBuilder.h"

void Popup_Governing::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -44).Size(1000, 560).Title("");
}
