#include "support/CatalogHooks.h"

#include "battle/StageBattle.h"
#include "frame/Navigation_TopCanvas.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/meta/Popup_Setting.h"
#include "ui/ScreenRegistry.h"

namespace test {

void CatalogHooks::Clear() {
  ScreenRegistry::Clear();
  Navigation_TopCanvas::neighbours() = {};
  StageBattle::onFirstStageStart = nullptr;
  Popup_TroopFormationNew::openCompoundTab = nullptr;
  Popup_Setting::showAttendanceWithoutReward() = nullptr;
}

}  // namespace test
