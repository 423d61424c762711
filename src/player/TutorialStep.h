#pragma once

#include <string>

#include "engine/Vec3.h"

// What the tutorial arrow does for one main-quest step at this moment: hide,
// point at a position, stay where it stands, or leave the pointing to the
// open screen's own tutorial step. Chosen by Choose from the step number and
// the controls the frame and the screens have installed (TutorialTargets).
struct TutorialStep {
  enum class Action { off, point, keep, screenStep };

  Action action = Action::off;
  engine::Vec3 position;
  // The screen whose own step runs (screenStep).
  std::string screen;
  // The ad-buff steps check the buff again once the arrow stands.
  bool recheckQuest = false;

  // The step numbers that teach the game.
  static constexpr int kLastStep = 55;

  // The arrow for step idx, with or without a screen open.
  static TutorialStep Choose(int idx, bool isScreenOpen);
  // The menu that leads to a quest kind's goal, for the momentary arrow; z is
  // 999 for a kind without one.
  static engine::Vec3 MomentPosition(int kind);

  static constexpr float kNoPosition = 999;
};
