/*
 * Shows one item as a picture in a box with its count. SetItem uses the item's numeric id to
 * choose between a nested card face and a plain icon, then writes the count into two labels.
 * ShowCount alone decides which label is visible, from flags that outlast a change of item, so a
 * cell keeps its count style when it is refilled.
 */
#include "ui/UI_ItemCell.h"

#include "app/IllustManager.h"
#include "app/InventoryItemIconLoader.h"
#include "core/BigNumber.h"
#include "engine/GameObject.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UiLoaders.h"
#include "ui/UiSprites.h"

namespace {

bool IsWeaponOrHorse(int id) {
  return id >= 201 && id <= 399;
}

}  // namespace

void UI_ItemCell::Build(ScreenBuilder& ui) {
  // By share of the cell, so it fits any size: the box above, the count under.
  ui.Root().At(UiAlign::Center).Size(128, 160);
  ui.Image("Box", "item_box_0").Span(0, 0.2f, 1, 1).Bind("imgInnerBox", imgInnerBox).Children([&] {
    ui.Image("Inner", "icon_gold")
        .Span(0.14f, 0.14f, 0.86f, 0.86f)
        .Raycast(false)
        .Bind("imgInner", imgInner);
    ui.Widget<UI_CardFace>("Card")
        .Span(0.12f, 0.03f, 0.88f, 0.97f)
        .Active(false)
        .Bind("card", card);
    ui.Label("InnerCount", "", Palette::kSmallSize)
        .Span(0.08f, 0.04f, 0.92f, 0.32f)
        .Bold()
        .Align(engine::TextAnchor::LowerRight)
        .BestFit(10, Palette::kSmallSize)
        .Active(false)
        .Bind("textInnerCount", textInnerCount);
  });
  ui.Label("Count", "", Palette::kSmallSize)
      .Span(0, 0, 1, 0.19f)
      .Bold()
      .BestFit(10, Palette::kSmallSize)
      .Bind("textCount", textCount);
}

// Both ends of the range count as cards: 1001 is card 1 and 1499 is card 499.
bool UI_ItemCell::IsCard(E_InventoryItem item) {
  int id = static_cast<int>(item);
  return id >= 1001 && id <= 1499;
}

std::shared_ptr<const engine::Sprite> UI_ItemCell::IconOf(E_InventoryItem item) {
  std::shared_ptr<const engine::Sprite> icon;
  if (InventoryItemIconLoader::Exists()) icon = InventoryItemIconLoader::Instance()->GetIcon(item);
  if (!icon) {
    // Without the loaders the same pictures come from the interface's own.
    int id = static_cast<int>(item);
    // This range is wider than the one in IsWeaponOrHorse: an id of 450 takes its icon name from
    // the equipment names, yet its box is not chosen by grade.
    std::string name =
        id >= 200 && id <= 599 ? IllustManager::EquipmentName(item) : UiLoaders::IconName(item);
    if (!name.empty()) icon = UiSprites::Get(name);
    // A placeholder counts as no picture, so that the gold icon below replaces it.
    if (icon && icon->isPlaceholder()) icon = nullptr;
  }
  return icon ? icon : UiSprites::Get("icon_gold");
}

std::shared_ptr<const engine::Sprite> UI_ItemCell::BoxOf(E_InventoryItem item,
                                                         E_Grade equipmentGrade) {
  // Only here does equipmentGrade matter; for other ids the box depends on the item alone.
  if (IsWeaponOrHorse(static_cast<int>(item)))
    return UiSprites::Get("small_card_background_" +
                          std::to_string(static_cast<int>(equipmentGrade)));
  if (InventoryItemIconLoader::Exists())
    if (auto box = InventoryItemIconLoader::Instance()->GetItemBox(item)) return box;
  return UiSprites::Get("item_box_" + std::to_string(InventoryItemIconLoader::ItemBoxIndex(item)));
}

void UI_ItemCell::SetItem(E_InventoryItem item, const BigInteger& count, E_Grade equipmentGrade) {
  item_ = item;
  bool isCard = IsCard(item);
  card->gameObject()->SetActive(isCard);
  imgInner->gameObject()->SetActive(!isCard);
  if (isCard) {
    // Card items are numbered from 1000, so item 1042 shows card 42, at level 1 and without filled
    // stars.
    card->SetCardIdx(static_cast<int>(item) - 1000);
    imgInnerBox->SetSprite(UiSprites::Get("slot"));
  } else {
    imgInner->SetSprite(IconOf(item));
    imgInnerBox->SetSprite(BoxOf(item, equipmentGrade));
  }
  std::string text = BigNumber::GetBigIntegerStringForKorean(count);
  // Both labels get the text, so moving the count inside or out later only has to switch which one
  // is active.
  textCount->SetText(text);
  textInnerCount->SetText(text);
  ShowCount();
}

void UI_ItemCell::SetCountInside(bool inside) {
  inside_ = inside;
  ShowCount();
}

void UI_ItemCell::SetCountHidden(bool hidden) {
  hidden_ = hidden;
  ShowCount();
}

// Hidden wins over inside: with both flags set neither label shows, and otherwise exactly one
// does.
void UI_ItemCell::ShowCount() {
  textCount->gameObject()->SetActive(!hidden_ && !inside_);
  textInnerCount->gameObject()->SetActive(!hidden_ && inside_);
}
