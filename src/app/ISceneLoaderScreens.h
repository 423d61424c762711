#pragma once

// What the scene loader needs of the screens above it: closing every screen
// on the back-key stack, the loading covers, and the battle lobby that the
// way back from a special battle opens. The frame installs it on the loader.
class ISceneLoaderScreens {
 public:
  virtual ~ISceneLoaderScreens() = default;
  virtual void CloseAllScreens() = 0;
  // 2 the network spinner, 1 the data-loading cover; anything else none.
  virtual void ShowLoadingCover(int loadingNum) = 0;
  virtual bool IsDataLoadingCoverShown() = 0;
  // The battle lobby opened on a tab: 0 raid, 1 destruction, 2 attribute stone.
  virtual void OpenBattleLobby(int tab) = 0;
};
