#include "autoplay/AutoPlayTasks.h"

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlay_Gacha.h"
#include "autoplay/AutoPlay_Modes.h"
#include "autoplay/AutoPlay_Store.h"

std::vector<std::unique_ptr<AutoPlayTask>> AutoPlayTasks::MakeAll() {
  std::vector<std::unique_ptr<AutoPlayTask>> tasks;
  // One line per feature: tasks.push_back(std::make_unique<AutoPlay_Something>());
  tasks.push_back(std::make_unique<AutoPlay_Gacha>());
  tasks.push_back(std::make_unique<AutoPlay_Modes>());
  tasks.push_back(std::make_unique<AutoPlay_Store>());
  return tasks;
}
