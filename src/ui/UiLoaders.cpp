/*
 * Maps item and stat kinds to interface sprite names and loads those sprites into the two picture
 * providers. Create makes the object, adds the four components and runs each Fill on its provider
 * right after adding it. The Fill methods take IconName and StatusIconName as their source of
 * names and can be run again on the same loader, because lists are cleared or assigned anew.
 * Several lists are read by position, so their order matters.
 */
#include "ui/UiLoaders.h"

#include "app/IllustManager.h"
#include "app/InventoryItemIconLoader.h"
#include "app/ResourceLoader.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "ui/StyleManager.h"
#include "ui/UiSprites.h"

namespace {

// The items that get an entry in the icon loader. An item added here needs a case in IconName too,
// or its entry holds a null sprite.
constexpr E_InventoryItem kIconItems[] = {
    E_InventoryItem::Dia,
    E_InventoryItem::Gold,
    E_InventoryItem::Mileage,
    E_InventoryItem::EquipmentEnchantStone,
    E_InventoryItem::RedEnchantStone,
    E_InventoryItem::BlueEnchantStone,
    E_InventoryItem::GreenEnchantStone,
    E_InventoryItem::Pearl,
    E_InventoryItem::Scroll,
    E_InventoryItem::Exp,
    E_InventoryItem::Stat,
    E_InventoryItem::Dice,
};

}  // namespace

std::string UiLoaders::IconName(E_InventoryItem item) {
  switch (item) {
    case E_InventoryItem::Dia:
      return "icon_dia";
    case E_InventoryItem::Gold:
      return "icon_gold";
    case E_InventoryItem::Mileage:
      return "icon_mileage";
    case E_InventoryItem::EquipmentEnchantStone:
      return "icon_stone_purple";
    case E_InventoryItem::RedEnchantStone:
      return "icon_stone_red";
    case E_InventoryItem::BlueEnchantStone:
      return "icon_stone_blue";
    case E_InventoryItem::GreenEnchantStone:
      return "icon_stone_green";
    case E_InventoryItem::Pearl:
      return "icon_pearl";
    case E_InventoryItem::Scroll:
      return "icon_scroll";
    case E_InventoryItem::Exp:
      return "icon_exp";
    case E_InventoryItem::Stat:
      return "icon_stat";
    case E_InventoryItem::Dice:
      return "icon_dice";
    default:
      return "";
  }
}

// Works on the number of the enum value, so renumbering E_Status shifts the icons. For example 2
// gives the weapon icon, 3 the heart and 18 the shield. Numbers outside 1 to 34 give an empty
// name.
std::string UiLoaders::StatusIconName(E_Status type) {
  int value = static_cast<int>(type);
  if (value >= 1 && value <= 4) return value <= 2 ? "icon_weapon" : "icon_heart";
  if (value >= 5 && value <= 11) return "icon_burst";
  if (value >= 12 && value <= 17) return "icon_weapon";
  if (value == 18) return "icon_shield";
  if (value >= 19 && value <= 23) return "icon_speed";
  if (value == 24 || value == 25) return "icon_boss";
  if (value == 26 || value == 27) return "icon_exp";
  if (value == 28 || value == 29) return "icon_gold";
  if (value == 30 || value == 31) return "icon_treasure";
  if (value >= 32 && value <= 34) return "icon_stat";
  return "";
}

void UiLoaders::Fill(ResourceLoader& loader) {
  loader.spriteLockIconSprite = UiSprites::Get("icon_lock");
  // By item kind: none, currency, leader, card, weapon, book, horse, treasure.
  loader.equipmentIconSprites.clear();
  // The empty name yields a null sprite that holds place 0, so the gold icon stays at index 1 and
  // the treasure at index 7. Leaving it out would shift every kind by one.
  for (const char* name : {"", "icon_gold", "icon_card", "icon_card", "icon_weapon", "icon_book",
                           "icon_horse", "icon_treasure"})
    loader.equipmentIconSprites.push_back(UiSprites::Get(name));
  loader.stageSelectButtonSprites = {UiSprites::Get("button_grey"), UiSprites::Get("button_blue")};
  loader.gaugeFilledSprites = {UiSprites::Get("gauge_fill"), UiSprites::Get("gauge_fill_full")};
  loader.equipmentFrameSprites.clear();
  // Grade 1 lands at index 0 and grade 6 at index 5.
  for (int grade = 1; grade <= 6; ++grade)
    loader.equipmentFrameSprites.push_back(
        UiSprites::Get("small_card_frame2_" + std::to_string(grade)));
  loader.statusIconOffSprite = UiSprites::Get("icon_info");
  loader.statusIconSets.clear();
  // The range matches the one StatusIconName covers, so each entry gets a named icon. A new stat
  // kind needs both changed.
  for (int value = 1; value <= 34; ++value) {
    auto type = static_cast<E_Status>(value);
    loader.statusIconSets.push_back({type, UiSprites::Get(StatusIconName(type))});
  }
}

void UiLoaders::Fill(InventoryItemIconLoader& loader) {
  // Without the clear a second Fill would append every item again.
  loader.iiiSets.clear();
  for (E_InventoryItem item : kIconItems)
    loader.iiiSets.push_back({item, UiSprites::Get(IconName(item))});
  loader.itemIconBox.clear();
  // The box number in the sprite name equals its index, 0 to 3.
  for (int i = 0; i < 4; ++i)
    loader.itemIconBox.push_back(UiSprites::Get("item_box_" + std::to_string(i)));
  loader.itemIconLight = {UiSprites::Get("glow"), UiSprites::Get("glow_gold")};
  loader.miniWeapon = UiSprites::Get("icon_weapon");
  loader.miniHorse = UiSprites::Get("icon_horse");
}

engine::GameObject* UiLoaders::Create(engine::GameObject* parent) {
  // Lives until the function returns, so it spans all four AddComponent calls and both Fill calls.
  engine::Lifecycle::Batch batch;
  engine::GameObject* object = engine::GameObject::Create("Loaders", parent);
  object->AddComponent<IllustManager>();
  // Overload resolution picks the Fill for the component type just added.
  Fill(*object->AddComponent<ResourceLoader>());
  Fill(*object->AddComponent<InventoryItemIconLoader>());
  object->AddComponent<StyleManager>();
  return object;
}
