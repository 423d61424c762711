#pragma once

class AutoPlayTask;
class AutoPlayer;

namespace test {

class Harness;

// Steps the world with one task of the headless player thinking every tenth frame, as the player
// paces its tasks, and the input events processed each frame.
class TaskSteps {
 public:
  static void Run(Harness& harness, AutoPlayTask& task, AutoPlayer& player, int frames);
};

}  // namespace test
