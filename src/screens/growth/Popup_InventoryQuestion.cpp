/*
 * Asks the player to confirm a price, using one window for two questions. ShowOpenSlot and
 * ShowLevelupInit each open the window, store the caller's actions and fill in the price cell and
 * the texts. Confirming runs onComplete and then takes the same closing path as cancelling, so
 * onClose follows either answer. Both actions stay stored after closing, and each Show method
 * therefore has to set or clear both.
 */
#include "screens/growth/Popup_InventoryQuestion.h"

#include <algorithm>

#include "core/InventoryItemInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {

constexpr int kPearl = 117;
constexpr int kDia = 101;

// Drops the fraction, so 12.9 becomes 12. The negated test also sends NaN to 0, and the cap keeps
// the cast within int, where a larger float would be undefined behaviour.
int WholeNonNegative(float value) {
  if (!(value > 0)) return 0;
  return value >= 2.0e9f ? 2000000000 : static_cast<int>(value);
}

}  // namespace

void Popup_InventoryQuestion::Awake() {
  if (!instance_) instance_ = this;
}

void Popup_InventoryQuestion::OnDestroy() {
  ModalScreen::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_InventoryQuestion::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(640, 420).Title(FrameText::Get(90040)).Children([&] {
    ui.Widget<UI_RewardItem>("Reward").At(UiAlign::Top, 0, -80).Size(120, 140).Bind("reward", reward);
    ui.Label("Description", "", Palette::kBodySize).At(UiAlign::Top, 0, -226).Size(580, 56)
        .BestFit(14, Palette::kBodySize).Bind("textDescription", textDescription);
    ui.Label("DescriptionSub", "", Palette::kSmallSize).At(UiAlign::Top, 0, -284).Size(580, 30)
        .TextColor(Palette::Muted()).Bind("textDescriptionSub", textDescriptionSub);
    ui.Button("OkBtn", FrameText::Get(90040), ButtonStyle::Gold).At(UiAlign::Bottom, -140, 22)
        .Size(240, 72).OnClick([this] { OnClickOkBtn(); });
    ui.Button("CancelBtn", FrameText::Get(90041), ButtonStyle::Grey).At(UiAlign::Bottom, 140, 22)
        .Size(240, 72).OnClick([this] { OnClickCloseBtn(); });
  });
}

int Popup_InventoryQuestion::SlotPrice(int slot) {
  // The row name is built from the slot number: slot 3 reads "cardSlotOpenPrice3".
  return WholeNonNegative(RecordTables::CommonValue("cardSlotOpenPrice" + std::to_string(slot)));
}

int Popup_InventoryQuestion::GrowthResetPrice() {
  return WholeNonNegative(RecordTables::CommonValue(kGrowthResetPriceRow));
}

void Popup_InventoryQuestion::Open() {
  OpenModal({.tap = true});
}

void Popup_InventoryQuestion::ShowOpenSlot(std::function<void()> complete,
                                           std::function<void()> close) {
  Open();
  onComplete = std::move(complete);
  onClose = std::move(close);
  // The question is about the slot after those already open: with 2 open it asks for slot 3.
  // Without a user it falls back to slot 1.
  int slot = (UserInfoManager::user() ? UserInfoManager::user()->openSlotCount : 0) + 1;
  reward->SetData({kPearl, BigInteger(SlotPrice(slot))});
  textDescription->SetText(FrameText::Get(kOpenSlot));
  textDescriptionSub->SetText(
      FrameText::Get(kOpenSlotSub, {std::to_string(UserInfo::User::GetSlotOpenLevel(slot))}));
}

void Popup_InventoryQuestion::ShowLevelupInit(std::function<void()> complete) {
  Open();
  onComplete = std::move(complete);
  // A close action left by the slot question belongs to another screen.
  onClose = nullptr;
  int price = GrowthResetPrice();
  textDescription->SetText(FrameText::Get(kGrowthReset, {std::to_string(price)}));
  reward->SetData({kDia, BigInteger(price)});
  // Cleared because the slot question may have left its level requirement here.
  textDescriptionSub->SetText("");
}

void Popup_InventoryQuestion::OnClickOkBtn() {
  // Runs before the window closes. The test matters because calling an empty std::function throws.
  if (onComplete) onComplete();
  OnClickCloseBtn();
}

// Cancel, the back key and a finished confirmation all end here, so onClose cannot tell a yes from
// a no.
void Popup_InventoryQuestion::OnClickCloseBtn() {
  if (onClose) onClose();
  CloseModal();
}
