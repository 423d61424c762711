#pragma once

namespace engine {

// SIGINT and SIGTERM as a request to quit. The handler only sets a flag; the
// frame loops read it and end, so a signal leaves through the same clean quit
// as closing the window (the final save, the headless player's report). A
// second signal of the same kind is not caught and ends the process at once.
class QuitSignal {
 public:
  // Catches SIGINT and SIGTERM from now on.
  static void Install();
  // True once a caught signal arrived (or Raise was called).
  static bool received();
  // Marks a quit signal as arrived, as the handler does.
  static void Raise();
  // Forgets an arrived signal (tests).
  static void Clear();
};

}  // namespace engine
