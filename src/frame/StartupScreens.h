#pragma once

// Registers the start-up scene's own screens with the screen registry: the
// slot button, the prologue comic and the nickname panel.
class StartupScreens {
 public:
  static void Register();
};
