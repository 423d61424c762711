/*
 * Lays out four ad boxes in a window and redraws them at each opening. Build has to run first, as
 * it fills the boxes list that Open walks; Show puts the gate check in front of Open, and a
 * refused gate leaves the popup as it was.
 */
#include "screens/meta/Popup_Advertisement.h"

#include "engine/GameObject.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/UI_AdvertisementBox.h"
#include "ui/ScreenBuilder.h"

void Popup_Advertisement::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1140, 500).Title(MetaUi::Text(124017)).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
        .Icon("icon_close", 28).OnClick([this] { OnClickClose(); });
    ui.Row("Boxes").At(UiAlign::Center, 0, -30).Size(1080, 340).Spacing(20)
        .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
          for (int i = 0; i < 4; ++i) {
            auto* box = ui.Widget<UI_AdvertisementBox>("Box" + std::to_string(i))
                            .object()->GetComponent<UI_AdvertisementBox>();
            // Box i stands for the E_Ad with value i, so values 0 to 3 must stay the four kinds
            // offered here.
            box->type = static_cast<E_Ad>(i);
            ui.NoteBinding("boxes" + std::to_string(i), box->gameObject());
            boxes.push_back(box);
          }
        });
  });
}

void Popup_Advertisement::Show() {
  if (!PassGate()) return;
  Open();
}

void Popup_Advertisement::Open() {
  OpenModal({.tap = true});
  for (UI_AdvertisementBox* box : boxes) box->Set();
}

void Popup_Advertisement::OnClickClose() {
  CloseModal();
}
