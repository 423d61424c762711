/*
 * Shows a titled window with one count-down line. Show opens it with the back key disabled and
 * writes the first number; after that the caller drives it through SetSecond and Hide, as nothing
 * here measures time.
 */
#include "battle/views/stage/Popup_StageFail.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_StageFail::Build(ScreenBuilder& ui) {
  // Built inactive, so the window stays unseen until Show opens it.
  ui.Root().Active(false);
  ui.Panel("Window").At(UiAlign::Center, 0, 60).Size(560, 220).Title(FrameText::Get(kTitleText))
      .Children([&] {
        ui.Image("Icon", "icon_close").At(UiAlign::Left, 40, -32).Size(72, 72).Raycast(false)
            .Color(Palette::Bad());
        ui.Label("Text", "", Palette::kTitleSize).Fill(128, 72, 24, 24).Bold().Bind("text", text);
      });
}

void Popup_StageFail::Show(int second) {
  OpenModal({.backKey = false});
  SetSecond(second);
}

void Popup_StageFail::Hide() {
  DismissModal();
}

void Popup_StageFail::SetSecond(int second) {
  if (text) text->SetText(FrameText::Get(kCountDownText, {std::to_string(second)}));
}
