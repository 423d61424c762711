#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "player/E_Quest.h"
#include "player/IQuestReporter.h"
#include "player/QuestInfo.h"

namespace DatabaseQuest {
class QuestData;
}
namespace engine {
class Transform;
}

// The one place where progress towards quests is counted. Every subsystem reports what the
// player did through SetQuestData (a quest kind and a value); the manager advances the single
// current main quest (the numbered story chain that also opens the features), the repeatable
// normal quests (one per kind) and the daily quests (rebuilt once per Korean calendar day),
// pays the main-quest reward and moves to the next step. It counts the play-time minutes once
// the stage battle has started. The quest records live in the player record.
class QuestManager : public engine::Component, public IQuestReporter {
 public:
  // The running manager; null when none exists.
  static QuestManager* Instance() { return instance_; }

  // Tutorial arrows may be shown (switched by the battles).
  bool canTutorial = false;
  // Game time until which a momentary arrow stands.
  float arrowMomentEndTime = 0;
  engine::RoutineHandle arrowMomentRoutine;
  // How long the main-quest widget's arrow stands.
  static constexpr float kMomentSeconds = 2.5f;
  // Set by the stage battle when its start-up ends; enables the play-time count.
  bool isStartedGame = false;
  // Real-time mark (seconds since the application started) of the next play-time minute.
  double nextMinute = 0;

  void SetQuestData(E_Quest quest, int value) override;
  // At the end of the stage battle's start-up: the first main quest, missing normal quests,
  // the step after a claimed one, and the tier of a tier quest.
  void InitQuestData();
  // Rebuilds the daily list from the daily-quest table and stamps the time.
  void InitDailyQuest();
  // The stage scene's start: when the daily list is missing, empty or from another Korean
  // calendar day, rebuilds it and reports one connect. True when it did.
  bool InitDailyQuestIfNewDay();
  void SetNextMainQuest();
  // The claim button of the main quest: pays the reward of a done quest and moves on; for a
  // quest not done it opens the quest screen.
  void OnClickRewardMain();

  // The tutorial arrow on the navigation frame (TutorialTargets); null without a frame.
  static engine::Transform* rtTutorial();
  // Points the arrow for the current main quest, or hides it.
  void SetTutorial();
  // Shows the arrow at a position unless a momentary arrow stands with no screen open, arrows
  // are barred, or (not forced) it already stands there.
  void SetTutorialArrow(engine::Vec3 pos, bool isForce);
  void SetTutorialOff();
  // The main-quest widget's tap on a running quest: the arrow on the menu of the quest's goal
  // for a moment, or the quest screen when there is none.
  void SetTutorialArrowForMoment();
  // The momentary target of a quest kind; z is 999 for none.
  static engine::Vec3 GetMomentPos(E_Quest kind);

  static QuestInfo GetMainQuestInfo(int idx);
  static QuestInfo GetNormalQuestInfo(int idx);
  static QuestInfo GetDailyQuestInfo(int idx);
  // Kinds whose goal is a state of the record, tested afresh.
  static bool IsExtra(E_Quest quest);
  // Kinds met while the matching buff runs.
  static bool IsComplicated(E_Quest quest);

  void DoExtraMainQuest(E_Quest quest);
  void DoComplicatedQuest(E_Quest quest);
  void SetMainQuest(E_Quest quest, int value);
  void SetNormalQuest(const DatabaseQuest::QuestData& row, int value);
  void SetDailyQuest(const DatabaseQuest::QuestData& row, int value);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // After a quest count moved: reported to the record and shown by an open quest list.
  static void CountsChanged();
  engine::Routine IEArrowMoment();
  bool MomentStands() const;
  bool IsTutorialRunning() const;

  static inline QuestManager* instance_ = nullptr;
};
