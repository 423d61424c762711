/*
 * Runs a task for a number of frames, acting before the frame's events and step: 25 frames act at
 * 0, 10 and 20.
 */
#include "support/TaskSteps.h"

#include "autoplay/AutoPlayTask.h"
#include "engine/input/EventSystem.h"
#include "support/Harness.h"

namespace test {

void TaskSteps::Run(Harness& harness, AutoPlayTask& task, AutoPlayer& player, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (i % 10 == 0) task.Act(player);
    engine::EventSystem::Process();
    harness.Step();
  }
}

}  // namespace test
