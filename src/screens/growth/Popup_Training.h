#pragma once

#include <array>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_TrainingItem;
class UI_StampPanel;
namespace engine {
class GameObject;
class Transform;
class Text;
}  // namespace engine

// The training screen: eight stats levelled with gold, six grown with stat
// points (with a reset for diamonds), and the stamp page, on three tabs. The
// rows ask TrainingRules; closing recomputes every stat once.
class Popup_Training : public ModalScreen {
 public:
  static constexpr int kRowCount = 8;
  static constexpr int kStampLockedGate = 38;
  static constexpr int kGrowthLockedGate = 6;
  static constexpr int kNothingToReset = 40007;
  static constexpr int kNoDiamonds = 60016;

  std::array<UI_TrainingItem*, kRowCount> items{};
  std::array<engine::GameObject*, 3> tabs{};
  std::array<engine::GameObject*, 2> goAlarms{};
  engine::GameObject* goTrainingPanel = nullptr;
  engine::GameObject* goStampPanel = nullptr;
  UI_StampPanel* stampPanel = nullptr;
  engine::GameObject* goInitBtn = nullptr;
  engine::Text* textStatPoint = nullptr;
  std::array<engine::GameObject*, 3> tabBtns{};
  engine::GameObject* closeBtn = nullptr;
  bool isTraining = true;
  int criticalMaxLevel = 0;

  void Build(ScreenBuilder& ui);

  void Show();
  void OnClickTabBtn(int num);
  void ShowTraining();
  void ShowGrowth();
  void ShowStamp();
  void SetTabBtn(int num);
  void RefreshAlarm();
  void OnClickInitBtn();
  void OnInit();
  void OnClickQuestionBtn();
  void Close();
  void OnBackKey() override { Close(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }
  // Row 0's button while the training tab shows, else null (the tutorial
  // arrow points at it).
  engine::Transform* attackBtn() const;

 private:
  void RefreshStatPoint();
};
