#pragma once

#include <string>
#include <vector>

// What went wrong with the player's save files, kept for the start-up scene
// to show the player: a save that could not be read was set aside and its
// backup restored, or neither could be read and a new record was started
// (both files kept aside), or a save could not be written. The scene shows
// the messages and then clears them.
class SaveProblems {
 public:
  enum class Kind { RestoredFromBackup, StartedAfresh, WriteFailed };
  struct Problem {
    Kind kind;
    int slot;
    std::string message;   // a sentence for the player
    std::string detail;    // what failed and where, for support
    std::string setAside;  // where unreadable files were moved, if any
  };

  static void Report(Problem problem);
  static const std::vector<Problem>& problems();
  static bool Has(Kind kind);
  static void Clear();
};
