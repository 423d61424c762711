/*
 * Passes the scene loader's requests on to the input manager, the loading covers and the scene
 * openers; without an input manager or covers, the request does nothing or answers false.
 */
#include "frame/FrameSceneScreens.h"

#include <string>

#include "app/InputManager.h"
#include "player/SceneCommands.h"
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
  // Number 1 starts the plain gauge and 2 the network gauge; any other number shows nothing.
  if (loadingNum == 1) covers->StartGauge();
  if (loadingNum == 2) covers->StartNetworkGauge();
}

bool FrameSceneScreens::IsDataLoadingCoverShown() {
  UI_DataLoading* covers = UI_DataLoading::Instance();
  return covers && covers->isDataCoverShown();
}

void FrameSceneScreens::OpenBattleLobby(int tab) {
  SceneCommands::openers().OpenBattleLobbyTab(tab);
}
