#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "frame/E_NavigationMode.h"
#include "player/IPlayerScreens.h"
#include "player/RecordChange.h"
#include "player/IRulesScreens.h"

class Navigation_BottomCanvas;
class Navigation_LeftCanvas;
class Navigation_RightCanvas;
class Navigation_TopCanvas;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The navigation frame around every battle screen: the top bar (player,
// currencies, menus), the bottom bar (skill bars and the troop button), the
// left bar (chat ticker) and an empty right bar. It is made once, survives
// every scene load and is laid out per battle mode by SetNavigationMode. It
// answers the player record's and the rules' calls on the top bar.
class Navigations : public engine::Component, public IPlayerScreens, public IRulesScreens {
 public:
  static constexpr int kSortingOrder = 100;

  // Set once the frame's first frame has run.
  static inline bool isLoaded = false;
  static Navigations* Instance() { return instance_; }
  static Navigation_TopCanvas* top();
  static Navigation_BottomCanvas* bottom();
  static Navigation_LeftCanvas* left();
  // A new frame object (it destroys itself when a frame already exists).
  static Navigations* Create();

  Navigation_TopCanvas* topCanvas = nullptr;
  Navigation_BottomCanvas* bottomCanvas = nullptr;
  Navigation_LeftCanvas* leftCanvas = nullptr;
  Navigation_RightCanvas* rightCanvas = nullptr;
  engine::Transform* rtTutorial = nullptr;
  E_NavigationMode mode = E_NavigationMode::none;

  void SetNavigationMode(E_NavigationMode navigationMode);
  // The canvases of the frame, top bar first.
  std::vector<engine::GameObject*> canvases() const;

  // IPlayerScreens
  void RefreshTopBar() override;
  void RefreshExp(int value) override;
  void RefreshAdBuff() override;
  void ShowLevelUp(int oldLevel, int newLevel,
                   const std::vector<InventoryItemInfo>& rewards) override;
  void OpenSkillSlot(int index) override;
  // IRulesScreens
  void SetTutorial() override;
  void RefreshMainQuest() override;
  void HideMainQuest() override;
  void RefreshQuestPopup() override;
  void ShowQuestPopup() override;
  void ShowReward(const std::vector<InventoryItemInfo>& items, int titleTextIdx) override;
  void CloseBuffBox() override;
  void SetIconAvailable(const std::string& icon, bool isOn) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeBars();
  void SetIdleWatch(bool isOn);
  // The top bar's displays and the experience bar follow the record's changes.
  void OnRecordChange(const RecordChange& change);
  // New cards and equipment join the top bar's new lists and light their badges.
  void OnNewItems(const RecordChange& change);

  bool duplicate_ = false;
  int recordSubscription_ = 0;
  static inline Navigations* instance_ = nullptr;
};
