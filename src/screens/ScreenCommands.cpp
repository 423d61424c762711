/*
 * Forwards the scene commands to the static entry points of the screen groups. One shared object
 * stands behind both interfaces, and Install must run before a scene's commands can reach it. Most
 * calls pass straight through; those that go by way of an instance test it for null first and do
 * nothing when it is absent.
 */
#include "screens/ScreenCommands.h"

#include "battle/views/shared/BattleModeScreens.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "screens/growth/CardScreens.h"
#include "screens/growth/GachaScreens.h"
#include "screens/growth/GrowthScreens.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/meta/LaunchGreeting.h"
#include "screens/meta/MetaScreens.h"
#include "screens/meta/StoreScreens.h"

ScreenCommands& ScreenCommands::Get() {
  // Built on the first call and kept until the program ends, so the pointers handed out by Install
  // stay valid across scenes.
  static ScreenCommands commands;
  return commands;
}

void ScreenCommands::Install() {
  // The same object is passed twice because it implements both interfaces, openers first and
  // refreshes second.
  SceneCommands::InstallScreens(&Get(), &Get());
}

void ScreenCommands::OpenRanking() {
  MetaScreens::OpenRanking();
}

void ScreenCommands::OpenSetting() {
  MetaScreens::OpenSetting();
}

void ScreenCommands::OpenBattlePass() {
  StoreScreens::OpenBattlePass();
}

void ScreenCommands::OpenEquipment(bool isWeapon) {
  GachaScreens::OpenEquipment(isWeapon);
}

void ScreenCommands::OpenProfileTab(int tab) {
  GrowthScreens::OpenProfileTab(tab);
}

void ScreenCommands::OpenBattleLobbyTab(int tab) {
  BattleModeScreens::OpenLobbyTab(tab);
}

void ScreenCommands::OpenSweep() {
  BattleModeScreens::OpenSweep();
}

void ScreenCommands::OpenAttendanceWithoutReward() {
  StoreScreens::OpenAttendanceWithoutReward();
}

void ScreenCommands::OpenCompoundTab() {
  CardScreens::OpenCompoundTab();
}

void ScreenCommands::AskOpenSlot(std::function<void()> confirm, std::function<void()> close) {
  // Without the question popup neither callback is moved or run, so a caller can't count on
  // hearing back.
  if (Popup_InventoryQuestion* question = GachaScreens::InventoryQuestion())
    question->ShowOpenSlot(std::move(confirm), std::move(close));
}

void ScreenCommands::GreetFirstStage() {
  LaunchGreeting::OnFirstStageStart();
}

void ScreenCommands::ShowLevelUp(int oldLevel, int newLevel,
                                 const std::vector<InventoryItemInfo>& rewards) {
  GrowthScreens::ShowLevelUp(oldLevel, newLevel, rewards);
}

void ScreenCommands::ShowMainQuest() {
  GrowthScreens::ShowMainQuest();
}

void ScreenCommands::RefreshTroopSlots() {
  CardScreens::RefreshTroopSlots();
}

void ScreenCommands::RefreshSkillSlotLevels() {
  if (UI_SkillPanel* bar = UI_SkillPanel::Instance()) bar->RefreshSlotLevel();
}

void ScreenCommands::RefreshQuestPopup() {
  GrowthScreens::RefreshQuestPopup();
}

void ScreenCommands::RefreshAdBuffButtons() {
  StoreScreens::RefreshAdBuffIcons();
}

void ScreenCommands::RefreshEquipmentMarks() {
  GachaScreens::RefreshEquipmentMarks();
}

bool ScreenCommands::PointMainQuestForMoment() {
  QuestManager* quests = QuestManager::Instance();
  // False means there was no quest manager to ask; true means only that the request was passed on.
  if (!quests) return false;
  quests->SetTutorialArrowForMoment();
  return true;
}
