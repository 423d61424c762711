/*
 * Builds the shared notice once, then reuses it: each show stores the caller's action and rewrites
 * all three texts, and the button closes through the modal base, which runs the stored action.
 */
#include "frame/Popup_Alert.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_Alert::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(680, 400).Title("").Bind("textTitle", textTitle)
      .Children([&] {
        ui.Label("Description", "").Fill(40, 84, 40, 130).BestFit(16, Palette::kBodySize)
            .Bind("textDescription", textDescription);
        ui.Button("OkBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, 0, 30).Size(300, 84)
            .OnClick([this] { OnClickClose(); }).Bind("textLeft", textLeft);
      });
}

// The returned action reads onClose when it runs, not when it is made. It moves the callback to a
// local and clears the member before calling, so a callback that shows the alert again can store a
// new action without this close wiping it.
Popup_Alert::Action Popup_Alert::TakeClose() {
  return [this] {
    Action close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
  };
}

void Popup_Alert::Show(int strIdx, Action close) {
  ShowWithTitle(FrameText::Get(strIdx), 0, 0, std::move(close));
}

void Popup_Alert::Show(const std::string& str, Action close) {
  ShowWithTitle(str, 0, 0, std::move(close));
}

void Popup_Alert::ShowWithTitle(int strIdx, int titleIdx, int btnIdx, Action close) {
  ShowWithTitle(FrameText::Get(strIdx), titleIdx, btnIdx, std::move(close));
}

void Popup_Alert::ShowWithTitle(const std::string& str, int titleIdx, int btnIdx, Action close) {
  onClose = std::move(close);
  OpenModal({.tap = true}, TakeClose());
  // Both texts are written on each show, so a custom one does not carry over: titleIdx 0 gives
  // text 90020 even after a show with another title.
  textTitle->SetText(FrameText::Get(titleIdx != 0 ? titleIdx : kTitle));
  textLeft->SetText(FrameText::Get(btnIdx != 0 ? btnIdx : kButton));
  textDescription->SetText(str);
}

void Popup_Alert::OnClickClose() {
  Close();
}

// Hidden before the callback, which may show the alert again (a retry).
void Popup_Alert::Close() {
  CloseModal();
}
