#pragma once

#include <string>
#include <vector>

// What went wrong with the player's save files, kept for the start-up scene
// to show the player: a save that could not be read was set aside and its
// backup restored, or neither could be read (both files kept aside; the
// scene adds which record goes on, a new one or the cloud copy), or a save
// could not be written. Each is logged with the files set aside; the scene
// shows the messages and then clears them.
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
