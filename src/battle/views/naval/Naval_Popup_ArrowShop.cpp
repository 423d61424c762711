/*
 * Draws a shaded window with three arrow cells whose buy buttons cannot be pressed. Build makes
 * the whole tree in one pass and keeps no pointer to it, so this component has no state to
 * refresh, and the lobby shows or hides it through the object around it.
 */
#include "battle/views/naval/Naval_Popup_ArrowShop.h"

#include <string>

#include "battle/views/naval/NavalArt.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kNotForSale = 125302;  // "Coming soon"

}  // namespace

void Naval_Popup_ArrowShop::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    ui.Shade("Shade");
    ui.Panel("Window").At(UiAlign::Center).Size(620, 360).Title(FrameText::Get(125087))
        .Children([&] {
      ui.Row("Items").At(UiAlign::Center, 0, -10).Size(560, 170).Spacing(20).Children([&] {
        for (int k = 0; k < 3; ++k) {
          // The cell index sets both the picture and the amount: cells 0, 1 and 2 read x100, x200
          // and x300, and only cell 2 asks for the other arrow.
          ui.Panel("Item" + std::to_string(k)).Size(170, 170).Children([&] {
            ui.Image("Arrow").At(UiAlign::Center, 0, 24).Size(120, 30)
                .Sprite(NavalArt::Arrow(k == 2));
            ui.Label("Count", "x" + std::to_string(100 * (k + 1))).At(UiAlign::Center, 0, -20)
                .Size(150, 30);
            // No table prices arrows yet: the button says so instead of showing a price.
            ui.Button("Buy", FrameText::Get(kNotForSale), ScreenBuilder::ButtonStyle::Grey)
                .At(UiAlign::Bottom, 0, 10).Size(150, 44).NoWrap()
                .BestFit(12, Palette::kSmallSize).Interactable(false);
          });
        }
      });
    });
  });
}
