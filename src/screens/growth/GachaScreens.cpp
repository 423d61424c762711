/*
 * Makes the draw, equipment, treasure and question screens and connects them to the rest of the
 * game in two ways. Register adds sample entries to the screen list, each a function that builds a
 * screen or widget on the canvas it is given and fills it with fixed data. It also installs the
 * popup manager's openers, which reuse a living screen or make one on the shared canvas from
 * Canvas(). Callers that need a screen directly go through the same lookup, so they work with the
 * same object as the openers.
 */
#include "screens/growth/GachaScreens.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/SceneManager.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/UserInfoManager.h"
#include "frame/Navigation_TopCanvas.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_TreasureNew.h"
#include "screens/growth/UI_TreasureBox.h"
#include "screens/growth/UI_ItemBox.h"
#include "screens/growth/Popup_GachaInfomation.h"
#include "screens/growth/UI_GachaItem.h"
#include "screens/growth/UI_GachaLevelRewardBox.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;
// Used both to find the canvas and to create it. The two uses must agree, or Canvas() would add
// another canvas on each call.
constexpr const char* kCanvasName = "GrowthCanvas";
// Above the stage and the navigation frame, below the shared dialogs.
constexpr int kGrowthScreensOrder = 400;
// The level reward box shown alone offers a random Epic hero card, as the draw levels do.
constexpr int kSampleCardRewardText = 99088;

// The sample entries pass the canvas they are handed, while the openers pass
// GachaScreens::Canvas().
template <class T>
T* MakeGachaOn(engine::GameObject* canvas, const char* name) {
  return ScreenBuilder::Make<T>(canvas, name);
}

// Asks Instance() first and makes a screen only when it gives null; without that check each
// opening would put another Popup_Gacha on the canvas.
Popup_Gacha* GachaScreen() {
  if (Popup_Gacha* gacha = Popup_Gacha::Instance()) return gacha;
  return MakeGachaOn<Popup_Gacha>(GachaScreens::Canvas(), "Popup_Gacha");
}

// Also used by OpenEquipment, which calls Show on the result without a null check, so this must
// hand back a screen.
Popup_EquipmentNew* EquipmentScreen() {
  if (Popup_EquipmentNew* equipment = Popup_EquipmentNew::Instance()) return equipment;
  return MakeGachaOn<Popup_EquipmentNew>(GachaScreens::Canvas(), "Popup_EquipmentNew");
}

void RegisterEquipment() {
  // This entry and the horse entry build the same class under the same object name. They differ in
  // the list name, the item type given to Show and the description set for horses.
  ScreenRegistry::Add({"Popup_EquipmentNew", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* equipment = MakeGachaOn<Popup_EquipmentNew>(canvas, "Popup_EquipmentNew");
                         equipment->gameObject()->SetActive(true);
                         equipment->Show(E_InventoryItemType::weapon);
                         return equipment->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_EquipmentNew (horses)", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* equipment = MakeGachaOn<Popup_EquipmentNew>(canvas, "Popup_EquipmentNew");
                         equipment->gameObject()->SetActive(true);
                         equipment->Show(E_InventoryItemType::horse);
                         equipment->SetDescription(7);
                         return equipment->gameObject();
                       }});
  ScreenRegistry::Add({"UI_ItemBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = MakeGachaOn<UI_ItemBox>(canvas, "UI_ItemBox");
                         cell->SetWeapon(210);
                         cell->SetHighLight(true);
                         return cell->gameObject();
                       }});
}

Popup_TreasureNew* TreasureScreen() {
  if (Popup_TreasureNew* treasure = Popup_TreasureNew::Instance()) return treasure;
  return MakeGachaOn<Popup_TreasureNew>(GachaScreens::Canvas(), "Popup_TreasureNew");
}

void RegisterTreasure() {
  for (int tab = 0; tab < 2; ++tab) {
    // Tab 0 gives the treasure entry and tab 1 the book entry. The lambda captures tab by value,
    // so each entry keeps its own number after the loop has ended.
    ScreenRegistry::Add({tab == 0 ? "Popup_TreasureNew" : "Popup_TreasureNew (books)", Kind::Popup,
                         [tab](engine::GameObject* canvas) {
                           auto* treasure = MakeGachaOn<Popup_TreasureNew>(canvas, "Popup_TreasureNew");
                           treasure->Show(tab == 0 ? E_InventoryItemType::treasure
                                                   : E_InventoryItemType::book);
                           return treasure->gameObject();
                         }});
  }
  ScreenRegistry::Add({"UI_TreasureBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* row = MakeGachaOn<UI_TreasureBox>(canvas, "UI_TreasureBox");
                         row->SetTreasure(403, false, E_InventoryItemType::treasure);
                         return row->gameObject();
                       }});
}

void RegisterQuestion() {
  // Use 0 shows the slot question and use 1 the reset question. Both get null callbacks, so the
  // samples carry no purchase or reset action of their own.
  for (int use = 0; use < 2; ++use) {
    ScreenRegistry::Add({use == 0 ? "Popup_InventoryQuestion" : "Popup_InventoryQuestion (reset)",
                         Kind::Popup,
                         [use](engine::GameObject* canvas) {
                           auto* question =
                               MakeGachaOn<Popup_InventoryQuestion>(canvas, "Popup_InventoryQuestion");
                           if (use == 0) {
                             // The sample player has every slot open: ask about slot 4.
                             UserInfo::User* user = UserInfoManager::user();
                             // The player's own count is changed only around ShowOpenSlot: with 3
                             // slots open, the next is 3 + 1 = 4. The saved value goes back
                             // straight after, or the player would be left with 3 open slots. A
                             // null user skips both writes.
                             int open = user ? user->openSlotCount : 0;
                             if (user) user->openSlotCount = 3;
                             question->ShowOpenSlot(nullptr, nullptr);
                             if (user) user->openSlotCount = open;
                           } else
                             question->ShowLevelupInit(nullptr);
                           return question->gameObject();
                         }});
  }
}

void RegisterGacha() {
  ScreenRegistry::Add({"Popup_Gacha", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* gacha = MakeGachaOn<Popup_Gacha>(canvas, "Popup_Gacha");
                         gacha->Show(false);
                         return gacha->gameObject();
                       }});
  // Builds the result view without a draw: the panels are swapped by hand and the tiles filled
  // directly, so neither the flash nor the timed reveal runs.
  ScreenRegistry::Add({"Popup_Gacha (result)", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* gacha = MakeGachaOn<Popup_Gacha>(canvas, "Popup_Gacha");
                         gacha->Show(false);
                         gacha->gachaPanel->SetActive(false);
                         gacha->resultPanel->SetActive(true);
                         gacha->isResultPanel = true;
                         // The count matches the eleven ids below, and rewards[i] is indexed
                         // without a bounds check, so change the two together.
                         gacha->LayTiles(11);
                         int i = 0;
                         for (int id : {1, 201, 305, 217, 402, 2, 3, 210, 504, 4, 320}) {
                           GachaReveal::Item item;
                           item.idx = id;
                           // Ids below 200 count as cards here: 1, 2, 3 and 4 go to SetCard
                           // through Fill, while 201 or 504 goes to SetItem.
                           item.isCard = id < 200;
                           // True for i = 0, 3, 6 and 9, which are the ids 1, 217, 3 and 4. Of
                           // these only 217 is an item, and Fill passes the mark on for items
                           // only.
                           item.isNew = i % 3 == 0;
                           gacha->rewards[i]->gameObject()->SetActive(true);
                           GachaReveal::Fill(*gacha->rewards[i], item);
                           gacha->rewards[i]->SetDisplay();
                           ++i;
                         }
                         // The three prices are those of a weapon draw, although the tiles above
                         // mix cards and items.
                         for (int o = 0; o < 3; ++o)
                           gacha->textRegachaPrices[o]->SetText(
                               std::to_string(GachaRules::GetPrice(E_Gacha::weapon, o)));
                         return gacha->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_GachaInfomation", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* info = MakeGachaOn<Popup_GachaInfomation>(canvas, "Popup_GachaInfomation");
                         info->Show(E_Gacha::card);
                         return info->gameObject();
                       }});
  ScreenRegistry::Add({"UI_GachaItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* item = MakeGachaOn<UI_GachaItem>(canvas, "UI_GachaItem");
                         item->transform().SetSizeDelta({288, 500});
                         item->Set(E_Gacha::weapon);
                         return item->gameObject();
                       }});
  ScreenRegistry::Add({"UI_GachaRewardItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* tile = MakeGachaOn<UI_GachaRewardItem>(canvas, "UI_GachaRewardItem");
                         tile->SetItem(E_InventoryItem::W18, true);
                         tile->SetDisplay();
                         return tile->gameObject();
                       }});
  ScreenRegistry::Add({"UI_GachaLevelRewardBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* box = MakeGachaOn<UI_GachaLevelRewardBox>(canvas, "UI_GachaLevelRewardBox");
                         box->SetCard(3, false, true, E_Grade::specialRare,
                                     FrameText::Get(kSampleCardRewardText), 2);
                         return box->gameObject();
                       }});
}

}  // namespace

// The troop screen's locked slots call this too. They get the living question, or a new one on the
// shared canvas.
Popup_InventoryQuestion* GachaScreens::InventoryQuestion() {
  if (Popup_InventoryQuestion* question = Popup_InventoryQuestion::Instance()) return question;
  return MakeGachaOn<Popup_InventoryQuestion>(Canvas(), "Popup_InventoryQuestion");
}

engine::GameObject* GachaScreens::Canvas() {
  // Only root objects of the active scene are searched, so a canvas is made on the first call in a
  // scene that has none. Without an active scene the search is skipped and a canvas is created at
  // once.
  if (engine::Scene* scene = engine::SceneManager::activeScene())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (root->name() == kCanvasName) return root;
  return ScreenBuilder::CreateCanvas(kCanvasName, kGrowthScreensOrder);
}

void GachaScreens::InstallOpeners() {
  // Registering builds nothing: the lookup for a living screen runs when an opener is called, not
  // here.
  PopupManager::Register<Popup_Gacha>(E_Popup::gacha, [] { return GachaScreen(); });
  PopupManager::Register<Popup_EquipmentNew>(E_Popup::equipment, [] { return EquipmentScreen(); });
  PopupManager::Register<Popup_TreasureNew>(E_Popup::treasure, [] { return TreasureScreen(); });
}

void GachaScreens::Register() {
  RegisterGacha();
  RegisterEquipment();
  RegisterTreasure();
  RegisterQuestion();
  // The openers use nothing that the four calls above set up, so they do not depend on the sample
  // entries.
  InstallOpeners();
}

void GachaScreens::RefreshEquipmentMarks() {
  // Asks Instance() instead of EquipmentScreen(), so a refresh does not create the screen. A
  // missing or hidden screen is skipped.
  if (Popup_EquipmentNew* screen = Popup_EquipmentNew::Instance(); screen && screen->isShown())
    screen->RefreshGetReward();
}

void GachaScreens::OpenEquipment(bool isWeapon) {
  // Does not go through the popup manager: the screen is found or made here, and the flag is
  // handed straight to Show.
  EquipmentScreen()->Show(isWeapon);
}
