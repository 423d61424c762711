#pragma once

// Fills the screen registry with every scene, screen, popup and widget of
// the game: each folder registers its own, and this is the one place that
// calls them all (the program and the all-screens test both use it).
class ScreenCatalog {
 public:
  // Registers everything once; later calls do nothing.
  static void RegisterAll();
};
