#pragma once

#include <array>
#include <functional>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RaidSLobby;
namespace engine {
class GameObject;
}

// The battle-mode lobby: three tabs, the raid (0), the destruction battles (1) and the
// attribute stones (2). It always opens on the destruction tab; the raid tab stays shut until
// the raid is unlocked. The destruction and attribute-stone panels are built by their own
// screens, which install themselves here with SetTabPanel; a tab without its panel shows a
// placeholder and reports it.
class Popup_Raid : public ModalScreen {
 public:
  static constexpr int kTabCount = 3;
  static constexpr int kRaidTab = 0;
  static constexpr int kDestructionTab = 1;
  static constexpr int kAttributeStoneTab = 2;
  static constexpr int kRaidUnlock = 55;
  static constexpr int kTitle = 82;

  // A tab's panel: built once under the tab's area, shown each time the tab is chosen.
  struct TabPanel {
    std::function<engine::GameObject*(engine::GameObject* area)> build;
    std::function<void(engine::GameObject* panel)> show;
  };
  static void SetTabPanel(int tab, TabPanel panel);

  static Popup_Raid* Instance() { return instance_; }

  std::array<engine::GameObject*, kTabCount> goTabs{};
  std::array<engine::GameObject*, kTabCount> goTabAreas{};
  UI_RaidSLobby* raidSLobby = nullptr;
  engine::GameObject* destructionPanel = nullptr;
  engine::GameObject* attributeStonePanel = nullptr;
  int nowTab = -1;

  void Build(ScreenBuilder& ui);
  void Show(bool isForce);
  void OnClickTabBtn(int num);
  void SetTab(int num);
  void OnClickQuestionBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(false); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPanel(int tab);

  static inline Popup_Raid* instance_ = nullptr;
};
