/*
 * Sends one chat line per visit, taking a single step on each call of Act: open the panel, focus
 * the field, type, send, close. Every way out of a visit goes through Finish, which sets the next
 * start.
 */
#include "autoplay/AutoPlay_Chat.h"

#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigations.h"
#include "screens/meta/UI_ChatBigBox.h"

namespace {

const char* const kLines[] = {"안녕하세요!", "보스 같이 잡아요", "gg", "오늘도 출석 완료"};

}  // namespace

// The interval runs from the end of a visit: one that finishes at 53 starts again from 173.
void AutoPlay_Chat::Finish(float now) {
  step_ = Step::Idle;
  next_ = now + kInterval;
}

bool AutoPlay_Chat::Act(AutoPlayer& player) {
  float now = engine::Time::time();
  if (step_ == Step::Idle) {
    if (now < next_) return false;
    Navigation_LeftCanvas* left = Navigations::left();
    engine::GameObject* box = left ? AutoPlayControls::Find(left->gameObject(), "ChatBox") : nullptr;
    if (!player.Tap(box, "UI_ChatBigBox")) {
      Finish(now);
      return false;
    }
    step_ = Step::Focus;
    started_ = now;
    return true;
  }
  UI_ChatBigBox* panel = AutoPlayer::ShownOne<UI_ChatBigBox>();
  // A visit has 15 seconds from the opening tap; the turn counts as used only if a panel was there
  // to close.
  if (!panel || now - started_ > kGiveUp) {
    if (panel) player.BackKey();
    Finish(now);
    return panel != nullptr;
  }
  switch (step_) {
    case Step::Focus:
      step_ = Step::Type;
      return player.Tap(panel->input->gameObject(), "UI_ChatBigBox");
    case Step::Type:
      for (size_t i = 0; i < panel->input->text().size(); ++i)
        engine::Input::InjectKey(engine::KeyCode::Backspace);
      // The index moves on only after a send, so an unsent line is typed again next visit. After
      // five sends, 5 % 4 picks the second line. The 4 must match the length of kLines.
      engine::Input::InjectText(kLines[lines_ % 4]);
      step_ = Step::Send;
      return true;
    case Step::Send:
      if (!panel->input->text().empty() &&
          player.Tap(AutoPlayControls::Find(panel->gameObject(), "SendBtn"), "UI_ChatBigBox")) {
        ++lines_;
        AutoPlayCounters::Count("actions", "chatLines");
      }
      step_ = Step::Close;
      return true;
    default:
      player.Tap(AutoPlayControls::Find(panel->gameObject(), "CloseBtn"), "UI_ChatBigBox");
      Finish(now);
      return true;
  }
}
