/*
 * Builds one slot of the troop screen and switches it between holding a card, standing empty and
 * being locked. Build must run first, since it fills the pointers that the other methods use
 * without a check. Init and SetLock then set isAvailable, which decides whether a tap goes to the
 * popup or leads to a slot purchase. The purchase goes through the shared question to BuySlot,
 * which is static and works from the player's record, not from this slot.
 */
#include "screens/growth/CardSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/PopupManager.h"
#include "player/CardGrowth.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/GachaScreens.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "frame/UI_MiddleCard.h"

void CardSlot::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(180, 250);
  ui.Image("PlusBtn", "slot").Fill(0, 0, 0, 22).Raycast(false).Bind("goPlusBtn", goPlusBtn)
      .Children([&] { ui.Image("Plus", "icon_plus").At(UiAlign::Center).Size(64, 64).Raycast(false); });
  ui.Image("LockBtn", "panel_dark").Fill(0, 0, 0, 22).Raycast(false).Active(false)
      .Bind("goLockBtn", goLockBtn)
      .Children([&] {
        ui.Image("Lock", "icon_lock").At(UiAlign::Center, 0, 24).Size(64, 64).Raycast(false);
        // Room for two lines: a slot drawn small keeps the whole condition at the least size.
        ui.Label("OpenLevel", "", 22).At(UiAlign::Center, 0, -48).Size(170, 78).Bold()
            .BestFit(12, 22).Bind("textOpenLevel", textOpenLevel);
      });
  middleCard = ui.Widget<UI_MiddleCard>("MiddleCard").Fill().object()->GetComponent<UI_MiddleCard>();
  // One clear button spans the whole slot, so open and locked slots share a single handler that
  // picks its path by isAvailable.
  ui.Button("Tap", "", ButtonStyle::Grey).Fill().Color(engine::Color::Clear())
      .OnClick([this] { OnClickMiddleCard(); });
  // Points down at a slot the chosen card can go to.
  ui.Label("FocusArrow", "▼", 40).At(UiAlign::Top, 0, 36).Size(48, 48).Bold()
      .TextColor(Palette::Gold()).Raycast(false).Active(false).Bind("focusArrow", focusArrow);
}

void CardSlot::Init(int commander) {
  isAvailable = true;
  if (commander != 0) {
    middleCard->gameObject()->SetActive(true);
    middleCard->SetCardByCardInfo(UserInfoManager::inventory().GetCard(commander), false, true);
    return;
  }
  // The old card is cleared while its object is still active, before it is switched off; an object
  // already off is skipped.
  if (middleCard->gameObject()->activeSelf()) middleCard->SetCardByCardInfo(nullptr, false, true);
  middleCard->gameObject()->SetActive(false);
  goPlusBtn->SetActive(true);
  goLockBtn->SetActive(false);
}

void CardSlot::SetLock(int openLevel) {
  middleCard->gameObject()->SetActive(false);
  goPlusBtn->SetActive(false);
  goLockBtn->SetActive(true);
  isAvailable = false;
  textOpenLevel->SetText(CardScreenText::Get(kOpenLevelText, {std::to_string(openLevel)}));
}

void CardSlot::SetFocus(bool isOn) {
  // SetFocus(true) on a locked slot leaves the arrow off, so callers need not check the lock
  // first.
  focusArrow->SetActive(isOn && isAvailable);
}

// Hide and restore must come in pairs: a second hide in a row would store the arrow as off, and
// the restore would leave it hidden.
void CardSlot::TempHide(bool isHide) {
  if (isHide) {
    isOriginalOn = focusArrow->activeSelf();
    focusArrow->SetActive(false);
  } else {
    focusArrow->SetActive(isOriginalOn);
  }
}

bool CardSlot::SetLight(int idx, bool isSubtractionOn) {
  // The result is kept because a later tap reads it to choose between OnClickSelectedSlot and
  // OnClickSlot.
  isSelected = middleCard->SetLight(idx, isSubtractionOn);
  return isSelected;
}

void CardSlot::RefreshLevel() {
  middleCard->RefreshLevel();
}

void CardSlot::OnClickMiddleCard() {
  if (isAvailable) {
    CardScreenText::Tap();
    if (!popup) return;
    if (isSelected)
      popup->OnClickSelectedSlot(order);
    else
      popup->OnClickSlot(order);
    return;
  }
  Popup_InventoryQuestion* question = GachaScreens::InventoryQuestion();
  UserInfo* record = UserInfoManager::Instance()->userInfo();
  if (!question || !record) return;
  // The next slot follows from the open count, not from the one tapped: with 3 slots open, a tap
  // on any locked slot asks about slot 4.
  int next = record->user.openSlotCount + 1;
  BigInteger price;
  if (!CardGrowth::SlotOpenPrice(next, price)) return;
  Popup_TroopFormationNew* screen = popup;
  auto restore = [screen] {
    if (screen)
      for (CardSlot* slot : screen->slots) slot->TempHide(false);
  };
  if (screen)
    for (CardSlot* slot : screen->slots) slot->TempHide(true);
  // The question names the pearls that the purchase takes.
  question->ShowOpenSlot([screen] { BuySlot(screen); }, restore);
}

void CardSlot::BuySlot(Popup_TroopFormationNew* popup) {
  // The record is fetched again because the confirmation comes later than the tap that raised the
  // question.
  UserInfo* record = UserInfoManager::Instance()->userInfo();
  if (!record) return;
  BigInteger paid;
  CardGrowth::Result r = CardGrowth::OpenSlot(*record, paid);
  if (r == CardGrowth::Result::pearlsShort) {
    CardScreenText::Toast(10118);
    return;
  }
  // Results other than ok and pearlsShort end here without a message.
  if (r != CardGrowth::Result::ok) return;
  if (popup && popup->isShown()) popup->RefreshSlot();
  SceneCommands::refreshes().RefreshSkillSlotLevels();
  CardScreenText::Toast(kOpenedToast);
}
