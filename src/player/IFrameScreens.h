#pragma once

#include <functional>

// What the system manager's watchdog and quitting need of the screens and
// the stage battle (the popup manager, the loading covers and the stage
// battle implement it).
class IFrameScreens {
 public:
  virtual ~IFrameScreens() = default;
  // The shared question with text 99009, confirm 99047, cancel 90029 and no
  // close button.
  virtual void ShowConnectionQuestion(std::function<void()> onConfirm,
                                      std::function<void()> onCancel) = 0;
  virtual void ShowNetworkSpinner() = 0;
  virtual void StopStageBattleRoutines() = 0;
};
