/*
 * Places a button at the top of the stage display whose click shows the stage select popup, unless
 * it is already shown, so repeated clicks do nothing more.
 */
#include "battle/UI_StageSelectButton.h"

#include "battle/BattleModeScreens.h"
#include "battle/Popup_StageSelect.h"
#include "frame/FrameText.h"
#include "ui/ScreenBuilder.h"

void UI_StageSelectButton::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top, 300, -92).Size(190, 56);
  ui.Button("StageSelectBtn", FrameText::Get(kText), ButtonStyle::Blue).Fill()
      .OnClick([this] { OnClick(); });
}

void UI_StageSelectButton::OnClick() {
  Popup_StageSelect* select = BattleModeScreens::StageSelect();
  if (!select->isShown()) select->Show();
}
