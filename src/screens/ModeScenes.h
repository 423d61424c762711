#pragma once

// The special battles' scenes: "Raid_v2" (the raid's field and display) and "TierBattle_v1"
// (the tier battle's), each with the rules managers, the popups and the navigation frame the
// stage scene has.
class ModeScenes {
 public:
  static void Register();
  static void RegisterEntries();
};
