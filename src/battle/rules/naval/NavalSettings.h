#pragma once

#include <string>

// The naval screens' two switches in the local preferences, 0 or 1 (default 0): automatic
// retry after a result and, with it, going on to the next stage after a win.
class NavalSettings {
 public:
  static constexpr const char* kAutoRetry = "NavalBattle_AutoRetry";
  static constexpr const char* kAutoChallenge = "NavalBattle_AutoChallenge";

  static bool IsOn(const std::string& key);
  static void Set(const std::string& key, bool on);
  // Swaps 0 and 1 (a stray stored value reads as on and becomes off) and saves.
  static void Toggle(const std::string& key);
};
