#pragma once

#include <array>
#include <memory>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace DatabaseQuest {
class DailyQuest;
class NormalQuest;
class QuestData;
}  // namespace DatabaseQuest
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One quest row of the quest screen: title, goal, reward, progress bar and
// the button of its state (running, claim, claimed); the first daily row
// also counts down to the next reset. The claim goes through QuestClaims.
class UI_QuestBox : public engine::Component {
 public:
  static constexpr int kResetCountdownText = 70011;

  engine::Text* textTitle = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Image* imgRewardIcon = nullptr;
  engine::Text* textRewardCount = nullptr;
  engine::Image* imgGaugeFilled = nullptr;
  engine::Text* textGaugeCount = nullptr;
  std::array<engine::GameObject*, 3> goBtns{};
  engine::GameObject* goShadow = nullptr;
  engine::Text* dailyTimeCount = nullptr;
  std::shared_ptr<DatabaseQuest::DailyQuest> dailyData;
  std::shared_ptr<DatabaseQuest::NormalQuest> nqData;
  std::shared_ptr<DatabaseQuest::QuestData> questData;
  DateTime initDate;

  bool isDailyQuest() const { return dailyData != nullptr; }
  int kind() const;

  void Build(ScreenBuilder& ui);
  void SetDailyQuest(std::shared_ptr<DatabaseQuest::DailyQuest> row,
                     std::shared_ptr<DatabaseQuest::QuestData> data);
  void SetNormalQuest(std::shared_ptr<DatabaseQuest::NormalQuest> row,
                      std::shared_ptr<DatabaseQuest::QuestData> data);
  void Refresh();
  void OnClickGetBtn();
  void SetDailyTimeCount();
  // The count-down text for now.
  void ShowTimeLeft();

 protected:
  void OnDisable() override;

 private:
  void Fill(int titleIdx, int explainIdx, int goal, int rewardItem);
  engine::Routine IETime();
  engine::RoutineHandle timeRoutine_;
};
