#include "autoplay/AutoPlayTasks.h"

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlay_Cards.h"

std::vector<std::unique_ptr<AutoPlayTask>> AutoPlayTasks::MakeAll() {
  std::vector<std::unique_ptr<AutoPlayTask>> tasks;
  // One line per feature: tasks.push_back(std::make_unique<AutoPlay_Something>());
  tasks.push_back(std::make_unique<AutoPlay_Cards>());
  return tasks;
}
