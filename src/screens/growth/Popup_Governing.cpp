#include "screens/growth/Popup_Governing.h"

#include "engine/GameObject.h"
#include "screens/growth/CardScreenText.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kGoverningTitle = 125301;  // "Governing"

}  // namespace

void Popup_Governing::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  // The screen holds nothing yet; its window still reads as one: a title and a way out.
  ui.Panel("Window").At(UiAlign::Center, 0, -44).Size(1000, 560)
      .Title(CardScreenText::Get(kGoverningTitle)).Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
            .Icon("icon_close", 30).OnClick([this] { OnClickClose(); });
      });
}

void Popup_Governing::OnClickClose() {
  gameObject()->SetActive(false);
}
