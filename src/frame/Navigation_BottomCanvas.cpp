#include "frame/Navigation_BottomCanvas.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Navigation_BottomCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  // Its own height at every aspect: a taller screen shows more field, not a taller strip.
  ui.Image("Strip", "panel_dark").At(UiAlign::Bottom, 0, 0).FillX(0, 0).Size(0, 132)
      .Color({0.07f, 0.08f, 0.12f, 0.85f}).Raycast(false);
  // The places the battle layer builds its skill bars into, once; both clear the column of
  // menu buttons on the left.
  ui.Object("LeaderSkillPanel").At(UiAlign::BottomLeft, 128, 22).Size(280, 88)
      .Bind("leaderSkillPanel", leaderSkillPanel);
  ui.Object("SkillPanel").At(UiAlign::BottomLeft, 428, 22).Size(554, 88)
      .Bind("skillPanel", skillPanel);
  ui.Button("DeckBtn", "", ButtonStyle::Gold).At(UiAlign::BottomRight, -24, 16).Size(100, 100)
      .Icon("icon_shield", 56).OnClick([this] { OnClickTroopBtn(); })
      .Bind("goDeckBtn", goDeckBtn);
}

void Navigation_BottomCanvas::OnClickTroopBtn() {
  if (engine::SceneManager::activeSceneName() == "Stage_v1") {
    if (Navigation_TopCanvas* top = Navigations::top()) top->OnClickTroopBtn();
    return;
  }
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(21);
}
