#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/PointerDrag.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

#include "engine/SceneManager.h"

class AutoPlayTask;
enum class E_Quest;

namespace engine {
class GameObject;
}

// The headless player: plays as a new player would, only through the input
// path a person uses (a press and a release at a control's place on the
// screen, typed text, the back key), never by calling the game. Each frame
// it looks at what is on screen and, at most every kThinkInterval seconds of
// game time, does the one thing a player would do next: answer a dialog, sign
// in as a guest, pick slot 1, read or skip the prologue and slide on, choose
// a nickname with both agreements. In the stage it plays the battle, gives
// each feature's task (AutoPlayTasks) its turn, wakes the sleep overlay and
// now and then presses the back key and stays. It notes every screen it
// reached.
class AutoPlayer : public engine::Component {
 public:
  static constexpr float kThinkInterval = 0.6f;  // a player's pace, game seconds
  // With nothing to do, the next look a few frames later.
  static constexpr float kIdleInterval = 0.1f;
  static constexpr float kBackKeyInterval = 45;  // in the stage
  static constexpr int kQuitQuestion = 90021;

  // The seed decides the nickname and whether the prologue is read or skipped.
  void Configure(uint64_t seed);
  // With no spending the player claims what is free and buys only what the main quest asks
  // for (its steps open the boss and later features): tasks that spend ask spending().
  void SetSpending(bool spend) { spending_ = spend; }
  bool spending() const { return spending_; }
  AutoPlayer();
  ~AutoPlayer() override;

  const std::vector<std::string>& screens() const { return screens_; }
  const std::string& nickname() const { return nickname_; }
  int actions() const { return actions_; }

  // Where a control is on the screen (pixels, y up); false when it is not shown.
  static bool ScreenPosition(const engine::GameObject* control, engine::Vec2& out);
  // The kind of the main-quest step waiting to be done, or E_Quest::NONE (none, or done and
  // waiting to be claimed): tasks do first what the step asks.
  static E_Quest MainQuestAsks();
  // Whether a press at that place lands on the control (or a part of it), not on a screen or
  // the open menu lying over it.
  static bool Reachable(const engine::GameObject* control, engine::Vec2 at);
  static bool Shown(const engine::GameObject* object);
  // The first shown component of a kind, or null: read from the engine's kept
  // list of that kind, so a look costs no search of the scene.
  template <class T>
  static T* ShownOne() {
    return engine::FindObjectOfType<T>();
  }

  // The player's hands, for the tasks as for itself. Tap presses and releases at the
  // control's place and notes the screen; false when the control is not shown or something
  // else lies over it there.
  bool Tap(const engine::GameObject* control, const std::string& screen);
  void BackKey();
  // A top-bar menu icon by its field name: the quick-menu copy (quick, may be null) when shown,
  // else the open menu's, else the button that opens the menu. False when none could be tapped.
  bool TapMenuIcon(const char* quick, const char* inMenu);
  void Reached(const std::string& screen);

 protected:
  void Update() override;

 private:
  bool PlayBattle();
  // Automatic play switched on through the top bar's button, in any battle scene, once the
  // store buff that lets it work is held.
  bool SwitchAutoOnFromTopBar();
  // Each returns true when it acted.
  bool AnswerDialogs();
  bool PlayIntro();
  bool PlayPrologue();
  bool PlayNickname();
  bool PlayStage();
  bool ContinueDrag();
  // Presses the handle and drags it to the right by distance canvas units.
  bool Slide(const engine::GameObject* handle, float distance);
  bool RunTasks();
  // The top bar's menu left open by a task that has finished is closed, as it covers the
  // battle's buttons.
  bool CloseLeftMenu();

  std::string nickname_ = "Guest1";
  bool readPrologue_ = true;
  std::vector<std::string> screens_;
  float nextThink_ = 0;
  int actions_ = 0;
  int cheatTaps_ = 0;
  int nicknameStep_ = 0;
  float nextBackKey_ = 0;
  bool spending_ = true;
  bool autoPressed_ = false;  // the top bar's auto button was pressed at the last look
  std::vector<std::unique_ptr<AutoPlayTask>> tasks_;
  AutoPlayTask* focus_ = nullptr;  // the task in the middle of its work
  size_t nextTask_ = 0;            // where the next round of tasks starts
  // A slide in progress: the pointer's path, one point per frame.
  PointerDrag drag_;
};
