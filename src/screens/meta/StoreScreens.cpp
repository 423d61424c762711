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

template <class T>
PopupManager::ScreenHooks StoreHooksFor(const char* name, std::function<void(T*)> show,
                                   std::function<void(T*)> close) {
  PopupManager::ScreenHooks hooks;
  hooks.open = [name, show] { show(MetaCanvas::Screen<T>(name)); };
  hooks.isShown = [] {
    T* screen = engine::SceneManager::FindObjectOfType<T>(true);
    return screen && screen->isShown();
  };
  hooks.closeIfShown = [close] {
    T* screen = engine::SceneManager::FindObjectOfType<T>(true);
    if (screen && screen->isShown()) close(screen);
  };
  return hooks;
}

// The four ad-buff icons under the top bar's equipment, made with the first refresh; the
// stage's title, progress and boss bars take the top centre.
void RefreshAdBuffButtons() {
  Navigations* frame = Navigations::Instance();
  if (!frame || !frame->topCanvas) return;
  engine::GameObject* bar = frame->topCanvas->gameObject();
  engine::GameObject* row = bar->FindChild("AdBuffBtns");
  if (!row) {
    row = engine::GameObject::Create("AdBuffBtns", bar);
    row->transform().MakeRect();
    row->transform().SetAnchors({0, 1}, {0, 1});
    row->transform().SetPivot({0, 1});
    row->transform().SetSizeDelta({4 * 58, 50});
    row->transform().SetAnchoredPosition({140, -206});
    for (int i = 0; i < 4; ++i) {
      auto* button = ScreenBuilder::Make<UI_AdBuffBtn>(row, "AdBuffBtn" + std::to_string(i));
      button->type = static_cast<E_Ad>(i);
      button->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
      button->transform().SetSizeDelta({50, 50});
      button->transform().SetAnchoredPosition({25.0f + 58 * i, 0});
    }
  }
  for (UI_AdBuffBtn* button : row->GetComponentsInChildren<UI_AdBuffBtn>(true)) button->Refresh();
}

// The arrow's way to the ad-buff icons, once the first refresh made them.
void InstallAdBuffTargets() {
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

void StoreScreens::InstallOpeners() {
  InstallAdBuffTargets();
  PopupManager::RegisterScreen(
      E_Popup::store, StoreHooksFor<Popup_Store>("Popup_Store", [](Popup_Store* s) { s->Show(); },
                                            [](Popup_Store* s) { s->OnClickCloseBtn(); }));
  PopupManager::RegisterScreen(
      E_Popup::advertisementBuff,
      StoreHooksFor<Popup_Advertisement>(
          "Popup_Advertisement",
          [](Popup_Advertisement* s) {
            EnsureVideoPlayer();
            s->Show();
          },
          [](Popup_Advertisement* s) { s->OnClickClose(); }));
  PopupManager::RegisterScreen(
      E_Popup::advertisementDia,
      StoreHooksFor<Popup_AdvertisementDia>(
          "Popup_AdvertisementDia",
          [](Popup_AdvertisementDia* s) {
            EnsureVideoPlayer();
            s->Show();
          },
          [](Popup_AdvertisementDia* s) { s->OnClickCloseBtn(); }));
  PopupManager::RegisterScreen(
      E_Popup::attendance,
      StoreHooksFor<Popup_Attendance>("Popup_Attendance", [](Popup_Attendance* s) { s->Show(false); },
                                 [](Popup_Attendance* s) { s->OnClickClose(); }));
  PopupManager::RegisterScreen(
      E_Popup::afkReward,
      StoreHooksFor<Popup_AfkReward>("Popup_AfkReward", [](Popup_AfkReward* s) { s->Show(); },
                                [](Popup_AfkReward* s) { s->OnClickClose(); }));
}

namespace {

void RegisterStoreEntries() {
  ScreenRegistry::Add({"Popup_Store", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* store = ScreenBuilder::Make<Popup_Store>(canvas, "Popup_Store");
                         store->Open();
                         return store->gameObject();
                       },
                       {"goTabCheck0", "goTabCheck4", "scrolls0", "scrolls4"}});
  ScreenRegistry::Add({"Popup_BattlePass", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* pass = ScreenBuilder::Make<Popup_BattlePass>(canvas, "Popup_BattlePass");
                         pass->Show();
                         return pass->gameObject();
                       },
                       {"goLeftCheck0", "goLeftAlarms0", "topMenus0", "textLevel",
                        "textMilageReward", "goPassPurchasedOff", "scroll"}});
  ScreenRegistry::Add({"Popup_Advertisement", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* ads = ScreenBuilder::Make<Popup_Advertisement>(canvas,
                                                                             "Popup_Advertisement");
                         ads->Open();
                         return ads->gameObject();
                       },
                       {"boxes0", "boxes3"}});
  ScreenRegistry::Add({"Popup_AdvertisementDia", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* dia = ScreenBuilder::Make<Popup_AdvertisementDia>(
                             canvas, "Popup_AdvertisementDia");
                         dia->Open();
                         return dia->gameObject();
                       },
                       {"goBtnOn", "goBtnOff", "textDescription", "textOffBtn", "textDaily"}});
  ScreenRegistry::Add({"Popup_Attendance", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* days = ScreenBuilder::Make<Popup_Attendance>(canvas,
                                                                           "Popup_Attendance");
                         days->ShowWithoutReward();
                         return days->gameObject();
                       },
                       {"items0", "items6", "goGlows0", "goTaken0"}});
  ScreenRegistry::Add({"Popup_AfkReward", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         // As after an hour and a half away.
                         if (UserInfoManager* records = UserInfoManager::Instance())
                           records->lastSaveDate = DateTime::UtcNow().AddHours(-1.5);
                         auto* idle = ScreenBuilder::Make<Popup_AfkReward>(canvas, "Popup_AfkReward");
                         idle->Show();
                         return idle->gameObject();
                       },
                       {"textTime", "textGoldPerMin", "textExpPerMin", "rewards0", "rewards1"}});
  ScreenRegistry::Add({"UI_AdBuffBtn", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* button = ScreenBuilder::Make<UI_AdBuffBtn>(canvas, "UI_AdBuffBtn");
                         button->Refresh();
                         return button->gameObject();
                       },
                       {"imgGauge"}});
  ScreenRegistry::Add({"UI_StoreProduct", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = ScreenBuilder::Make<UI_StoreProduct>(canvas, "UI_StoreProduct");
                         cell->Set(201);
                         return cell->gameObject();
                       },
                       {"textTitle", "textPrice", "textLimitDescription", "goOn", "goOff"}});
  ScreenRegistry::Add({"UI_CurrencyItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = ScreenBuilder::Make<UI_CurrencyItem>(canvas, "UI_CurrencyItem");
                         cell->Set(E_InventoryItem::Dia);
                         return cell->gameObject();
                       },
                       {"textCount", "imgIcon", "btnPlus"}});
}

}  // namespace

void StoreScreens::Register() {
  RegisterStoreEntries();
  InstallOpeners();
}

void StoreScreens::OpenAttendanceWithoutReward() {
  MetaCanvas::Screen<Popup_Attendance>("Popup_Attendance")->ShowWithoutReward();
}

void StoreScreens::OpenBattlePass() {
  MetaCanvas::Screen<Popup_BattlePass>("Popup_BattlePass")->Show();
}

void StoreScreens::RefreshAdBuffIcons() {
  RefreshAdBuffButtons();
}
