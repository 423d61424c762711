/*
 * Registers five builders with the screen registry, each of which makes one widget on a given
 * canvas and fills it with sample data. Register only passes the functions on and builds nothing
 * itself. Each builder returns the widget's game object, so the registry can treat them all alike.
 */
#include "ui/UiWidgets.h"

#include "data/DatabaseCard/CardData.h"
#include "data/TextTable.h"
#include "player/CardBaseData.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_CardSheet.h"
#include "ui/UI_CurrencyCell.h"
#include "ui/UI_ItemCell.h"
#include "ui/UI_StyleSheet.h"

namespace {

using Kind = ScreenRegistry::Kind;

engine::GameObject* BuildStyleSheet(engine::GameObject* canvas) {
  return ScreenBuilder::Make<UI_StyleSheet>(canvas, "UI_StyleSheet")->gameObject();
}

engine::GameObject* BuildCardSheet(engine::GameObject* canvas) {
  UI_CardSheet* sheet = ScreenBuilder::Make<UI_CardSheet>(canvas, "UI_CardSheet");
  // The sheet gets its content from this call, after Make has built it.
  sheet->ShowSamples();
  return sheet->gameObject();
}

engine::GameObject* BuildCardFace(engine::GameObject* canvas) {
  UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "UI_CardFace");
  constexpr int kGuanYuName = 100038;
  // These values stand when no row matches, for instance when the card list is empty, so the
  // builder works without loaded tables.
  CardBaseData data;
  data.grade = E_Grade::superSpecialRare;
  data.attribute = E_Attribute::red;
  data.nationality = E_Nationality::chok;
  // Guan Yu's own row where the tables are loaded, so the face is his figure.
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    if (row->name_string_idx == kGuanYuName) data = CardBaseData(*row);
  face->SetCard(data, TextTable::Get(kGuanYuName), 52, 3);
  return face->gameObject();
}

engine::GameObject* BuildItemCell(engine::GameObject* canvas) {
  UI_ItemCell* cell = ScreenBuilder::Make<UI_ItemCell>(canvas, "UI_ItemCell");
  // A five digit count, so the sample shows how the cell writes a larger number.
  cell->SetItem(E_InventoryItem::Dia, BigInteger(12345));
  return cell->gameObject();
}

engine::GameObject* BuildCurrencyCell(engine::GameObject* canvas) {
  UI_CurrencyCell* cell = ScreenBuilder::Make<UI_CurrencyCell>(canvas, "UI_CurrencyCell");
  cell->SetCurrency(E_Currency::Gold, BigInteger(1234567));
  cell->ShowPlus(true);
  return cell->gameObject();
}

}  // namespace

// The names repeat those the builders give to Make; keep the two in step when renaming one.
void UiWidgets::Register() {
  ScreenRegistry::Add({"UI_StyleSheet", Kind::Screen, BuildStyleSheet});
  ScreenRegistry::Add({"UI_CardSheet", Kind::Screen, BuildCardSheet});
  ScreenRegistry::Add({"UI_CardFace", Kind::Widget, BuildCardFace});
  ScreenRegistry::Add({"UI_ItemCell", Kind::Widget, BuildItemCell});
  ScreenRegistry::Add({"UI_CurrencyCell", Kind::Widget, BuildCurrencyCell});
}
