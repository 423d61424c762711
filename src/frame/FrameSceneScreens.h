#pragma once

#include "app/ISceneLoaderScreens.h"

// What the scene loader asks of the frame: the back-key stack closed, the
// loading covers, and the battle lobby on a tab after a special battle.
class FrameSceneScreens : public ISceneLoaderScreens {
 public:
  static FrameSceneScreens& Get();

  void CloseAllScreens() override;
  void ShowLoadingCover(int loadingNum) override;
  bool IsDataLoadingCoverShown() override;
  void OpenBattleLobby(int tab) override;
};
