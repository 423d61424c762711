/*
 * Builds a capsule with an icon, an amount and a plus button, then fills it on request.
 * SetCurrency sets the icon and passes the number to SetAmount, which can also be called alone
 * when only the amount changes.
 */
#include "ui/UI_CurrencyCell.h"

#include "core/BigNumber.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_CurrencyCell::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(230, 52);
  ui.Image("Back", "gauge_back").FillX(18, 0).FillY(6, 6).Raycast(false);
  ui.Image("Icon", "icon_gold")
      .At(UiAlign::Left)
      .Size(52, 52)
      .Raycast(false)
      .Bind("imgIcon", imgIcon);
  // The left inset clears the 52-wide icon by 4 and the right one clears the 44-wide button by 8,
  // even while the button is hidden.
  ui.Label("Amount", "0", 22)
      .Fill(56, 0, 52, 0)
      .Bold()
      .BestFit(12, 22)
      .Align(engine::TextAnchor::MiddleRight)
      .Bind("textAmount", textAmount);
  ui.Button("Plus", "", ButtonStyle::Green)
      .At(UiAlign::Right)
      .Size(44, 44)
      .Icon("icon_plus", 28)
      .Active(false)
      .Bind("btnPlus", btnPlus);
}

void UI_CurrencyCell::SetCurrency(E_Currency currency, const BigInteger& amount) {
  currency_ = currency;
  // The cast relies on a currency having the same number in both enums.
  imgIcon->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(currency)));
  SetAmount(amount);
}

void UI_CurrencyCell::SetAmount(const BigInteger& amount) {
  textAmount->SetText(BigNumber::GetBigIntegerStringForKorean(amount));
}

void UI_CurrencyCell::ShowPlus(bool show) {
  btnPlus->gameObject()->SetActive(show);
}
