/*
 * Connects the battle lobby to the popup manager, the top bar and the screen registry. Register
 * just stores callbacks; the lobby itself is made when one of them first opens it.
 */
#include "battle/BattleModeScreens.h"

#include "battle/Popup_Raid.h"
#include "battle/UI_RaidSLobby.h"
#include "engine/GameObject.h"
#include "frame/E_Popup.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/PopupManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kLobbySortingOrder = 300;

}  // namespace

// An existing lobby is returned as it is, so repeated openings share one canvas.
Popup_Raid* BattleModeScreens::Lobby() {
  if (Popup_Raid::Instance()) return Popup_Raid::Instance();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("BattleLobbyCanvas", kLobbySortingOrder);
  return ScreenBuilder::Make<Popup_Raid>(canvas, "Popup_Raid");
}

void BattleModeScreens::Register() {
  // The close and is-shown callbacks ask Instance instead of Lobby, so that a mere question does
  // not create the screen.
  PopupManager::RegisterScreen(
      E_Popup::raid, {[] { Lobby()->Show(false); },
                      [] {
                        if (Popup_Raid* lobby = Popup_Raid::Instance())
                          if (lobby->isShown()) lobby->OnClickCloseBtn();
                      },
                      [] { return Popup_Raid::Instance() && Popup_Raid::Instance()->isShown(); }});
  Navigation_TopCanvas::neighbours().battleLobbyTab = [](int tab) {
    Popup_Raid* lobby = Lobby();
    // The lobby is shown before its tab is chosen, and one already open is not shown a second
    // time.
    if (!lobby->isShown()) lobby->Show(true);
    lobby->OnClickTabBtn(tab);
  };

  using Kind = ScreenRegistry::Kind;
  // This entry builds a lobby on the canvas it is handed and does not go through Lobby.
  ScreenRegistry::Add({"Popup_Raid", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* lobby = ScreenBuilder::Make<Popup_Raid>(canvas, "Popup_Raid");
                         lobby->Show(true);
                         lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
                         return lobby->gameObject();
                       },
                       {"goTabs0", "goTabs1", "goTabs2", "raidSLobby", "goTabAreas0", "bossCard",
                        "textName", "textEnterBtn", "scroll", "imgFace", "textRank",
                        "textMaxScore", "textRewardCount", "rewardInfoPopup"}});
}
