#include "frame/Popup_Alert.h"

#include "app/InputManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "app/SoundManager.h"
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

EscAction Popup_Alert::CloseAction() {
  return InputManager::Action(this, "OnClickClose", [this] { OnClickClose(); });
}

bool Popup_Alert::isShown() const {
  return gameObject()->activeSelf();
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
  gameObject()->SetActive(true);
  InputManager::Push(CloseAction());
  SoundManager::Sfx(E_Sound::Effect_Tap);
  textTitle->SetText(FrameText::Get(titleIdx != 0 ? titleIdx : kTitle));
  textLeft->SetText(FrameText::Get(btnIdx != 0 ? btnIdx : kButton));
  textDescription->SetText(str);
  onClose = std::move(close);
}

void Popup_Alert::OnClickClose() {
  Close();
}

// Hidden before the callback, which may show the alert again (a retry).
void Popup_Alert::Close() {
  Action close = onClose;
  InputManager::Remove(CloseAction());
  SoundManager::Sfx(E_Sound::Effect_Tap);
  gameObject()->SetActive(false);
  if (close) close();
}
