/*
 * Lays out three rows of widgets on one titled panel and fills them from the sample tables below
 * or from the loaded player's record. Build creates the widgets and keeps their pointers in cards,
 * items and currencies, and the sizes of those lists bound the loops that fill them, so it has to
 * run before ShowSamples. ShowSamples picks the source on each call. The samples fill each widget,
 * while a record may run short, and then the cards and item cells left over are hidden.
 */
#include "ui/UI_CardSheet.h"

#include <algorithm>

#include "data/DatabaseCard/CardData.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "player/CardBaseData.h"
#include "player/CardInfo.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_CurrencyCell.h"
#include "ui/UI_ItemCell.h"

namespace {

// Holds the name as a text id rather than as text, so it is looked up in TextTable each time the
// samples are shown.
struct SampleCard {
  int nameIdx;  // text id of the name
  E_Grade grade;
  E_Attribute attribute;
  E_Nationality nation;
  int level;
  int stars;
};

// Build makes one face per row, and ShowSamples fills face i from row i. The stars climb from 0 to
// 5, so each star count a face can show appears once.
const SampleCard kCards[] = {
    {125084, E_Grade::normal, E_Attribute::green, E_Nationality::etc, 12, 0},
    {100030, E_Grade::rare, E_Attribute::red, E_Nationality::chok, 25, 1},
    {100042, E_Grade::specialRare, E_Attribute::blue, E_Nationality::oh, 38, 2},
    {100031, E_Grade::superSpecialRare, E_Attribute::green, E_Nationality::chok, 47, 3},
    {104002, E_Grade::ultraRare, E_Attribute::blue, E_Nationality::we, 60, 4},
    {100044, E_Grade::enemy, E_Attribute::red, E_Nationality::etc, 99, 5},
};

// The length of this list sets how many item cells exist, for a player's record too. Eleven cells
// of 102 with ten gaps of 6 take 1182 of the row's 1184 units, so one more entry needs smaller
// cells or a wider row.
const E_InventoryItem kItems[] = {
    E_InventoryItem::Dia,
    E_InventoryItem::Gold,
    E_InventoryItem::Pearl,
    E_InventoryItem::Scroll,
    E_InventoryItem::RedEnchantStone,
    E_InventoryItem::Exp,
    E_InventoryItem::W7,
    E_InventoryItem::H12,
    E_InventoryItem::N3,
    E_InventoryItem::B5,
    E_InventoryItem::Dice,
};

}  // namespace

void UI_CardSheet::Build(ScreenBuilder& ui) {
  ui.Image("Background").Fill().Color(Palette::Background());
  ui.Panel("Sheet")
      .Fill(Palette::kSafeMargin)
      .Title(TextTable::Get(125083))
      .Bind("textTitle", textTitle)
      .Children([&] {
        ui.Row("Cards")
            .At(UiAlign::TopLeft, 24, -84)
            .Size(1184, 250)
            .Spacing(16)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              for (size_t i = 0; i < std::size(kCards); ++i) {
                UI_CardFace* face = nullptr;
                ui.Widget<UI_CardFace>("Card").Size(180, 240).Bind("card" + std::to_string(i),
                                                                   face);
                // The list takes a copy of the pointer, so this has to follow the Bind that fills
                // it. The names run from "card0" to "card5".
                cards.push_back(face);
              }
            });
        ui.Row("Items")
            .At(UiAlign::TopLeft, 24, -344)
            .Size(1184, 150)
            .Spacing(6)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              for (size_t i = 0; i < std::size(kItems); ++i) {
                UI_ItemCell* cell = nullptr;
                ui.Widget<UI_ItemCell>("Item").Size(102, 128).Bind("item" + std::to_string(i),
                                                                   cell);
                items.push_back(cell);
              }
            });
        ui.Row("Currencies")
            .At(UiAlign::BottomLeft, 24, 24)
            .Size(1184, 56)
            .Spacing(20)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              for (int i = 0; i < 4; ++i) {
                UI_CurrencyCell* cell = nullptr;
                ui.Widget<UI_CurrencyCell>("Currency")
                    .Size(240, 52)
                    .Bind("currency" + std::to_string(i), cell);
                currencies.push_back(cell);
              }
            });
      });
}

void UI_CardSheet::ShowSamples() {
  // ShowRecord dereferences the user without a check of its own, so it is entered only from here,
  // once a user is known to exist.
  if (UserInfoManager::user()) {
    ShowRecord();
    return;
  }
  for (size_t i = 0; i < cards.size(); ++i) {
    const SampleCard& sample = kCards[i];
    CardBaseData data;
    data.grade = sample.grade;
    data.attribute = sample.attribute;
    data.nationality = sample.nation;
    cards[i]->SetCard(data, TextTable::Get(sample.nameIdx), sample.level, sample.stars);
  }
  // Each cell shows thirteen times the amount before it: 7, 91, 1183 and so on, up to 965009442943
  // in the eleventh, so the number text is seen from one digit to twelve.
  BigInteger amount(7);
  for (size_t i = 0; i < items.size(); ++i) {
    // The grade cycles through 1 to 5, so the sixth cell is back at 1. It shows only on weapons
    // and horses, as other items take their box from the item itself.
    items[i]->SetItem(kItems[i], amount, static_cast<E_Grade>(1 + i % 5));
    amount = amount * BigInteger(13);
  }
  items[0]->SetCountInside(true);
  const E_Currency kinds[] = {E_Currency::Dia, E_Currency::Gold, E_Currency::Pearl,
                              E_Currency::Scroll};
  // Parsed from text because the value is too large for the 32-bit int that the other amounts are
  // made from. Those come to 2450, 7350 and 9800.
  BigInteger gold = BigInteger::Parse("123456789012");
  for (size_t i = 0; i < currencies.size(); ++i) {
    currencies[i]->SetCurrency(kinds[i],
                               i == 1 ? gold : BigInteger(static_cast<int>(2450 * (i + 1))));
    currencies[i]->ShowPlus(i == 0);
  }
}

void UI_CardSheet::ShowRecord() {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  // The player's best cards first.
  std::vector<const CardInfo*> owned;
  // Cards without a table row are left out, since the sort below reads the grade through data().
  // Cards whose isOn() is false stay in, and SetCardInfo draws them grey with a lock.
  for (const CardInfo& card : record.inventory.cards)
    if (card.data()) owned.push_back(&card);
  // Higher grades come first, and the stable sort keeps cards of one grade in their inventory
  // order.
  std::stable_sort(owned.begin(), owned.end(), [](const CardInfo* a, const CardInfo* b) {
    return a->data()->grade > b->data()->grade;
  });
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i < owned.size())
      cards[i]->SetCardInfo(*owned[i]);
    else
      cards[i]->gameObject()->SetActive(false);
  }
  const UserInfo::User& u = record.user;
  const E_InventoryItem kinds[] = {E_InventoryItem::Dia,
                                   E_InventoryItem::Gold,
                                   E_InventoryItem::Pearl,
                                   E_InventoryItem::Scroll,
                                   E_InventoryItem::RedEnchantStone,
                                   E_InventoryItem::Exp,
                                   E_InventoryItem::Dice};
  // Runs parallel to kinds: amounts[i] is the count for kinds[i], so a change to one list needs
  // the same change in the other.
  const BigInteger* amounts[] = {
      &u.diaCount, &u.goldCount, &u.pearlCount, &u.scrollCount, &u.redEnchantStoneCount,
      &u.nowExp,   &u.diceCount};
  // The next free item cell, carried through all the loops below, so each group starts where the
  // last one stopped.
  size_t cell = 0;
  for (size_t i = 0; i < std::size(kinds) && cell < items.size(); ++i)
    items[cell++]->SetItem(kinds[i], *amounts[i]);
  // With eleven cells the seven kinds above fill 0 to 6, and the limit of 11 - 3 = 8 lets one
  // weapon into cell 7, keeping room for the lists that follow.
  for (const EquipmentInfo& weapon : record.inventory.weapons)
    if (cell < items.size() - 3)
      items[cell++]->SetItem(static_cast<E_InventoryItem>(weapon.idx), BigInteger(weapon.count),
                             E_Grade::rare);
  // Each list gives only its last entry, and the empty test has to come before back().
  for (const auto* list : {&record.inventory.horses, &record.inventory.treasures})
    if (!list->empty() && cell < items.size())
      items[cell++]->SetItem(static_cast<E_InventoryItem>(list->back().idx),
                             BigInteger(list->back().count), E_Grade::specialRare);
  while (cell < items.size()) items[cell++]->gameObject()->SetActive(false);
  const E_Currency currencies_[] = {E_Currency::Dia, E_Currency::Gold, E_Currency::Pearl,
                                    E_Currency::Scroll};
  const BigInteger* held[] = {&u.diaCount, &u.goldCount, &u.pearlCount, &u.scrollCount};
  for (size_t i = 0; i < currencies.size(); ++i) {
    currencies[i]->SetCurrency(currencies_[i], *held[i]);
    currencies[i]->ShowPlus(i == 0);
  }
}
