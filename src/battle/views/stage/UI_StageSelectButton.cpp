/*
 * One button with two roles, switched by SetBoss: it retreats from a boss fight or opens the stage
 * select. The flag that picks the label also picks the action in OnClick, so the two stay in step.
 */
#include "battle/views/stage/UI_StageSelectButton.h"

#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "battle/views/shared/BattleModeScreens.h"
#include "battle/views/stage/Popup_StageSelect.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "services/FirebaseManager.h"
#include "ui/ScreenBuilder.h"

void UI_StageSelectButton::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top, 370, -112).Size(190, 46);
  ui.Button("StageSelectBtn", FrameText::Get(kStageText), ButtonStyle::Blue).Fill()
      .OnClick([this] { OnClick(); }).Bind("textLeftBtn", textLeftBtn);
}

void UI_StageSelectButton::SetBoss(bool isBoss) {
  isBoss_ = isBoss;
  if (textLeftBtn) textLeftBtn->SetText(FrameText::Get(isBoss ? kRetreatText : kStageText));
}

void UI_StageSelectButton::OnClick() {
  // Handled before the popup check, so retreating works even while popups are blocked.
  if (isBoss_) {
    SoundManager::Sfx(E_Sound::Effect_Tap);
    if (onRetreat) onRetreat();
    return;
  }
  // Without an input manager nothing blocks the popup.
  if (InputManager::Instance() && !InputManager::Instance()->canOpenPopup()) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kBlockedToast);
    return;
  }
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->LogMenuEvent("스테이지");
  Popup_StageSelect* select = BattleModeScreens::StageSelect();
  // A stage select already open is left as it is.
  if (!select->isShown()) select->Show();
}
