#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// An older battle overlay kept for scenes that still hold it: the stage
// number, a skill picture that slides in, a boss warning, a game-over panel,
// a new-stage banner and a stage-clear panel. Nothing calls it by itself;
// its operations act when a scene binds them. Its waits run on the scaled
// game clock times the system manager's time multiplier.
class TopCanvas : public Singleton<TopCanvas> {
 public:
  using Action = std::function<void()>;
  static constexpr int kSkillPictures = 4;

  engine::GameObject* goStageNumber = nullptr;
  engine::Text* textStageNumber = nullptr;
  std::vector<engine::Image*> skillImages;
  engine::GameObject* bossWarning = nullptr;
  engine::GameObject* popupStageStart = nullptr;
  engine::Text* popupStageStartText = nullptr;
  engine::GameObject* popupGameOver = nullptr;
  bool isShowing = false;
  engine::GameObject* clearPopup = nullptr;
  Action onCloseClearPopup;

  void Build(ScreenBuilder& ui);

  void SetStageNumber(int chapterNumber, int stageNumber);
  void SetStageNumberWithTurn(int chapterNumber, int stageNumber, int turn);
  void SetBossText(int chapterNumber, int stageNumber);
  void ShowNewStage(int chapterNumber, int stageNumber);
  void ShowBossWarningPopup(float waitTime);
  // `action` is not run (the panel only shows for `t`).
  void ShowGameOverPopup(Action action, float t);
  void ShowNewStageClear(Action onClose, float t);
  void CloseClearPopup();
  void ShowSkillImg(int num);
  engine::Routine IEAction(Action action, float t);

 protected:
  void Start() override;

 private:
  static float Multiplier();
};
