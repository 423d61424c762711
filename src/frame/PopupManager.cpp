/*
 * Opens popup screens by their E_Popup value, stacks short toast messages and owns a few popups
 * that Build creates with it. The other screens are reached through a static registry of find and
 * make callbacks: IsShown and CloseIfShown use find, OpenPopup uses make. Awake installs the first
 * manager behind the service and input interfaces, and OnDestroy withdraws it. OpenPopup checks
 * the value in kScreens before it turns to the registry, and reports a named screen that cannot be
 * made.
 */
#include "frame/PopupManager.h"

#include <memory>

#include "app/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "frame/FrameServiceScreens.h"
#include "app/SoundManager.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Loading.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_Reward.h"
#include "frame/ToastMessage.h"
#include "frame/UI_DataLoading.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "player/SceneCommands.h"
#include "services/ServiceScreens.h"
#include "ui/ScreenBuilder.h"

namespace {

// Above the navigation frame, below the data-loading overlay.
constexpr int kPopupOrder = 500;

struct ScreenInfo {
  E_Popup popup;
  const char* name;  // empty: the value opens nothing
  bool tap;          // the manager plays the tap sound before the screen's Show
};

// Rows are found by value, so their order has no effect. A value without a row behaves like one
// with an empty name: OpenPopup does nothing and reports nothing. A new screen therefore needs a
// named row here as well as its registration.
constexpr ScreenInfo kScreens[] = {
    {E_Popup::loading, "Popup_Loading", false},
    {E_Popup::afkReward, "Popup_AfkReward", false},
    {E_Popup::troop, "Popup_TroopFormationNew", false},
    {E_Popup::training, "Popup_Training", false},
    {E_Popup::equipment, "Popup_EquipmentNew", true},
    {E_Popup::treasure, "Popup_TreasureNew", true},
    {E_Popup::collection, "Popup_Collection", false},
    {E_Popup::quest, "Popup_Quest", false},
    {E_Popup::attendance, "Popup_Attendance", false},
    {E_Popup::raid, "Popup_Raid", false},
    {E_Popup::profile, "Popup_UserProfile", false},
    {E_Popup::durationReward, "", false},
    {E_Popup::gacha, "Popup_Gacha", true},
    {E_Popup::mailBox, "Popup_MailBox", false},
    {E_Popup::advertisementBuff, "Popup_Advertisement", false},
    {E_Popup::advertisementDia, "Popup_AdvertisementDia", false},
    {E_Popup::store, "Popup_Store", false},
    {E_Popup::battlePass, "", false},
    {E_Popup::setting, "", false},
    {E_Popup::levelUp, "Popup_LevelUp", false},
    {E_Popup::sleepMode, "", false},
};

const ScreenInfo* Info(E_Popup popup) {
  for (const ScreenInfo& info : kScreens)
    if (info.popup == popup) return &info;
  return nullptr;
}

}  // namespace

// The map is a local static, built on first use, so it is ready whatever the order in which other
// code reaches it. The second static exists for its initializer, which installs the clearing hook
// exactly once; the comma expression only gives it a value to hold.
std::map<E_Popup, PopupManager::Registered>& PopupManager::Screens() {
  static std::map<E_Popup, Registered> screens;
  static const bool hooked = (engine::Loop::AddResetHook([] { screens.clear(); }), true);
  (void)hooked;
  return screens;
}

// The openers are checked first, so the popup is not opened when nothing could fill it. It is
// opened before the levels and rewards are handed over.
void PopupManager::ShowLevelUp(int oldLevel, int newLevel,
                               const std::vector<InventoryItemInfo>& rewards) {
  if (!SceneCommands::IsInstalled(SceneCommands::Command::openers)) {
    MissingNeighbour::Report("IScreenOpeners.ShowLevelUp");
    return;
  }
  OpenPopup(E_Popup::levelUp);
  SceneCommands::openers().ShowLevelUp(oldLevel, newLevel, rewards);
}

void PopupManager::Unregister(E_Popup popup) {
  Screens().erase(popup);
}

// Uses the find callback, where OpenRegistered uses make. The result is null when the value is not
// registered, has no find callback, or the callback finds nothing.
ModalScreen* PopupManager::Find(E_Popup popup) {
  auto it = Screens().find(popup);
  return it != Screens().end() && it->second.find ? it->second.find() : nullptr;
}

std::string PopupManager::ScreenName(E_Popup popup) {
  const ScreenInfo* info = Info(popup);
  return info ? info->name : "";
}

// A live manager is returned as it is. A new one gets a canvas at order 500, which puts its popups
// over the navigation bars that start at 100.
PopupManager* PopupManager::Create() {
  if (instance_) return instance_;
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("PopupCanvas", kPopupOrder);
  return ScreenBuilder::Make<PopupManager>(canvas, "PopupManager");
}

// This and the four accessors below return null while no manager lives, so callers check the
// result first.
Popup_Loading* PopupManager::loading() {
  return instance_ ? instance_->_Loading : nullptr;
}
Popup_Question* PopupManager::question() {
  return instance_ ? instance_->_Question : nullptr;
}
Popup_Alert* PopupManager::alert() {
  return instance_ ? instance_->_Alert : nullptr;
}
Popup_Reward* PopupManager::reward() {
  return instance_ ? instance_->_Reward : nullptr;
}
Popup_Reward* PopupManager::mailReward() {
  return instance_ ? instance_->_MailReward : nullptr;
}

void PopupManager::Build(ScreenBuilder& ui) {
  _Loading = ui.Widget<Popup_Loading>("Popup_Loading").object()->GetComponent<Popup_Loading>();
  _Reward = ui.Widget<Popup_Reward>("Popup_Reward").object()->GetComponent<Popup_Reward>();
  _MailReward =
      ui.Widget<Popup_Reward>("Popup_MailReward").object()->GetComponent<Popup_Reward>();
  _Question =
      ui.Widget<Popup_Question>("Popup_Question").object()->GetComponent<Popup_Question>();
  _Alert = ui.Widget<Popup_Alert>("Popup_Alert").object()->GetComponent<Popup_Alert>();
  // The height is 72 plus three line steps, which matches ToastMessage: it raises no line past
  // position 3.
  ui.Object("Toasts").At(UiAlign::Bottom, 0, 170).Size(760, 72 + 3 * ToastMessage::kLineStep)
      .Children([&] {
        for (int i = 0; i < kToastCount; ++i) {
          std::string name = "Toast" + std::to_string(i);
          _Toasts[i] = ui.Widget<::ToastMessage>(name).object()->GetComponent<::ToastMessage>();
          // Lines stand on the bottom of the area and climb from there.
          _Toasts[i]->transform().SetAnchors({0.5f, 0}, {0.5f, 0});
          _Toasts[i]->transform().SetPivot({0.5f, 0});
        }
      });
}

void PopupManager::Awake() {
  if (instance_) return;  // a later manager does not replace a live one
  instance_ = this;
  NeighbourServices::SetFrame(this);
  ServiceScreens::Set(&FrameServiceScreens::Get());
  InputManager::SetEscapeScreens(this);
}

// A manager that Awake turned away is not instance_, so its end leaves the live manager's
// registrations in place.
void PopupManager::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  NeighbourServices::SetFrame(nullptr);
  ServiceScreens::Set(nullptr);
  InputManager::SetEscapeScreens(nullptr);
}

// An open profile screen is closed first for every value, even one that then opens nothing.
// Loading is a popup the manager owns, so it is shown directly and never looked up in the
// registry.
void PopupManager::OpenPopup(E_Popup popup) {
  CloseIfShown(E_Popup::profile);

  if (popup == E_Popup::loading) {
    _Loading->Show(1.0f);
    return;
  }
  const ScreenInfo* info = Info(popup);
  if (!info || !*info->name) return;
  OpenRegistered(popup);
}

bool PopupManager::IsShown(E_Popup popup) {
  ModalScreen* screen = Find(popup);
  return screen && screen->isShown();
}

// Closing goes through the screen's own back-key handling, so it takes the same path as a player
// pressing back.
void PopupManager::CloseIfShown(E_Popup popup) {
  ModalScreen* screen = Find(popup);
  if (screen && screen->isShown()) screen->OnBackKey();
}

// The popup must have a row in kScreens, since info is used without a check; OpenPopup has made
// sure of that. The tap sound comes after the null check, so a screen that cannot be made stays
// silent.
void PopupManager::OpenRegistered(E_Popup popup) {
  const ScreenInfo* info = Info(popup);
  auto it = Screens().find(popup);
  ModalScreen* screen = it != Screens().end() && it->second.make ? it->second.make() : nullptr;
  if (!screen) {
    MissingNeighbour::Report(std::string(info->name) + " (opened by the popup manager)");
    return;
  }
  if (info->tap) SoundManager::Sfx(E_Sound::Effect_Tap);
  screen->OpenByValue();
}

void PopupManager::ToastMessage(int idx) {
  ToastMessage(FrameText::Get(idx));
}

// The level is passed as a text argument, so 30 goes into the message as "30".
void PopupManager::ToastForLimit(int unlimitLevel) {
  ToastMessage(FrameText::Get(kLockedFeature, {std::to_string(unlimitLevel)}));
}

// The slots are used in a ring: after slot kToastCount - 1 comes slot 0, and the slot taken is the
// one used longest ago, even if its line is still showing. The other visible lines then climb one
// position to make room, while hidden ones are skipped.
void PopupManager::ToastMessage(const std::string& msg) {
  int next = nowToastNum + 1;
  if (next >= kToastCount) next = 0;
  nowToastNum = next;
  ::ToastMessage* line = _Toasts[next];
  line->gameObject()->SetActive(true);
  line->ShowToast(msg, kToastDuration);
  for (int i = 0; i < kToastCount; ++i) {
    ::ToastMessage* other = _Toasts[i];
    if (i == next || !other->isActiveAndEnabled()) continue;
    // The top position is as high as lines climb.
    if (other->num <= 2) other->SetPos(other->num + 1);
  }
  // Runs after the climb, so it works with the final positions. If the older copy now stands at 2
  // and another line at 3, the copy is hidden and that line drops to 2, while a line at 1 stays.
  // The new line is passed along because it carries the same text and must not be removed.
  DropRepeatedToast(msg, line);
}

void PopupManager::DropRepeatedToast(const std::string& msg, const ::ToastMessage* kept) {
  // A message shown again replaces its earlier line, so one message never stands twice in
  // the stack; the lines above close the gap. Slots still turn in order, oldest first.
  for (::ToastMessage* line : _Toasts) {
    if (line == kept || !line->isActiveAndEnabled() || line->textToast->text() != msg) continue;
    int freed = line->num;
    line->gameObject()->SetActive(false);
    for (::ToastMessage* other : _Toasts)
      if (other->isActiveAndEnabled() && other->num > freed) other->SetPos(other->num - 1);
  }
}

void PopupManager::ShowConnectionQuestion(std::function<void()> onConfirm,
                                          std::function<void()> onCancel) {
  // The close control is hidden, but the back key still closes the question: it tries again
  // like confirm, since the game stands still until the question is answered.
  auto answered = std::make_shared<bool>(false);
  // The callbacks outlive this call, so the flag and the retry are held by shared pointers.
  // Confirm and close then use the same retry, and all three see the same flag.
  auto retry = std::make_shared<std::function<void()>>(std::move(onConfirm));
  _Question->Show(
      99009, 0, 99047, 90029,
      [answered, retry] {
        *answered = true;
        // The flag is already set when the retry runs, so a close caused by it does not start a
        // second one.
        if (*retry) (*retry)();
      },
      [answered, cancel = std::move(onCancel)] {
        *answered = true;
        if (cancel) cancel();
      },
      [answered, retry] {
        // Only a close without an answer retries. After confirm or cancel the flag is true and
        // nothing more happens here.
        if (!*answered && *retry) (*retry)();
      });
  _Question->SetWithoutCancel();
}

void PopupManager::ShowNetworkSpinner() {
  // The spinner belongs to the data-loading cover, not to this manager; without a cover the
  // request is only reported.
  if (UI_DataLoading* cover = UI_DataLoading::Instance())
    cover->StartNetworkGauge();
  else
    MissingNeighbour::Report("UI_DataLoading (network spinner)");
}

void PopupManager::StopStageBattleRoutines() {
  SceneCommands::battle().StopBattleRoutines();
}

void PopupManager::ShowExitQuestion() {
  _Question->ShowExit();
}
