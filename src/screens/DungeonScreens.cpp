/*
 * Builds the destruction and attribute-stone battle scenes and hands them, with their lobby
 * panels, to the scene manager, the raid popup and the screen registry. RegisterScenes ties each
 * scene name to a builder; when the scene loads, the builder lays down the shared field and puts
 * its battle view on it. Register gives the raid popup its two tab panels and adds four registry
 * entries. A scene entry registers the builders, loads its scene and then starts the battle on the
 * canvas it finds there, in that order; a panel entry just builds the panel on the canvas it is
 * given.
 */
#include "screens/DungeonScreens.h"

#include "app/SceneName.h"
#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"
#include "battle/views/modes/UI_AttributeStonePanel.h"
#include "battle/views/modes/UI_DestructionBattleCanvas.h"
#include "battle/views/modes/UI_DestructionPanel.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "screens/ScreenCommands.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

// What both battle scenes hold: the stat and quest rules (unless a host brought its own), a
// canvas with the field's ground, the popups and the navigation frame.
engine::GameObject* BuildDungeonField(const char* canvasName, engine::Color ground) {
  // Each manager is checked on its own, so just what is missing gets made. With a StatusManager
  // present and no QuestManager, the new object carries a QuestManager alone; with both present no
  // object is created.
  if (!StatusManager::Exists() || !QuestManager::Instance()) {
    engine::GameObject* rules = engine::GameObject::Create("StageManagers");
    if (!StatusManager::Exists()) rules->AddComponent<StatusManager>();
    if (!QuestManager::Instance()) rules->AddComponent<QuestManager>();
  }
  ScreenCommands::Install();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas(canvasName, 0);
  engine::GameObject* field = engine::GameObject::Create("Field", canvas);
  field->transform().MakeRect();
  // Anchors from corner to corner with a zero size delta make the field fill the canvas, whatever
  // its size.
  field->transform().SetAnchors({0, 0}, {1, 1});
  field->transform().SetSizeDelta({0, 0});
  field->AddComponent<engine::Image>()->SetColor(ground);
  PopupManager::Create();
  if (!Navigations::Instance()) Navigations::Create();
  return field;
}

void BuildDestruction(engine::Scene&) {
  // The field comes back with the popups and the navigation frame already made. The battle view is
  // added after them, as a child of the field.
  engine::GameObject* field = BuildDungeonField("DestructionCanvas", Palette::Hex(0x3B3320));
  ScreenBuilder::Make<UI_DestructionBattleCanvas>(field, "UI_DestructionBattleCanvas");
}

void BuildAttributeStone(engine::Scene&) {
  engine::GameObject* field = BuildDungeonField("AttributeStoneCanvas", Palette::Hex(0x1E3336));
  ScreenBuilder::Make<UI_AttributeStoneBattleCanvas>(field, "UI_AttributeStoneBattleCanvas");
}

// The list is made on the first call and shared from then on. Callers get a const reference and
// have to copy it before adding names, as With does.
const std::vector<std::string>& CanvasMembers() {
  static const std::vector<std::string> members{
      "leftRewardPanel", "textKillCount", "textTime", "textTitle",
      "textRewardStageName", "rewardPopup", "goPopupFailed", "textFailed"};
  return members;
}

// Copies the shared names and appends the given ones: With({"textIcon", "imgIcons"}) gives the
// eight shared names and then those two, ten in all. Duplicates are not removed.
std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> all = CanvasMembers();
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

}  // namespace

void DungeonScreens::RegisterScenes() {
  engine::SceneManager::Register(SceneNameText(SceneName::DestructionBattle_v1), BuildDestruction);
  engine::SceneManager::Register(SceneNameText(SceneName::AttributeStoneBattle_v1),
                                 BuildAttributeStone);
  for (SceneName scene : {SceneName::DestructionBattle_v1, SceneName::AttributeStoneBattle_v1})
    SceneCommands::Declare(SceneNameText(scene), {SceneCommands::Command::battle, SceneCommands::Command::openers, SceneCommands::Command::refreshes});
}

void DungeonScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  // The lobby holds the two tabs' panels.
  Popup_Raid::SetTabPanel(
      Popup_Raid::kDestructionTab,
      {[](engine::GameObject* area) {
         return ScreenBuilder::Make<UI_DestructionPanel>(area, "UI_DestructionPanel")->gameObject();
       },
       [](engine::GameObject* panel) {
         // Only the plain object is passed in, so the component is looked up again. The panel is
         // made active before Show runs; an object without the component is just switched on.
         panel->SetActive(true);
         if (auto* tab = panel->GetComponent<UI_DestructionPanel>()) tab->Show();
       }});
  Popup_Raid::SetTabPanel(
      Popup_Raid::kAttributeStoneTab,
      {[](engine::GameObject* area) {
         return ScreenBuilder::Make<UI_AttributeStonePanel>(area, "UI_AttributeStonePanel")
             ->gameObject();
       },
       [](engine::GameObject* panel) {
         panel->SetActive(true);
         if (auto* tab = panel->GetComponent<UI_AttributeStonePanel>()) tab->Show();
       }});
  ScreenRegistry::Add({"DestructionBattle_v1", Kind::Scene,
                       [](engine::GameObject*) -> engine::GameObject* {
                         // Registering first lets the entry open the scene even if RegisterScenes
                         // has not run before. The name loaded below has to equal the text
                         // SceneNameText gives for the scene, since the builder is registered
                         // under that text.
                         RegisterScenes();
                         engine::SceneManager::LoadScene("DestructionBattle_v1");
                         // The canvas is looked up straight after the load, so this counts on the
                         // scene being built when LoadScene returns. If no canvas is found, no
                         // battle is started.
                         if (auto* canvas =
                                 engine::FindObjectOfType<UI_DestructionBattleCanvas>())
                           canvas->StartDestruction(E_Destruction::gold, 1);
                         // The scene makes its own canvas, so the one passed in goes unused and
                         // there is no object to hand back.
                         return nullptr;
                       },
                       With({"textIcon", "imgIcons"})});
  ScreenRegistry::Add({"AttributeStoneBattle_v1", Kind::Scene,
                       [](engine::GameObject*) -> engine::GameObject* {
                         RegisterScenes();
                         engine::SceneManager::LoadScene("AttributeStoneBattle_v1");
                         if (auto* canvas =
                                 engine::FindObjectOfType<UI_AttributeStoneBattleCanvas>())
                           canvas->StartBattle(E_Attribute::red);
                         return nullptr;
                       },
                       With({"imgRightIcon", "textRight"})});
  // Unlike the lobby tab, this entry does not call Show, so the panel appears as Make leaves it.
  ScreenRegistry::Add({"UI_DestructionPanel", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         return ScreenBuilder::Make<UI_DestructionPanel>(canvas,
                                                                         "UI_DestructionPanel")
                             ->gameObject();
                       },
                       {"textStageNum", "textRewardCount", "textInitPrice", "goSweepBtn",
                        "goEnterBtn", "goInitBtn", "goDisabledBtn", "textChallengeCount"}});
  ScreenRegistry::Add({"UI_AttributeStonePanel", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         return ScreenBuilder::Make<UI_AttributeStonePanel>(
                                    canvas, "UI_AttributeStonePanel")
                             ->gameObject();
                       },
                       {"textHighCount", "goEnterBtn"}});
}
