/*
 * Lays out one row of 820 by 120, with a card face at the left and two bars beside it, each
 * carrying its number as a child label.
 */
#include "battle/views/modes/Pvp_Popup_StatisticsCardItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

void Pvp_Popup_StatisticsCardItem::Build(ScreenBuilder& ui) {
  ui.Root().Size(820, 120).Children([&] {
    ui.Panel("Row").At(UiAlign::Center).Size(820, 120).Children([&] {
      ui.Widget<UI_CardFace>("Card").At(UiAlign::Left, 10, 0).Size(80, 104).Bind("card", card);
      // Both bars pivot on their left edge, so a new width extends them to the right from the same
      // start. At a maxWidth of 600 this one is built 360 wide and the lower one 210.
      ui.Image("Attack").At(UiAlign::TopLeft, 104, -18).Size(maxWidth * 0.6f, 30)
          .Color(Palette::Bad()).Pivot(0, 0.5f).Bind("imgAttack", imgAttack).Children([&] {
            ui.Label("Text", "0", Palette::kSmallSize).Fill().Bind("textAttack", textAttack);
          });
      ui.Image("Damaged").At(UiAlign::BottomLeft, 104, 18).Size(maxWidth * 0.35f, 30)
          .Color(Palette::Info()).Pivot(0, 0.5f).Bind("imgDamaged", imgDamaged).Children([&] {
            ui.Label("Text", "0", Palette::kSmallSize).Fill().Bind("textDamaged", textDamaged);
          });
    });
  });
}
