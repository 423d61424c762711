/*
 * Connects the store and reward screens to the rest of the game in two ways. The screen registry
 * gets entries that each build a new screen on a given canvas and bring it to a presentable state.
 * The popup manager gets openers that fetch the screen from MetaCanvas when the popup is asked
 * for. Alongside these it creates and refreshes the row of ad-buff icons on the top bar and tells
 * the tutorial how to find them. The battle pass has a registry entry but no popup opener here;
 * OpenBattlePass shows it directly.
 */
#include "screens/meta/StoreScreens.h"

#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/TutorialTargets.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaCanvas.h"
#include "screens/meta/Popup_AdvertisementDia.h"
#include "screens/meta/Popup_Advertisement.h"
#include "screens/meta/Popup_AfkReward.h"
#include "screens/meta/Popup_Attendance.h"
#include "screens/meta/Popup_BattlePass.h"
#include "screens/meta/Popup_Store.h"
#include "screens/meta/UI_AdBuffBtn.h"
#include "screens/meta/UI_CurrencyItem.h"
#include "screens/meta/UI_StoreProduct.h"
#include "services/AdmobManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

void EnsureVideoPlayer() {
  AdmobManager::EnsurePlayer();
}

// The popup of the meta canvas, made on its first opening.
template <class T>
void RegisterOnCanvas(E_Popup popup, const char* name) {
  // The opener keeps only the pointer to the name and uses it later, so the name has to outlive
  // the registration; the callers pass string literals.
  PopupManager::Register<T>(popup, [name] { return MetaCanvas::Screen<T>(name); });
}

// The four ad-buff icons under the top bar's equipment, made with the first refresh; the
// stage's title, progress and boss bars take the top centre.
void RefreshAdBuffButtons() {
  Navigations* frame = Navigations::Instance();
  if (!frame || !frame->topCanvas) return;
  engine::GameObject* bar = frame->topCanvas->gameObject();
  // The child's presence serves as the mark that the icons were made. Later refreshes find the row
  // by this name and skip the building, and the tutorial lookup below uses the same name, so the
  // two must change together.
  engine::GameObject* row = bar->FindChild("AdBuffBtns");
  if (!row) {
    row = engine::GameObject::Create("AdBuffBtns", bar);
    row->transform().MakeRect();
    row->transform().SetAnchors({0, 1}, {0, 1});
    row->transform().SetPivot({0, 1});
    // Four icons at a pitch of 58 give a row 232 wide.
    row->transform().SetSizeDelta({4 * 58, 50});
    row->transform().SetAnchoredPosition({140, -206});
    for (int i = 0; i < 4; ++i) {
      auto* button = ScreenBuilder::Make<UI_AdBuffBtn>(row, "AdBuffBtn" + std::to_string(i));
      // The loop index becomes the ad kind, and UI_AdBuffBtn uses the same number to pick its
      // icon. It must be set before the Refresh at the end of this function reads it.
      button->type = static_cast<E_Ad>(i);
      // The icon's own Build centres it at 56 by 56; these lines replace that with the left edge
      // of the row and a size of 50.
      button->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
      button->transform().SetSizeDelta({50, 50});
      // The positions come out as 25, 83, 141 and 199, which leaves a gap of 8 between icons that
      // are 50 wide.
      button->transform().SetAnchoredPosition({25.0f + 58 * i, 0});
    }
  }
  // Reached both after building and when the row already existed, so new icons get their sprite
  // and gauge in the same call that makes them.
  for (UI_AdBuffBtn* button : row->GetComponentsInChildren<UI_AdBuffBtn>(true)) button->Refresh();
}

// The arrow's way to the ad-buff icons, once the first refresh made them.
void InstallAdBuffTargets() {
  // The lookup runs each time the tutorial asks for the target, not at installation, because
  // neither the top bar nor the icon row need exist yet. Until they do it gives no target. The
  // index is captured by value since the loop is over by the time the lookup runs.
  for (int i = 0; i < 4; ++i)
    TutorialTargets::Install("adBuffBtns[" + std::to_string(i) + "]",
                             [i]() -> std::optional<TutorialTarget> {
                               Navigations* frame = Navigations::Instance();
                               if (!frame || !frame->topCanvas) return std::nullopt;
                               engine::GameObject* row =
                                   frame->topCanvas->gameObject()->FindChild("AdBuffBtns");
                               if (!row) return std::nullopt;
                               return TutorialTargets::Of(
                                   row->FindChild("AdBuffBtn" + std::to_string(i)));
                             });
}

}  // namespace

// Depends on nothing made by RegisterStoreEntries, so it can be called without Register. The
// openers only run when a popup is requested, so no screen is created here.
void StoreScreens::InstallOpeners() {
  InstallAdBuffTargets();
  RegisterOnCanvas<Popup_Store>(E_Popup::store, "Popup_Store");
  // The two ad popups show videos: the player is made before either opens.
  PopupManager::Register<Popup_Advertisement>(E_Popup::advertisementBuff, [] {
    auto* screen = MetaCanvas::Screen<Popup_Advertisement>("Popup_Advertisement");
    EnsureVideoPlayer();
    return screen;
  });
  PopupManager::Register<Popup_AdvertisementDia>(E_Popup::advertisementDia, [] {
    auto* screen = MetaCanvas::Screen<Popup_AdvertisementDia>("Popup_AdvertisementDia");
    EnsureVideoPlayer();
    return screen;
  });
  RegisterOnCanvas<Popup_Attendance>(E_Popup::attendance, "Popup_Attendance");
  RegisterOnCanvas<Popup_AfkReward>(E_Popup::afkReward, "Popup_AfkReward");
}

namespace {

// Each entry returns the object it made, already filled or opened, so the registry's caller needs
// no knowledge of the particular screen.
void RegisterStoreEntries() {
  ScreenRegistry::Add({"Popup_Store", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* store = ScreenBuilder::Make<Popup_Store>(canvas, "Popup_Store");
                         // Open is used and not Show, because Show deactivates the store when the
                         // popup gate refuses, and the entry would then return a hidden screen.
                         store->Open();
                         return store->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_BattlePass", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* pass = ScreenBuilder::Make<Popup_BattlePass>(canvas, "Popup_BattlePass");
                         pass->Show();
                         return pass->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Advertisement", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* ads = ScreenBuilder::Make<Popup_Advertisement>(canvas,
                                                                             "Popup_Advertisement");
                         ads->Open();
                         return ads->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_AdvertisementDia", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* dia = ScreenBuilder::Make<Popup_AdvertisementDia>(
                             canvas, "Popup_AdvertisementDia");
                         dia->Open();
                         return dia->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Attendance", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* days = ScreenBuilder::Make<Popup_Attendance>(canvas,
                                                                           "Popup_Attendance");
                         // Shows the days without taking a reward, so viewing this entry does not
                         // use up a day.
                         days->ShowWithoutReward();
                         return days->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_AfkReward", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         // As after an hour and a half away.
                         if (UserInfoManager* records = UserInfoManager::Instance())
                           records->lastSaveDate = DateTime::UtcNow().AddHours(-1.5);
                         // The save date was moved back first, so both the building of the popup
                         // and Show run with the changed value. It is written to the shared
                         // UserInfoManager, so other readers of lastSaveDate see it too.
                         auto* idle = ScreenBuilder::Make<Popup_AfkReward>(canvas, "Popup_AfkReward");
                         idle->Show();
                         return idle->gameObject();
                       }});
  ScreenRegistry::Add({"UI_AdBuffBtn", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* button = ScreenBuilder::Make<UI_AdBuffBtn>(canvas, "UI_AdBuffBtn");
                         // The type is not assigned here, so this icon shows the default, buff1.
                         button->Refresh();
                         return button->gameObject();
                       }});
  ScreenRegistry::Add({"UI_StoreProduct", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = ScreenBuilder::Make<UI_StoreProduct>(canvas, "UI_StoreProduct");
                         // Row 201 is the first product on the store's third page, as listed in
                         // Popup_Store::PageRows.
                         cell->Set(201);
                         return cell->gameObject();
                       }});
  ScreenRegistry::Add({"UI_CurrencyItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = ScreenBuilder::Make<UI_CurrencyItem>(canvas, "UI_CurrencyItem");
                         cell->Set(E_InventoryItem::Dia);
                         return cell->gameObject();
                       }});
}

}  // namespace

void StoreScreens::Register() {
  RegisterStoreEntries();
  InstallOpeners();
}

// Asks MetaCanvas for the same type and name as the popup manager's attendance opener, but goes
// around the manager because the plain opening has no way to say that no reward is to be taken.
void StoreScreens::OpenAttendanceWithoutReward() {
  MetaCanvas::Screen<Popup_Attendance>("Popup_Attendance")->ShowWithoutReward();
}

// Relies on MetaCanvas handing back a screen, as the result is used at once.
void StoreScreens::OpenBattlePass() {
  MetaCanvas::Screen<Popup_BattlePass>("Popup_BattlePass")->Show();
}

void StoreScreens::RefreshAdBuffIcons() {
  RefreshAdBuffButtons();
}
