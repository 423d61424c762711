/*
 * Registers the start-up and stage scenes, fills them when they load, and lists them in the screen
 * registry. Loading the start-up scene makes the long-lived managers, if they are not there yet,
 * and then its canvas; loading the stage makes the rules, the field with its battle, the popups,
 * the navigation frame, the sleep mode and the chat. Register also takes in the dungeon and mode
 * scenes, and RegisterEntries also adds the mode scenes' entries. An entry for the start-up or the
 * stage calls Register just before it loads its scene, so it can be opened on its own.
 */
#include "screens/GameScenes.h"

#include "app/IllustManager.h"
#include "app/InputManager.h"
#include "app/ResourceLoader.h"
#include "app/SceneLoader.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "battle/views/shared/BattleModeScreens.h"
#include "battle/views/stage/StageBattleField.h"
#include "data/DataSet.h"
#include "data/GameConfig.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/FrameSceneScreens.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Scene_Intro.h"
#include "frame/SleepModeManager.h"
#include "frame/UI_DataLoading.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/DungeonScreens.h"
#include "screens/ModeScenes.h"
#include "screens/ScreenCommands.h"
#include "screens/StageField.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "services/PhotonChatManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/StyleManager.h"

namespace {

// The managers of the whole run, made once and kept over scene loads.
void BuildManagers() {
  // The managers outlive the intro scene, so the intro can load again while they stand. A root
  // object of the same name in a loaded scene ends the function here, before a second set is made.
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (root->name() == GameScenes::kManagersName) return;
  engine::GameObject* managers = engine::GameObject::Create(GameScenes::kManagersName);
  // Without this the next scene load would take the object away, and the managers on it with it.
  engine::GameObject::DontDestroyOnLoad(managers);
  managers->AddComponent<SceneLoader>();
  managers->AddComponent<InputManager>();
  managers->AddComponent<DataSet>();
  managers->AddComponent<TableDataManager>();
  managers->AddComponent<GameConfig>();
  managers->AddComponent<SystemManager>();
  managers->AddComponent<IllustManager>();
  managers->AddComponent<ResourceLoader>();
  managers->AddComponent<StyleManager>();
  managers->AddComponent<FirebaseManager>();
  managers->AddComponent<GpgsManager>();
  managers->AddComponent<UserInfoManager>();
  managers->AddComponent<LimitationManager>();
  // These two come from their own Create functions and are not added to the managers object here.
  SoundManager::Create();
  UI_DataLoading::Create();
  // Set after SceneLoader has been added above, and before BuildIntro makes its canvas.
  SceneLoader::SetScreens(&FrameSceneScreens::Get());
}

void BuildIntro(engine::Scene&) {
  // The managers go first, so that Scene_Intro is made with them in place.
  BuildManagers();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("IntroCanvas", 0);
  ScreenBuilder::Make<Scene_Intro>(canvas, "Scene_Intro");
}

void BuildStage(engine::Scene&) {
  // The stat and quest rules live with the stage battle, unless a host brought its own.
  if (!StatusManager::Exists() || !QuestManager::Instance()) {
    // Holds just what is missing: with a QuestManager already there, this object gets the
    // StatusManager alone.
    engine::GameObject* rules = engine::GameObject::Create("StageManagers");
    if (!StatusManager::Exists()) rules->AddComponent<StatusManager>();
    if (!QuestManager::Instance()) rules->AddComponent<QuestManager>();
  }
  ScreenCommands::Install();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  engine::GameObject* field = engine::GameObject::Create("Field", canvas);
  field->transform().MakeRect();
  // Corner-to-corner anchors and a zero size delta stretch the field over the whole canvas.
  field->transform().SetAnchors({0, 0}, {1, 1});
  field->transform().SetSizeDelta({0, 0});
  field->AddComponent<engine::Image>()->SetColor(Palette::Hex(0x23412C));
  // StageField sits on the field object itself, beside its ground image, while StageBattleField is
  // made as an object of its own under the field.
  field->AddComponent<StageField>();
  ScreenBuilder::Make<StageBattleField>(field, "StageBattleField");
  // Called on each load of the stage, whereas the frame, the sleep mode and the chat below are
  // made only where none exists yet.
  PopupManager::Create();
  // The navigation frame around the field; it lives for the rest of the run.
  if (!Navigations::Instance()) Navigations::Create();
  if (!SleepModeManager::Instance()) SleepModeManager::Create();
  // The slot's world chat, which the left bar's ticker and the chat panel show.
  if (!PhotonChatManager::Instance)
    engine::GameObject::Create("PhotonChatManager")->AddComponent<PhotonChatManager>()->StartChat();
}

}  // namespace

void GameScenes::Register() {
  engine::SceneManager::Register(SceneNameText(SceneName::Intro_v1), BuildIntro);
  engine::SceneManager::Register(SceneNameText(SceneName::Stage_v1), BuildStage);
  // The start-up has no bars; the stage has the top bar and its battle.
  SceneCommands::Declare(SceneNameText(SceneName::Intro_v1), {});
  SceneCommands::Declare(SceneNameText(SceneName::Stage_v1),
                         {SceneCommands::Command::battle, SceneCommands::Command::openers, SceneCommands::Command::refreshes});
  // The naval scene is not registered from here; NavalScenes::Register does that for itself.
  DungeonScreens::RegisterScenes();
  ModeScenes::Register();
}

void GameScenes::RegisterEntries() {
  using Kind = ScreenRegistry::Kind;
  ScreenRegistry::Add({"Intro_v1", Kind::Scene,
                       [](engine::GameObject*) -> engine::GameObject* {
                         // RegisterEntries does not call Register itself, so the builders are
                         // registered when an entry is opened. The name loaded next has to equal
                         // SceneNameText(SceneName::Intro_v1), under which BuildIntro is
                         // registered.
                         Register();
                         engine::SceneManager::LoadScene("Intro_v1");
                         return nullptr;
                       },
                       {"imgIntroGauge", "goGauge", "goLoginPanel", "goGoogleLogin",
                        "goAppleLogin", "goGuestLogin", "goServerPanel", "serverSelectBtns",
                        "textVersion", "textLicense", "prol", "alertPopup", "questionPopup"}});
  ScreenRegistry::Add({"Stage_v1", Kind::Scene,
                       [](engine::GameObject*) -> engine::GameObject* {
                         // Only BuildIntro calls BuildManagers, so opening the stage by this entry
                         // does not make the managers object.
                         Register();
                         engine::SceneManager::LoadScene("Stage_v1");
                         return nullptr;
                       },
                       {"textStage", "textBossName", "stageClear", "popupStageFail",
                        "leftRewardPanel", "bossWarning"}});
  ModeScenes::RegisterEntries();
}
