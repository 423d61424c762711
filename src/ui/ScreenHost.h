#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// The world a screen is opened in outside the game's own start-up: the data
// tables loaded, the start-up barrier, the record manager holding the sample
// record of a player some hours in (saved in the data folder set before,
// which should be fresh), the stat, quest and unlock managers and the
// picture providers. `--open`, `--sample-record`, the all-screens test and
// the screen benchmark start it. Folders above this one add the managers
// their screens need with AddSetUp (the screen catalog does it for them).
class ScreenHost {
 public:
  using SetUp = std::function<void(engine::GameObject* managers)>;

  // Runs on the managers' object once the sample record is made.
  static void AddSetUp(SetUp setUp);
  static void ClearSetUps();

  // Makes the managers over the sample record. With keep the object
  // survives scene loads (a screen opened over it); without, it is gone
  // when Start returns and only the saved record stays. False with a message
  // when the tables or the record fail.
  static bool Start(bool keep, std::string& error);
  // The managers' object of the last Start, or null once it is gone.
  static engine::GameObject* managers();
};
