#include "autoplay/AutoPlayTasks.h"

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlay_LevelUp.h"
#include "autoplay/AutoPlay_MainQuest.h"
#include "autoplay/AutoPlay_Quests.h"
#include "autoplay/AutoPlay_Training.h"

std::vector<std::unique_ptr<AutoPlayTask>> AutoPlayTasks::MakeAll() {
  std::vector<std::unique_ptr<AutoPlayTask>> tasks;
  // One line per feature: tasks.push_back(std::make_unique<AutoPlay_Something>());
  tasks.push_back(std::make_unique<AutoPlay_LevelUp>());
  tasks.push_back(std::make_unique<AutoPlay_MainQuest>());
  tasks.push_back(std::make_unique<AutoPlay_Training>());
  tasks.push_back(std::make_unique<AutoPlay_Quests>());
  return tasks;
}
