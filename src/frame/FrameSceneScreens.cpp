#include "frame/FrameSceneScreens.h"

#include <string>

#include "app/InputManager.h"
#include "frame/E_Popup.h"
#include "frame/MissingNeighbour.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/PopupManager.h"
#include "frame/UI_DataLoading.h"

FrameSceneScreens& FrameSceneScreens::Get() {
  static FrameSceneScreens screens;
  return screens;
}

void FrameSceneScreens::CloseAllScreens() {
  if (InputManager* input = InputManager::Instance()) input->CloseAll(false);
}

void FrameSceneScreens::ShowLoadingCover(int loadingNum) {
  UI_DataLoading* covers = UI_DataLoading::Instance();
  if (!covers) return;
  if (loadingNum == 1) covers->StartGauge();
  if (loadingNum == 2) covers->StartNetworkGauge();
}

bool FrameSceneScreens::IsDataLoadingCoverShown() {
  UI_DataLoading* covers = UI_DataLoading::Instance();
  return covers && covers->isDataCoverShown();
}

void FrameSceneScreens::OpenBattleLobby(int tab) {
  if (Navigation_TopCanvas::neighbours().battleLobbyTab) {
    Navigation_TopCanvas::neighbours().battleLobbyTab(tab);
    return;
  }
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::raid);
  MissingNeighbour::Report("Popup_Raid.OnClickTabBtn(" + std::to_string(tab) + ")");
}
