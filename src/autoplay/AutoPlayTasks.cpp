/*
 * Creates one object of each task kind the headless player can do and hands them over in a list,
 * which fixes the order in which they are considered. No task is run here. The matching header
 * only forward-declares AutoPlayTask, so code that destroys the list needs AutoPlayTask.h for the
 * complete type.
 */
#include "autoplay/AutoPlayTasks.h"

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlay_Cards.h"
#include "autoplay/AutoPlay_Gacha.h"
#include "autoplay/AutoPlay_Dungeons.h"
#include "autoplay/AutoPlay_Modes.h"
#include "autoplay/AutoPlay_TierBattle.h"
#include "autoplay/AutoPlay_Store.h"
#include "autoplay/AutoPlay_Chat.h"
#include "autoplay/AutoPlay_Mail.h"
#include "autoplay/AutoPlay_Ranking.h"
#include "autoplay/AutoPlay_Settings.h"
#include "autoplay/AutoPlay_SkillSlot.h"
#include "autoplay/AutoPlay_LevelUp.h"
#include "autoplay/AutoPlay_MainQuest.h"
#include "autoplay/AutoPlay_Quests.h"
#include "autoplay/AutoPlay_Training.h"
#include "autoplay/AutoPlay_Leader.h"
#include "autoplay/AutoPlay_Profile.h"
#include "autoplay/AutoPlay_Help.h"
#include "autoplay/AutoPlay_GachaOdds.h"
#include "autoplay/AutoPlay_Compound.h"
#include "autoplay/AutoPlay_TroopTabs.h"
#include "autoplay/AutoPlay_GrowthReset.h"

std::vector<std::unique_ptr<AutoPlayTask>> AutoPlayTasks::MakeAll() {
  std::vector<std::unique_ptr<AutoPlayTask>> tasks;
  // One line per feature; the player takes them in turn.
  tasks.push_back(std::make_unique<AutoPlay_LevelUp>());
  tasks.push_back(std::make_unique<AutoPlay_MainQuest>());
  tasks.push_back(std::make_unique<AutoPlay_Store>());
  tasks.push_back(std::make_unique<AutoPlay_Training>());
  tasks.push_back(std::make_unique<AutoPlay_Quests>());
  // Place in the list does not alone decide who goes first: the cards task declines turns until 20
  // game seconds, compound until 36 and chat until 50.
  tasks.push_back(std::make_unique<AutoPlay_Cards>());
  tasks.push_back(std::make_unique<AutoPlay_Gacha>());
  tasks.push_back(std::make_unique<AutoPlay_Modes>());
  tasks.push_back(std::make_unique<AutoPlay_TierBattle>());
  tasks.push_back(std::make_unique<AutoPlay_Dungeons>());
  tasks.push_back(std::make_unique<AutoPlay_Mail>());
  tasks.push_back(std::make_unique<AutoPlay_Ranking>());
  tasks.push_back(std::make_unique<AutoPlay_Chat>());
  tasks.push_back(std::make_unique<AutoPlay_Settings>());
  tasks.push_back(std::make_unique<AutoPlay_SkillSlot>());
  tasks.push_back(std::make_unique<AutoPlay_Leader>());
  tasks.push_back(std::make_unique<AutoPlay_Profile>());
  tasks.push_back(std::make_unique<AutoPlay_Help>());
  tasks.push_back(std::make_unique<AutoPlay_GachaOdds>());
  // Opens the same collection popup as the cards task, through the same menu icon, so each closes
  // it when its visit ends.
  tasks.push_back(std::make_unique<AutoPlay_Compound>());
  tasks.push_back(std::make_unique<AutoPlay_TroopTabs>());
  tasks.push_back(std::make_unique<AutoPlay_GrowthReset>());
  // The pointers are unique, so the caller becomes the sole owner and the tasks live as long as
  // its list.
  return tasks;
}
