#pragma once

#include <string>

class AutoPlayer;

// One thing the headless player knows how to do beyond the battle: open a screen through its
// button, do what a sensible player does there, close it. Each feature teaches the player with
// a task of its own (listed in AutoPlayTasks), so the player itself stays small. A task is a
// small state machine stepped once per think: it acts through the player's Tap, Key and Text
// only, never by calling the game.
class AutoPlayTask {
 public:
  virtual ~AutoPlayTask() = default;

  // A short name for the log and the report ("gacha", "quests").
  virtual std::string name() const = 0;
  // One step, called at the player's pace while the stage battle runs and no dialog waits.
  // True when it acted; a task in the middle of its work keeps the player's attention until it
  // returns false. A task decides itself how often it wants to start again.
  virtual bool Act(AutoPlayer& player) = 0;
};
