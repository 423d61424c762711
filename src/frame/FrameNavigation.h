#pragma once

// Registers the navigation frame and its bars, the menu icon, the buff
// indicator, the chat ticker, the sleep overlay, the help overlay and the
// legacy battle overlay with the screen registry.
class FrameNavigation {
 public:
  static void Register();
};
