#include "screens/ScreenCatalog.h"

#include "battle/BattleScreens.h"
#include "frame/FrameNavigation.h"
#include "frame/FramePopups.h"
#include "frame/StartupScreens.h"
#include "screens/GameScenes.h"
#include "screens/NavalScenes.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiWidgets.h"

void ScreenCatalog::RegisterAll() {
  if (!ScreenRegistry::Entries().empty()) return;
  UiWidgets::Register();
  FramePopups::Register();
  FrameNavigation::Register();
  StartupScreens::Register();
  GameScenes::RegisterEntries();
  BattleScreens::Register();
  NavalScenes::RegisterEntries();
}
