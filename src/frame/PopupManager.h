#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "app/IEscapeScreens.h"
#include "core/InventoryItemInfo.h"
#include "engine/Component.h"
#include "engine/SceneManager.h"
#include "frame/E_Popup.h"
#include "frame/ModalScreen.h"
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
// text id. Screens built above this folder register their popup type by
// value (Register); the manager finds the popup of that type to open it,
// close it or ask whether it is shown. A value whose screen is not built yet
// logs an error naming it. It installs itself as the frame's answer to the
// record's and services' screen calls and as the back key's quit question.
class PopupManager : public engine::Component, public IFrameScreens, public IEscapeScreens {
 public:
  static constexpr int kToastCount = 4;
  static constexpr float kToastDuration = 1.5f;
  static constexpr int kNotYet = 21;
  static constexpr int kLockedFeature = 96501;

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
  // Hides every visible line but `kept` that shows `msg` (a repeat replaces it).
  void DropRepeatedToast(const std::string& msg, const ::ToastMessage* kept);

  // The level-up popup: made visible (its registered opener), then shown with
  // the levels and rewards through the scene's screen openers.
  void ShowLevelUp(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>& rewards);

  // The popup of type T opens for the value: make finds or builds it, then
  // the manager runs its OpenByValue. Shown and close ask the live T.
  template <class T>
  static void Register(E_Popup popup, std::function<T*()> make) {
    static_assert(std::is_base_of_v<ModalScreen, T>, "a registered popup is a ModalScreen");
    Registered entry;
    entry.make = [make = std::move(make)]() -> ModalScreen* { return make(); };
    entry.find = []() -> ModalScreen* { return Shown(engine::FindObjectsOfType<T>(true)); };
    Screens()[popup] = std::move(entry);
  }
  static void Unregister(E_Popup popup);
  // The registered popup of the value, shown or not; null without one.
  static ModalScreen* Find(E_Popup popup);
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
  // Through the running battle's commands (SceneCommands).
  void StopStageBattleRoutines() override;
  // IEscapeScreens
  void ShowExitQuestion() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Registered {
    std::function<ModalScreen*()> make;
    std::function<ModalScreen*()> find;
  };
  // The shown one of the live popups of a type, else the first.
  template <class T>
  static ModalScreen* Shown(const std::vector<T*>& live) {
    for (T* screen : live)
      if (screen->isShown()) return screen;
    return live.empty() ? nullptr : live.front();
  }
  void OpenRegistered(E_Popup popup);
  static std::map<E_Popup, Registered>& Screens();
  static inline PopupManager* instance_ = nullptr;
};
