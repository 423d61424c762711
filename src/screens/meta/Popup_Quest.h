#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_QuestBox;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The quest screen: repeatable quests and daily quests on two tabs, one
// fixed pool of rows moved between the two lists, the daily header row of
// "finish the daily quests" and the tab badges. It opens on the repeatable
// tab; the quest manager refreshes it while it shows.
class Popup_Quest : public ModalScreen {
 public:
  static constexpr int kPoolSize = 16;
  static constexpr int kRowHeight = 110;
  static constexpr int kDaily = 1;
  static constexpr int kNormal = 2;

  // The shown screen, or null.
  static Popup_Quest* Instance();

  int nowQuestType = kNormal;
  std::array<engine::GameObject*, 3> goTabs{};
  std::array<engine::GameObject*, 3> tabBtns{};
  engine::GameObject* goNormalAlarm = nullptr;
  engine::GameObject* goDailyAlarm = nullptr;
  std::vector<UI_QuestBox*> normalQuestItems;
  UI_QuestBox* allBox = nullptr;
  engine::GameObject* dailyPanel = nullptr;
  engine::GameObject* normalPanel = nullptr;
  engine::Transform* dailyContent = nullptr;
  engine::Transform* normalContent = nullptr;
  engine::GameObject* closeBtn = nullptr;

  void Build(ScreenBuilder& ui);

  void Show();
  void OnClickTabBtn(int num);
  void Refresh();
  void RefreshAlarm();
  void RefreshDailyHeader();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowNormal();
  void ShowDaily();
  void RefreshNormal();
  void RefreshDaily();
  static inline Popup_Quest* instance_ = nullptr;
};
