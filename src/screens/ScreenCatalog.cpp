/*
 * Runs the registration of each screen group in one fixed sequence, behind a guard that makes
 * repeat calls harmless. The groups do more than add registry entries: the tutorial group installs
 * arrow targets, and the card group also hands its popups to the popup manager.
 */
#include "screens/ScreenCatalog.h"

#include "battle/views/shared/BattleModeScreens.h"
#include "battle/views/stage/BattleScreens.h"
#include "battle/views/stage/StageFlowScreens.h"
#include "frame/FrameNavigation.h"
#include "frame/FramePopups.h"
#include "frame/StartupScreens.h"
#include "screens/DungeonScreens.h"
#include "screens/GameScenes.h"
#include "screens/PartWidgets.h"
#include "screens/SkillBarScreens.h"
#include "screens/TutorialScreens.h"
#include "screens/growth/GachaScreens.h"
#include "screens/meta/StoreScreens.h"
#include "screens/meta/MetaScreens.h"
#include "screens/growth/GrowthScreens.h"
#include "screens/growth/CardScreens.h"
#include "screens/NavalScenes.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiWidgets.h"

void ScreenCatalog::RegisterAll() {
  // The guard looks at the registry itself, not at a flag, so a single entry added before this
  // call makes it return with no group registered.
  if (!ScreenRegistry::Entries().empty()) return;
  UiWidgets::Register();
  FramePopups::Register();
  FrameNavigation::Register();
  StartupScreens::Register();
  GameScenes::RegisterEntries();
  GachaScreens::Register();
  BattleModeScreens::Register();
  StoreScreens::Register();
  MetaScreens::Register();
  DungeonScreens::Register();
  BattleScreens::Register();
  GrowthScreens::Register();
  CardScreens::Register();
  NavalScenes::RegisterEntries();
  TutorialScreens::Register();
  PartWidgets::Register();
  SkillBarScreens::Register();
  StageFlowScreens::Register();
}
