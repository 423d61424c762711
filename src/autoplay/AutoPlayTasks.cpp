#include "autoplay/AutoPlayTasks.h"

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlay_Gacha.h"
#include "autoplay/AutoPlay_Dungeons.h"
#include "autoplay/AutoPlay_Modes.h"
#include "autoplay/AutoPlay_Store.h"
#include "autoplay/AutoPlay_Chat.h"
#include "autoplay/AutoPlay_Mail.h"
#include "autoplay/AutoPlay_Ranking.h"
#include "autoplay/AutoPlay_Settings.h"

std::vector<std::unique_ptr<AutoPlayTask>> AutoPlayTasks::MakeAll() {
  std::vector<std::unique_ptr<AutoPlayTask>> tasks;
  // One line per feature: tasks.push_back(std::make_unique<AutoPlay_Something>());
  tasks.push_back(std::make_unique<AutoPlay_Gacha>());
  tasks.push_back(std::make_unique<AutoPlay_Dungeons>());
  tasks.push_back(std::make_unique<AutoPlay_Modes>());
  tasks.push_back(std::make_unique<AutoPlay_Store>());
  tasks.push_back(std::make_unique<AutoPlay_Mail>());
  tasks.push_back(std::make_unique<AutoPlay_Ranking>());
  tasks.push_back(std::make_unique<AutoPlay_Chat>());
  tasks.push_back(std::make_unique<AutoPlay_Settings>());
  return tasks;
}
