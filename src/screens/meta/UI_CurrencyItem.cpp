/*
 * Shows how much of one currency the user holds, drawn by a shared currency cell. Set picks the
 * currency and draws it, and Refresh reads the user record again. Nothing here watches the record,
 * so Refresh has to be called after an amount changes.
 */
#include "screens/meta/UI_CurrencyItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CurrencyCell.h"

namespace {

BigInteger Held(const UserInfo::User& user, E_InventoryItem item) {
  // The cast relies on both enums giving a currency the same number. An item that is no listed
  // currency counts as 0.
  switch (static_cast<E_Currency>(item)) {
    case E_Currency::Dia: return user.diaCount;
    case E_Currency::Gold: return user.goldCount;
    case E_Currency::Pearl: return user.pearlCount;
    case E_Currency::Scroll: return user.scrollCount;
    case E_Currency::Dice: return user.diceCount;
    case E_Currency::Mileage: return BigInteger(user.mileageCount);
    case E_Currency::Stat: return BigInteger(user.statPointCount);
    case E_Currency::EquipmentEnchantStone: return user.equipmentEnchantStoneCount;
    case E_Currency::RedEnchantStone: return user.redEnchantStoneCount;
    case E_Currency::BlueEnchantStone: return user.blueEnchantStoneCount;
    case E_Currency::GreenEnchantStone: return user.greenEnchantStoneCount;
    default: return BigInteger(0);
  }
}

}  // namespace

void UI_CurrencyItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(220, 52);
  cell_ = ui.Widget<UI_CurrencyCell>("Cell").Fill().object()->GetComponent<UI_CurrencyCell>();
  // The public fields point at widgets inside the cell, so they are valid only after Build.
  ui.NoteBinding("textCount", cell_->textAmount->gameObject());
  textCount = cell_->textAmount;
  imgIcon = cell_->imgIcon;
  ui.NoteBinding("imgIcon", imgIcon->gameObject());
  btnPlus = cell_->btnPlus->gameObject();
  ui.NoteBinding("btnPlus", btnPlus);
  cell_->btnPlus->onClick.AddListener([this] { OnClickAddBtn(); });
}

void UI_CurrencyItem::Set(E_InventoryItem kind) {
  cell_->ShowPlus(kind == E_InventoryItem::Dia || kind == E_InventoryItem::Pearl);
  gameObject()->SetActive(true);
  // Stored before Refresh, which reads type to pick the amount.
  type = kind;
  Refresh();
}

void UI_CurrencyItem::Refresh() {
  const UserInfo::User* user = UserInfoManager::user();
  // With no user loaded the counter shows 0.
  cell_->SetCurrency(static_cast<E_Currency>(type), user ? Held(*user, type) : BigInteger(0));
}

void UI_CurrencyItem::OnClickAddBtn() {
  // Passes on the currency shown at the time of the tap, so one listener serves whatever Set chose
  // last.
  if (Navigations* frame = Navigations::Instance(); frame && frame->topCanvas)
    frame->topCanvas->OnClickAddBtn(type);
}
