/*
 * Asks the player to confirm a card upgrade and runs the caller's action on OK. SetCard opens the
 * modal, fills in the card and the ready-made count and price texts, and stores the action; it
 * needs the widgets bound by Build. Both buttons end in OnClickCloseBtn, but only OK calls the
 * action first.
 */
#include "screens/growth/Popup_Enforcement.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_Enforcement::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(560, 460).Title(FrameText::Get(kTitle)).Children([&] {
    ui.Widget<UI_RewardItem>("Card").At(UiAlign::Top, 0, -78).Size(140, 170).Bind("card", card);
    ui.Label("Count", "", Palette::kBodySize).At(UiAlign::Top, 0, -262).Size(480, 40).Bold()
        .Bind("textCount", textCount);
    ui.Row("Price").At(UiAlign::Top, 0, -308).Size(300, 44).Spacing(10)
        .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
          ui.Image("Pearl", "icon_pearl").Size(40, 40).Raycast(false);
          ui.Label("PearlPrice", "", Palette::kBodySize).Size(140, 44).Bold()
              .TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleLeft)
              .Bind("textPearl", textPearl);
        });
    ui.Button("OkBtn", FrameText::Get(90040), ButtonStyle::Gold).At(UiAlign::Bottom, -130, 22)
        .Size(220, 72).OnClick([this] { OnClickOkBtn(); }).Bind("okBtn", okBtn);
    ui.Button("CloseBtn", FrameText::Get(90041), ButtonStyle::Grey).At(UiAlign::Bottom, 130, 22)
        .Size(220, 72).OnClick([this] { OnClickCloseBtn(); });
  });
}

void Popup_Enforcement::SetCard(int idx, const std::string& countStr, const std::string& priceStr,
                                std::function<void()> confirm) {
  OpenModal({.tap = true});
  card->SetCard(idx);
  textCount->SetText(countStr);
  textPearl->SetText(priceStr);
  // Replaces the action of the previous question, which stays stored after closing, so its
  // captures live until then.
  onConfirm = std::move(confirm);
}

// The action runs while the popup is still open, and an empty one just closes it. The back key
// takes the close path and confirms nothing.
void Popup_Enforcement::OnClickOkBtn() {
  if (onConfirm) onConfirm();
  OnClickCloseBtn();
}

void Popup_Enforcement::OnClickCloseBtn() {
  CloseModal();
}
