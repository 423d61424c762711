#pragma once

// The stage's clear and failure dialogs in the screen list, shown as a player sees them.
class StageFlowScreens {
 public:
  static void Register();
};
