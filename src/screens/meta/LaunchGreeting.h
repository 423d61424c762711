#pragma once

// What greets the player at the first stage start after launch: a player
// below level 2 gets the attendance check at once, any other the idle
// reward, whose closing leads into the attendance check. When the idle
// reward has nothing to pay, the attendance check runs straight away so
// today's attendance does not wait for another launch.
class LaunchGreeting {
 public:
  static void OnFirstStageStart();
  // Opens the attendance popup when today's Korean day is not yet paid.
  static void OpenAttendance();
};
