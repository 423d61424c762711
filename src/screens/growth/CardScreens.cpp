#include "screens/growth/CardScreens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/E_Popup.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_BigCard.h"
#include "ui/UI_BigCardForRaidBoss.h"
#include "ui/UI_MiddleCard.h"
#include "ui/UI_SmallCard.h"

namespace {

engine::Handle<Popup_TroopFormationNew> troopScreen;

bool IsNewCard(int cardIdx) {
  Navigation_TopCanvas* top = Navigations::top();
  return top && std::find(top->newCards.begin(), top->newCards.end(), cardIdx) != top->newCards.end();
}

template <class T>
T* MakeOnOwnCanvas(const char* name) {
  engine::GameObject* canvas =
      ScreenBuilder::CreateCanvas(std::string(name) + "Canvas", CardScreens::kSortingOrder);
  return ScreenBuilder::Make<T>(canvas, name);
}

}  // namespace

Popup_TroopFormationNew* CardScreens::Troop() {
  if (!troopScreen) troopScreen = MakeOnOwnCanvas<Popup_TroopFormationNew>("Popup_TroopFormationNew");
  return troopScreen.get();
}

void CardScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  UI_MiddleCard::SetNewCardTest(IsNewCard);
  Navigation_TopCanvas::neighbours().refreshTroopSlots = [] {
    if (troopScreen && troopScreen->isShown()) troopScreen->RefreshSlot();
  };
  PopupManager::RegisterScreen(
      E_Popup::troop, {[] { Troop()->Show(); },
                       [] {
                         if (troopScreen && troopScreen->isShown()) troopScreen->OnClickClose();
                       },
                       [] { return troopScreen && troopScreen->isShown(); }});

  ScreenRegistry::Add({"Popup_TroopFormationNew", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen =
                             ScreenBuilder::Make<Popup_TroopFormationNew>(canvas, "Popup_TroopFormationNew");
                         screen->Show();
                         screen->gameObject()->SetActive(true);
                         return screen->gameObject();
                       },
                       {"textLeftTitle", "trCloseBtn", "rtInfoBtn", "leftLeaderPopup",
                        "textLeaderNames0", "leaderBigCards0", "leaderSkillInfos0", "slots0",
                        "imgTabBtns0", "textStoneCount0", "scrollView"}});
  ScreenRegistry::Add({"UI_MiddleCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_MiddleCard>(canvas, "UI_MiddleCard");
                         card->SetCardInTroopFormation(nullptr);
                         return card->gameObject();
                       },
                       {"btn", "goCardInner", "goGauge", "imgGaugeFilled", "textGaugeCount"}});
  ScreenRegistry::Add({"UI_SmallCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_SmallCard>(canvas, "UI_SmallCard");
                         card->SetCardByIdx(1001);
                         return card->gameObject();
                       },
                       {"btn", "goCardInner", "textCount"}});
  ScreenRegistry::Add({"UI_BigCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_BigCard>(canvas, "UI_BigCard");
                         card->SetCardByLeaderIdx(101, 3);
                         return card->gameObject();
                       },
                       {"goCardInner"}});
  ScreenRegistry::Add({"UI_BigCardForRaidBoss", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_BigCardForRaidBoss>(
                             canvas, "UI_BigCardForRaidBoss");
                         card->Refresh(0);
                         return card->gameObject();
                       },
                       {"rect"}});
}
