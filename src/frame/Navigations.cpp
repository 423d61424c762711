/*
 * Builds the navigation frame and passes on what other code asks of it. Awake claims the single
 * instance, makes the bars, then registers the frame with NeighbourServices, the tutorial targets
 * and the record changes; Start later gives the canvases the UI camera and sets isLoaded. After
 * that, calls come in through the screen interfaces or through OnRecordChange, and both mostly end
 * in the top bar's refresh methods. Many of these use topCanvas without a null check, so they rely
 * on MakeBars having run. OnDestroy ends the subscription and takes the frame out of
 * NeighbourServices.
 */
#include "frame/Navigations.h"

#include "app/InputManager.h"
#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/E_Popup.h"
#include "frame/ISkillBars.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigation_RightCanvas.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/SleepModeManager.h"
#include "frame/UI_BuffBox.h"
#include "frame/UI_NaviIcon.h"
#include "frame/UI_TempInfo.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/RecordChanges.h"
#include "player/TutorialTargets.h"
#include "frame/UI_TutorialArrow.h"
#include "ui/ScreenBuilder.h"

namespace {

// A bar on a canvas of its own under the frame: Navigations/<canvas>/<class>.
template <class T>
T* MakeBar(engine::GameObject* root, const char* canvasName, const char* className,
           int sortingOrder) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas(canvasName, sortingOrder);
  canvas->transform().SetParent(&root->transform(), false);
  return ScreenBuilder::Make<T>(canvas, className);
}

// The pointer to member lets one template serve icons and images alike. The field is read each
// time the tutorial asks, so the answer follows the frame that lives at that moment. It is nullopt
// while there is no top bar or the field is still unbound.
template <class T>
std::optional<TutorialTarget> OnTop(T* Navigation_TopCanvas::*field) {
  Navigation_TopCanvas* top = Navigations::top();
  if (!top || !(top->*field)) return std::nullopt;
  return TutorialTargets::Of((top->*field)->gameObject());
}

// The frame's controls the tutorial arrow points at, its arrow and the open-screen test.
void InstallTutorialTargets() {
  // The arrow is looked up through Instance() on each call instead of being captured, so no
  // pointer into a destroyed frame is kept.
  TutorialTargets::SetArrow([] {
    Navigations* frame = Navigations::Instance();
    return frame ? frame->rtTutorial : nullptr;
  });
  TutorialTargets::SetScreenOpenTest([] {
    InputManager* input = InputManager::Instance();
    return input && input->HasStack();
  });
  using Top = Navigation_TopCanvas;
  TutorialTargets::Install("trainingIcon", [] { return OnTop(&Top::trainingIcon); });
  TutorialTargets::Install("troopIcon", [] { return OnTop(&Top::troopIcon); });
  TutorialTargets::Install("gachaIcon", [] { return OnTop(&Top::gachaIcon); });
  TutorialTargets::Install("equipIcon", [] { return OnTop(&Top::equipIcon); });
  TutorialTargets::Install("treasureIcon", [] { return OnTop(&Top::treasureIcon); });
  TutorialTargets::Install("raidIcon", [] { return OnTop(&Top::raidIcon); });
  TutorialTargets::Install("collectionIcon", [] { return OnTop(&Top::collectionIcon); });
  TutorialTargets::Install("questIcon", [] { return OnTop(&Top::questIcon); });
  TutorialTargets::Install("imgFace", [] { return OnTop(&Top::imgFace); });
  TutorialTargets::Install("imgAuto", [] { return OnTop(&Top::imgAuto); });
  // This field is a GameObject itself, while OnTop expects a component and asks it for its object,
  // so the target needs its own lambda.
  TutorialTargets::Install("mainQuestMini", []() -> std::optional<TutorialTarget> {
    Navigation_TopCanvas* top = Navigations::top();
    return top ? TutorialTargets::Of(top->mainQuestMini) : std::nullopt;
  });
  TutorialTargets::Install("trLevelupBtn", []() -> std::optional<TutorialTarget> {
    Navigation_TopCanvas* top = Navigations::top();
    return top ? TutorialTargets::Of(top->trLevelupBtn()) : std::nullopt;
  });
  // The key is a plain name that has to match what the tutorial asks for; nothing here parses the
  // index. A pointer to member cannot name one array element, hence the lambda.
  TutorialTargets::Install("rightTopPanels[0]", []() -> std::optional<TutorialTarget> {
    Navigation_TopCanvas* top = Navigations::top();
    return top ? TutorialTargets::Of(top->rightTopPanels[0]) : std::nullopt;
  });
  // The menu button has no field of its own and is found by its child name "MenuBtn" under the
  // first right panel. Renaming that child in the top bar's tree would leave this target without
  // its button.
  TutorialTargets::Install("trMenu", []() -> std::optional<TutorialTarget> {
    Navigation_TopCanvas* top = Navigations::top();
    engine::GameObject* panel = top ? top->rightTopPanels[0] : nullptr;
    return panel ? TutorialTargets::Of(panel->FindChild("MenuBtn")) : std::nullopt;
  });
  // The arrow points into the top screen once a screen opens or closes.
  InputManager::SetStackListener([] {
    if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorial();
  });
}

}  // namespace

Navigation_TopCanvas* Navigations::top() {
  return instance_ ? instance_->topCanvas : nullptr;
}

Navigation_BottomCanvas* Navigations::bottom() {
  return instance_ ? instance_->bottomCanvas : nullptr;
}

Navigation_LeftCanvas* Navigations::left() {
  return instance_ ? instance_->leftCanvas : nullptr;
}

// The returned component can be a duplicate that Awake marks for destruction. Code that needs the
// live frame should ask Instance().
Navigations* Navigations::Create() {
  return engine::GameObject::Create("Navigations")->AddComponent<Navigations>();
}

void Navigations::Awake() {
  // For a second frame, duplicate_ makes Start return at once, and OnDestroy returns because
  // instance_ is another object. The live frame's registrations and isLoaded therefore stay
  // untouched.
  if (instance_ && instance_ != this) {
    duplicate_ = true;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // Set before MakeBars, so code that runs while the bars are built can already reach the frame
  // through Instance().
  instance_ = this;
  // The bars must exist before the frame is registered below, because the interface calls go
  // straight to topCanvas.
  MakeBars();
  NeighbourServices::SetScreens(this);
  NeighbourServices::SetRuleScreens(this);
  InstallTutorialTargets();
  // The callback holds a raw this, so the subscription has to end with the frame; OnDestroy does
  // that with the id kept here.
  recordSubscription_ = RecordChanges::Subscribe(
      {RecordChangeKind::currency, RecordChangeKind::progress, RecordChangeKind::profile,
       RecordChangeKind::inventory, RecordChangeKind::quests},
      [this](const RecordChange& change) { OnRecordChange(change); });
}

// Each part is made only while its pointer is null, so a second call would keep what exists. With
// kSortingOrder at 100 the bottom and side bars sit at 100, the top bar at 101, the help overlay
// at 140 and the tutorial arrow at 150.
void Navigations::MakeBars() {
  engine::GameObject* root = gameObject();
  // Bottom and side bars first, so the top bar's open menu lies over them.
  if (!bottomCanvas)
    bottomCanvas = MakeBar<Navigation_BottomCanvas>(root, "BottomCanvas", "Navigation_BottomCanvas", kSortingOrder);
  if (!leftCanvas)
    leftCanvas = MakeBar<Navigation_LeftCanvas>(root, "LeftCanvas", "Navigation_LeftCanvas", kSortingOrder);
  if (!rightCanvas)
    rightCanvas = MakeBar<Navigation_RightCanvas>(root, "RightCanvas", "Navigation_RightCanvas", kSortingOrder);
  if (!topCanvas)
    topCanvas = MakeBar<Navigation_TopCanvas>(root, "TopCanvas", "Navigation_TopCanvas", kSortingOrder + 1);
  // The help overlay of the growth screens and the battle lobby.
  if (!UI_TempInfo::Instance()) UI_TempInfo::Create(root, kSortingOrder + 40);
  if (!rtTutorial) {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("TutorialCanvas", kSortingOrder + 50);
    canvas->transform().SetParent(&root->transform(), false);
    auto* arrow = ScreenBuilder::Make<UI_TutorialArrow>(canvas, "TutorialArrow");
    // The arrow starts hidden; rtTutorial is what the tutorial receives through SetArrow.
    arrow->gameObject()->SetActive(false);
    rtTutorial = &arrow->gameObject()->transform();
  }
}

void Navigations::Start() {
  if (duplicate_) return;
  // Without a SystemManager or its UI camera the canvases keep the render mode they were created
  // with, and isLoaded is still set.
  engine::Camera* ui = SystemManager::Exists() ? SystemManager::Instance()->uiCam() : nullptr;
  if (ui)
    for (engine::GameObject* canvas : canvases())
      if (auto* c = canvas->GetComponent<engine::Canvas>()) {
        c->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(ui);
      }
  isLoaded = true;
}

void Navigations::OnDestroy() {
  if (instance_ != this) return;
  RecordChanges::Unsubscribe(recordSubscription_);
  instance_ = nullptr;
  isLoaded = false;
  NeighbourServices::SetScreens(nullptr);
  NeighbourServices::SetRuleScreens(nullptr);
}

// Walks the direct children instead of the bar pointers, so the tutorial canvas is covered as
// well. Children without a Canvas are skipped.
std::vector<engine::GameObject*> Navigations::canvases() const {
  std::vector<engine::GameObject*> all;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    if (child->GetComponent<engine::Canvas>()) all.push_back(child);
  }
  return all;
}

void Navigations::SetIdleWatch(bool isOn) {
  if (SleepModeManager* sleep = SleepModeManager::Instance()) sleep->SetCheck(isOn);
}

// normalBattle does all its work inside the switch and returns; the other three battle modes only
// choose a display there and share the layout below it. For raid the left bar is hidden and the
// bottom bar stays without its deck button. The idle watch is switched off first for every mode,
// and normalBattle alone turns it on again.
void Navigations::SetNavigationMode(E_NavigationMode navigationMode) {
  mode = navigationMode;
  topCanvas->gameObject()->SetActive(true);
  SetIdleWatch(false);
  E_UiDisplayType display;
  switch (navigationMode) {
    case E_NavigationMode::normalBattle:
      topCanvas->SetDisplayType(E_UiDisplayType::stage);
      leftCanvas->gameObject()->SetActive(true);
      bottomCanvas->gameObject()->SetActive(true);
      bottomCanvas->goDeckBtn->SetActive(true);
      SetIdleWatch(true);
      topCanvas->RefreshAutoBtn();
      return;
    case E_NavigationMode::raid: display = E_UiDisplayType::raid; break;
    case E_NavigationMode::tierBattle: display = E_UiDisplayType::tierBattle; break;
    case E_NavigationMode::destructionBattle: display = E_UiDisplayType::destructionBattle; break;
    // Other modes are stored and the top bar is shown, but its display type and the other bars
    // stay as the previous mode left them.
    default: return;
  }
  topCanvas->SetDisplayType(display);
  leftCanvas->gameObject()->SetActive(false);
  bottomCanvas->gameObject()->SetActive(true);
  bottomCanvas->goDeckBtn->SetActive(false);
  topCanvas->RefreshAutoBtn();
}

// ---------------------------------------------------------------------------
// What the record and the rules show on the top bar

void Navigations::RefreshTopBar() {
  topCanvas->Refresh();
}

// Inventory and quest changes touch only their badges. Currency, progress and profile changes all
// reach the default branch and refresh the whole top bar, with the experience bar added only when
// Exp was touched.
void Navigations::OnRecordChange(const RecordChange& change) {
  if (!topCanvas) return;
  switch (change.kind) {
    case RecordChangeKind::inventory:
      return OnNewItems(change);
    case RecordChangeKind::quests:
      return topCanvas->RefreshAlarm(E_Alarm::quest);
    default:
      topCanvas->Refresh();
      if (change.Touches(E_Currency::Exp)) RefreshExp(-1);
  }
}

// Ids are appended without a check for duplicates: a list holding 3 and 5 that receives 5 and 8
// becomes 3, 5, 5, 8. Each list is extended before its badge is refreshed, so the refresh already
// finds the new ids. One change can light several badges; treasure brings only a flag and no list.
void Navigations::OnNewItems(const RecordChange& change) {
  if (!change.newCards.empty()) {
    topCanvas->newCards.insert(topCanvas->newCards.end(), change.newCards.begin(),
                               change.newCards.end());
    topCanvas->RefreshAlarm(E_Alarm::troopFormation);
  }
  if (!change.newEquipment.empty()) {
    topCanvas->newEquipments.insert(topCanvas->newEquipments.end(), change.newEquipment.begin(),
                                    change.newEquipment.end());
    topCanvas->RefreshAlarm(E_Alarm::equipmentOpen);
  }
  if (change.newTreasure) topCanvas->RefreshAlarm(E_Alarm::treasureOpen);
}

// The value is converted without scaling, so the -1 from OnRecordChange reaches the top bar as
// -1.0f.
void Navigations::RefreshExp(int value) {
  topCanvas->RefreshExp(static_cast<float>(value));
}

void Navigations::RefreshAdBuff() {
  topCanvas->RefreshAdBuff();
}

void Navigations::ShowLevelUp(int oldLevel, int newLevel,
                              const std::vector<InventoryItemInfo>& rewards) {
  if (PopupManager* popups = PopupManager::Instance())
    popups->ShowLevelUp(oldLevel, newLevel, rewards);
  else
    MissingNeighbour::Report("Popup_LevelUp");
}

// A missing bottom bar and a bottom bar without skill bars both end in the report, and no slot is
// opened.
void Navigations::OpenSkillSlot(int index) {
  if (ISkillBars* bars = bottomCanvas ? bottomCanvas->skillBars() : nullptr)
    bars->SetOpenSlot(index);
  else
    MissingNeighbour::Report("UI_SkillPanel (opening a slot)");
}

void Navigations::SetTutorial() {
  if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorial();
}

void Navigations::RefreshMainQuest() {
  topCanvas->RefreshMainQuest();
}

void Navigations::HideMainQuest() {
  topCanvas->SetMainQuest(false);
}

void Navigations::RefreshQuestPopup() {
  // The quest badge hears the record's quest changes; only an open quest screen needs more.
  if (!PopupManager::IsShown(E_Popup::quest)) return;
  SceneCommands::refreshes().RefreshQuestPopup();
}

void Navigations::ShowQuestPopup() {
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::quest);
}

// reward() is null while no popup manager lives; the reward is then reported and not shown. The
// title is an index into FrameText, not the text itself.
void Navigations::ShowReward(const std::vector<InventoryItemInfo>& items, int titleTextIdx) {
  if (Popup_Reward* reward = PopupManager::reward())
    reward->Show(items, FrameText::Get(titleTextIdx));
  else
    MissingNeighbour::Report("Popup_Reward");
}

// Close runs only on a box that is visible together with all its parents, so a call while it is
// hidden does nothing.
void Navigations::CloseBuffBox() {
  UI_BuffBox* box = topCanvas->buffBox;
  if (box->gameObject()->activeInHierarchy()) box->Close();
}

// The icon is named by its field in the top bar, such as "trainingIcon". An unknown name is logged
// and changes nothing.
void Navigations::SetIconAvailable(const std::string& icon, bool isOn) {
  if (UI_NaviIcon* found = topCanvas->IconByName(icon))
    found->SetAvailable(isOn);
  else
    engine::Log::Error("top bar: no menu icon named " + icon);
}
