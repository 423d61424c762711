#include "autoplay/AutoPlayer.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlayTasks.h"

#include <algorithm>

#include "autoplay/AutoPlayCounters.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_SleepMode.h"
#include "frame/Prologue.h"
#include "frame/Scene_Intro.h"
#include "frame/UI_CreateNickname.h"
#include "frame/UI_NaviIcon.h"
#include "frame/UI_ServerSelectBtn.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "player/LimitationManager.h"
#include "player/E_Quest.h"
#include "player/E_StoreBuff.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

AutoPlayer::AutoPlayer() = default;
AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}

void AutoPlayer::Configure(uint64_t seed) {
  // Letters and digits only, 6 to 10 of them: always a valid name.
  nickname_ = "Guest" + std::to_string(seed % 100000);
  readPrologue_ = seed % 2 == 0;
  tasks_ = AutoPlayTasks::MakeAll();
}

void AutoPlayer::BackKey() {
  engine::Input::InjectKey(engine::KeyCode::Escape);
  ++actions_;
}

bool AutoPlayer::RunTasks() {
  // A task in the middle of its work follows it into the special battles' scenes.
  if (focus_) {
    if (focus_->Act(*this)) return true;
    focus_ = nullptr;
  }
  if (engine::SceneManager::activeSceneName() != "Stage_v1") return false;
  if (CloseLeftMenu()) return true;
  // Round the tasks in turn from the one after the last that acted, so a task that always
  // finds something to do (a rich record draws and draws) leaves the others their turn.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    size_t at = (nextTask_ + i) % tasks_.size();
    if (tasks_[at]->Act(*this)) {
      focus_ = tasks_[at].get();
      nextTask_ = at + 1;
      return true;
    }
  }
  return false;
}

bool AutoPlayer::TapMenuIcon(const char* quick, const char* inMenu) {
  Navigation_TopCanvas* top = Navigations::top();
  if (!top) return false;
  if (quick)
    if (UI_NaviIcon* icon = top->IconByName(quick); icon && Tap(icon->goButton, "Navigation_TopCanvas"))
      return true;
  UI_NaviIcon* icon = top->IconByName(inMenu);
  if (icon && Tap(icon->goButton, "Navigation_TopCanvas")) return true;
  engine::GameObject* menu = top->rightTopPanels[0] ? top->rightTopPanels[0]->FindChild("MenuBtn") : nullptr;
  return menu && Tap(menu, "Navigation_TopCanvas");
}

E_Quest AutoPlayer::MainQuestAsks() {
  if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) return E_Quest::NONE;
  const auto& main = UserInfoManager::quest().mainQuest;
  if (!main || main->stateNum != 0) return E_Quest::NONE;
  auto row = RecordTables::MainQuest(main->idx);
  return row ? static_cast<E_Quest>(row->quest_idx) : E_Quest::NONE;
}

bool AutoPlayer::CloseLeftMenu() {
  Navigation_TopCanvas* top = Navigations::top();
  engine::GameObject* menu = top ? top->rightTopPanels[1] : nullptr;
  if (!Shown(menu) || !InputManager::CanOpenPopup()) return false;
  return Tap(menu->FindChild("CloseMenuBtn"), "Navigation_TopCanvas");
}

bool AutoPlayer::ScreenPosition(const engine::GameObject* control, engine::Vec2& out) {
  if (!Shown(control)) return false;
  auto* canvas = control->GetComponentInParent<engine::Canvas>();
  if (!canvas) return false;
  out = canvas->WorldToScreen(control->transform().worldRect().center());
  return true;
}

void AutoPlayer::Reached(const std::string& screen) {
  if (std::find(screens_.begin(), screens_.end(), screen) == screens_.end())
    screens_.push_back(screen);
}

bool AutoPlayer::Reachable(const engine::GameObject* control, engine::Vec2 at) {
  engine::Graphic* hit = engine::GraphicRaycaster::Raycast(at);
  for (const engine::GameObject* object = hit ? hit->gameObject() : nullptr; object;
       object = object->parent())
    if (object == control) return true;
  return false;
}

bool AutoPlayer::Tap(const engine::GameObject* control, const std::string& screen) {
  engine::Vec2 at;
  if (!ScreenPosition(control, at) || !Reachable(control, at)) return false;
  Reached(screen);
  engine::Input::InjectPointerDown(at.x, at.y);
  engine::Input::InjectPointerUp(at.x, at.y);
  ++actions_;
  return true;
}

void AutoPlayer::Update() {
  Reached(engine::SceneManager::activeSceneName());
  if (ContinueDrag()) return;
  if (engine::Time::time() < nextThink_) return;
  const bool acted = AnswerDialogs() || PlayNickname() || PlayPrologue() || PlayIntro() ||
                     SwitchAutoOnFromTopBar() || PlayBattle() || RunTasks() || PlayStage();
  nextThink_ = engine::Time::time() + (acted ? kThinkInterval : kIdleInterval);
}

bool AutoPlayer::AnswerDialogs() {
  if (Popup_SleepMode* sleep = ShownOne<Popup_SleepMode>()) {
    Reached("Popup_SleepMode");
    return Slide(sleep->rtBtn ? sleep->rtBtn->gameObject() : nullptr,
                 Popup_SleepMode::kKnobRight - Popup_SleepMode::kKnobLeft);
  }
  // A chapter's comic is read page by page.
  if (Popup_Webtoon* comic = ShownOne<Popup_Webtoon>()) return Tap(comic->btnPage, "Popup_Webtoon");
  if (Popup_Alert* alert = ShownOne<Popup_Alert>())
    if (alert->textLeft) return Tap(alert->textLeft->gameObject()->parent(), "Popup_Alert");
  if (Popup_Question* question = ShownOne<Popup_Question>()) {
    // The quit question is answered "stay"; every other one is agreed to.
    bool quit = question->textDescription && TableDataManager::Exists() &&
                question->textDescription->text() ==
                    TableDataManager::Instance()->GetLocalString(kQuitQuestion);
    engine::Transform* button = quit ? question->rtRightBtn : question->rtLeftBtn;
    if (button) return Tap(button->gameObject(), quit ? "Popup_Question (quit)" : "Popup_Question");
  }
  return false;
}

bool AutoPlayer::PlayStage() {
  if (engine::SceneManager::activeSceneName() != "Stage_v1") return false;
  if (engine::Time::time() < nextBackKey_) return false;
  // Now and then the back key, as a player checks the way out and stays.
  nextBackKey_ = engine::Time::time() + kBackKeyInterval;
  BackKey();
  return true;
}

bool AutoPlayer::PlayBattle() {
  // A task's screen may lie over the field: its work comes first.
  if (focus_ || engine::SceneManager::activeSceneName() != "Stage_v1") return false;
  // A screen open over the field (a greeting that opened by itself) is answered first.
  if (InputManager* input = InputManager::Instance(); input && input->HasStack()) return false;
  StageBattleField* field = StageBattleField::Instance();
  if (!field || !field->battle().nowStageData) return false;
  StageBattle& battle = field->battle();
  // Automatic play and the automatic boss entry on, through the field's own buttons; the boss
  // button pressed once the camp has fallen (after a failure the entry is off again).
  if (!battle.isAutoBattle()) return Tap(field->btnAutoBattle, "StageBattleField");
  if (!battle.isAutoBoss) return Tap(field->btnAutoBoss, "StageBattleField");
  // The boss button only while it can work: a locked feature or a blocked popup only toasts.
  LimitationManager* limits = LimitationManager::Instance();
  InputManager* input = InputManager::Instance();
  const bool bossOpen = (!limits || limits->boss) && (!input || input->canOpenPopup());
  if (bossOpen && battle.isCampClear && !battle.isBoss && !battle.isDoingTransition &&
      Shown(field->btnBoss))
    return Tap(field->btnBoss, "StageBattleField");
  return false;
}

bool AutoPlayer::SwitchAutoOnFromTopBar() {
  BattleManager* battle = BattleManager::nowBattle();
  // The press is handled in the frames after it: counted once the switch took, as a press that
  // reached no battle switched nothing.
  if (autoPressed_) {
    autoPressed_ = false;
    if (battle && battle->isAutoBattle()) AutoPlayCounters::Count("actions", "autoToggles");
  }
  if (!battle || !battle->isGaming || battle->isAutoBattle()) return false;
  if (!UserInfoManager::user() || !UserInfoManager::store().GetBuff(E_StoreBuff::buffAuto))
    return false;
  // A screen open over the field is answered first.
  if (InputManager* input = InputManager::Instance(); input && input->HasStack()) return false;
  Navigation_TopCanvas* top = Navigations::top();
  if (!top || !top->imgAuto || !Tap(top->imgAuto->gameObject(), "Navigation_TopCanvas"))
    return false;
  autoPressed_ = true;
  return true;
}

bool AutoPlayer::PlayIntro() {
  Scene_Intro* intro = ShownOne<Scene_Intro>();
  if (!intro) return false;
  if (Shown(intro->goLoginPanel)) {
    Reached("LoginPanel");
    if (Shown(intro->goGuestLogin)) return Tap(intro->goGuestLogin, "LoginPanel");
    // The guest button hides behind the title's hidden button.
    if (cheatTaps_ < Scene_Intro::kCheatTaps * 2) {
      ++cheatTaps_;
      engine::GameObject* cheat = intro->gameObject()->FindChild("CheatBtn");
      engine::Vec2 at;
      if (ScreenPosition(cheat, at)) {
        engine::Input::InjectPointerDown(at.x, at.y);
        engine::Input::InjectPointerUp(at.x, at.y);
        ++actions_;
        nextThink_ = engine::Time::time() + 0.05f;
        return false;
      }
    }
    return false;
  }
  if (Shown(intro->goServerPanel) && intro->serverSelectBtns[0])
    return Tap(intro->serverSelectBtns[0]->gameObject(), "ServerPanel");
  return false;
}

bool AutoPlayer::PlayPrologue() {
  Prologue* prologue = ShownOne<Prologue>();
  if (!prologue || prologue->isLoaded) return false;
  Reached("Prologue");
  if (prologue->nowNum < Prologue::kLastPhase) {
    if (!readPrologue_ && Shown(prologue->skipBtn)) return Tap(prologue->skipBtn, "Prologue");
    return Tap(prologue->imgBackground ? prologue->imgBackground->gameObject() : nullptr,
               "Prologue");
  }
  // The last page: slide the handle to the right end of its track.
  return Slide(prologue->rtskip ? prologue->rtskip->gameObject() : nullptr,
               Prologue::kHandleRight - Prologue::kHandleLeft);
}

bool AutoPlayer::Slide(const engine::GameObject* handle, float distance) {
  engine::Vec2 from;
  if (!ScreenPosition(handle, from)) return false;
  auto* canvas = handle->GetComponentInParent<engine::Canvas>();
  float pixels = distance * (canvas ? canvas->scaleFactor() : 1);
  std::vector<engine::Vec2> path;
  for (int step = 0; step <= 12; ++step) path.push_back({from.x + pixels * step / 12, from.y});
  drag_.Start(from, std::move(path));
  ++actions_;
  return true;
}

bool AutoPlayer::ContinueDrag() {
  return drag_.Continue();
}

bool AutoPlayer::PlayNickname() {
  UI_CreateNickname* panel = ShownOne<UI_CreateNickname>();
  if (!panel || panel->isEnter) return false;
  Reached("UI_CreateNickname");
  switch (nicknameStep_) {
    case 0:
      if (!Tap(panel->inputName ? panel->inputName->gameObject() : nullptr, "UI_CreateNickname"))
        return false;
      break;
    case 1:
      for (size_t i = 0; i < panel->inputName->text().size(); ++i)
        engine::Input::InjectKey(engine::KeyCode::Backspace);
      engine::Input::InjectText(nickname_);
      ++actions_;
      break;
    case 2:
    case 3: {
      int mark = nicknameStep_ - 2;
      engine::GameObject* check = panel->goCheck[mark];
      if (check && !check->activeSelf() && !Tap(check->parent(), "UI_CreateNickname"))
        return false;
      break;
    }
    default: {
      engine::GameObject* confirm = panel->gameObject()->FindChild("Window/ConfirmBtn");
      if (!Tap(confirm, "UI_CreateNickname")) return false;
      // Should the name be refused, the next round tries another.
      nickname_ += std::to_string(nicknameStep_ % 10);
      nicknameStep_ = -1;
      break;
    }
  }
  ++nicknameStep_;
  return true;
}
