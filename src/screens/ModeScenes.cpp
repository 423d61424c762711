/*
 * Builds the raid and tier battle scenes, registers them with the scene manager and lists them in
 * the screen registry. Both builders start from the same canvas, which comes with the rules, the
 * popups, the navigation frame and the sleep mode, and then add their own display to it. An entry
 * registers the scenes again and loads its own by name, so it does not depend on an earlier call
 * to Register.
 */
#include "screens/ModeScenes.h"

#include "app/SceneName.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/SleepModeManager.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "screens/ScreenCommands.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

// What every battle scene stands on: the rules, the popups and the frame.
engine::GameObject* BattleCanvas(const char* name) {
  // The outer check avoids an empty object when both managers exist. The inner ones add just the
  // missing manager: with a StatusManager there already, only a QuestManager is added.
  if (!StatusManager::Exists() || !QuestManager::Instance()) {
    engine::GameObject* rules = engine::GameObject::Create("ModeManagers");
    if (!StatusManager::Exists()) rules->AddComponent<StatusManager>();
    if (!QuestManager::Instance()) rules->AddComponent<QuestManager>();
  }
  ScreenCommands::Install();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas(name, 0);
  // The ground colour goes on the canvas object itself, so there is no separate field object
  // between the canvas and the display.
  canvas->AddComponent<engine::Image>()->SetColor(Palette::Hex(0x1C1A28));
  PopupManager::Create();
  if (!Navigations::Instance()) Navigations::Create();
  if (!SleepModeManager::Instance()) SleepModeManager::Create();
  return canvas;
}

void BuildRaid(engine::Scene&) {
  // BattleCanvas runs before Make does, so the rules, popups and frame are in place when the
  // display is made.
  ScreenBuilder::Make<Raid_TopCanvas>(BattleCanvas("RaidCanvas"), "Raid_TopCanvas");
}

void BuildTier(engine::Scene&) {
  ScreenBuilder::Make<TierBattle_TopCanvas>(BattleCanvas("TierBattleCanvas"),
                                            "TierBattle_TopCanvas");
}

ScreenRegistry::Entry SceneEntry(SceneName scene, std::vector<std::string> members) {
  // Kept as a string and captured by value, because the function below runs after SceneEntry has
  // returned. Entry name, loaded name and registered name all come from SceneNameText, so they
  // stay in step.
  std::string name = SceneNameText(scene);
  return {name, ScreenRegistry::Kind::Scene,
          [name](engine::GameObject*) -> engine::GameObject* {
            ModeScenes::Register();
            engine::SceneManager::LoadScene(name);
            return nullptr;
          },
          std::move(members)};
}

}  // namespace

void ModeScenes::Register() {
  engine::SceneManager::Register(SceneNameText(SceneName::Raid_v2), BuildRaid);
  engine::SceneManager::Register(SceneNameText(SceneName::TierBattle_v1), BuildTier);
  for (SceneName scene : {SceneName::Raid_v2, SceneName::TierBattle_v1})
    SceneCommands::Declare(SceneNameText(scene), {SceneCommands::Command::battle, SceneCommands::Command::openers, SceneCommands::Command::refreshes});
}

void ModeScenes::RegisterEntries() {
  ScreenRegistry::Add(SceneEntry(SceneName::Raid_v2, {"textTime", "textRealTimeScore",
                                                      "goResultPopup", "textTotalTime",
                                                      "textScore"}));
  ScreenRegistry::Add(SceneEntry(SceneName::TierBattle_v1,
                                 {"textTime", "imgBossFilled", "imgEnemyFilled", "textInfo",
                                  "goPopupSuccess", "textSuccessGrades0", "textSuccessGrades1",
                                  "goPopupFailed", "textFailed"}));
}
