#pragma once

#include "player/E_Quest.h"

// The one entry through which progress towards quests is reported (the quest
// manager implements it).
class IQuestReporter {
 public:
  virtual ~IQuestReporter() = default;
  virtual void SetQuestData(E_Quest kind, int value) = 0;
};
