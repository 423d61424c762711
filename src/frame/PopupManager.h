#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/IEscapeScreens.h"
#include "core/InventoryItemInfo.h"
#include "engine/Component.h"
#include "frame/E_Popup.h"
#include "player/IFrameScreens.h"

class Popup_Alert;
class Popup_Loading;
class Popup_Question;
class Popup_Reward;
class ScreenBuilder;
class ToastMessage;

// The registry of the game's fixed screens: it holds the shared dialogs, the
// timed loading cover and the four toast lines, hands them out through static
// accessors, opens the main screens by E_Popup value, and shows toasts by
// text id. Screens built above this folder register how they open
// (RegisterScreen); a value whose screen is not built yet logs an error
// naming it. It installs itself as the frame's answer to the record's and
// services' screen calls and as the back key's quit question.
class PopupManager : public engine::Component, public IFrameScreens, public IEscapeScreens {
 public:
  static constexpr int kToastCount = 4;
  static constexpr float kToastDuration = 1.5f;
  static constexpr int kNotYet = 21;
  static constexpr int kLockedFeature = 96501;

  // How a screen above opens and (for the profile) closes when shown.
  struct ScreenHooks {
    std::function<void()> open;
    // Closes the screen when it is shown; the profile's is run before every
    // opening.
    std::function<void()> closeIfShown;
    // Whether the screen is shown now (the top bar's profile button closes
    // an open profile instead of opening it).
    std::function<bool()> isShown = nullptr;
  };

  static PopupManager* Instance() { return instance_; }
  // The manager with its dialogs and toasts on a canvas of its own.
  static PopupManager* Create();

  static Popup_Loading* loading();
  static Popup_Question* question();
  static Popup_Alert* alert();
  static Popup_Reward* reward();
  // The second reward popup, for mail.
  static Popup_Reward* mailReward();

  Popup_Loading* _Loading = nullptr;
  std::array<::ToastMessage*, kToastCount> _Toasts{};
  Popup_Question* _Question = nullptr;
  Popup_Alert* _Alert = nullptr;
  Popup_Reward* _Reward = nullptr;
  Popup_Reward* _MailReward = nullptr;
  int nowToastNum = 0;

  void Build(ScreenBuilder& ui);

  void OpenPopup(E_Popup popup);
  void ToastMessage(int idx);
  void ToastMessage(const std::string& msg);
  void ToastForLimit(int unlimitLevel);

  using LevelUpShow =
      std::function<void(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>&)>;

  // The level-up popup: made visible (its registered opener), then shown with
  // the levels and rewards through the show its screen registers.
  void ShowLevelUp(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>& rewards);
  static void RegisterLevelUpShow(LevelUpShow show);

  static void RegisterScreen(E_Popup popup, ScreenHooks hooks);
  static void UnregisterScreen(E_Popup popup);
  // False for a value without a registered screen or without the question.
  static bool IsShown(E_Popup popup);
  static void CloseIfShown(E_Popup popup);
  // The class that opens for a value ("Popup_Quest"); empty for the values
  // that open nothing.
  static std::string ScreenName(E_Popup popup);

  // IFrameScreens
  void ShowConnectionQuestion(std::function<void()> onConfirm,
                              std::function<void()> onCancel) override;
  void ShowNetworkSpinner() override;
  void StopStageBattleRoutines() override;
  // The stage battle hands over how its routines are stopped while it runs; empty takes it back.
  static void SetStageBattleStopper(std::function<void()> stop);
  // IEscapeScreens
  void ShowExitQuestion() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenRegistered(E_Popup popup);
  static std::map<E_Popup, ScreenHooks>& Screens();
  static inline PopupManager* instance_ = nullptr;
};
