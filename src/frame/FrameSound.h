#pragma once

// The sounds the shared dialogs, the popup manager and the reward popup
// play. One place, so they reach the sound manager through one call.
class FrameSound {
 public:
  // Effect_Tap.
  static void Tap();
};
