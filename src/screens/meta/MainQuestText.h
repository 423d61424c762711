#pragma once

#include <string>

class QuestInfo;

// The texts both main-quest widgets show of a step: title, short goal and
// explanation with the goal filled in, and the progress as the small widget
// and the panel show it. Steps whose goal is a state of the record (stage,
// tier, level, training level) show what is left rather than value/goal.
class MainQuestText {
 public:
  std::string title;
  std::string mini;
  std::string explain;

  static MainQuestText Of(const QuestInfo& main);
  // "(value/goal)" for counting steps; for a state step what is left, or
  // nothing. A running state step already met is reported to the quest
  // manager here, which makes it ready.
  static std::string MiniGauge(const QuestInfo& main);
  // "value/goal" for counting steps; "1/1" or "0/1" for state steps.
  static std::string PanelCount(const QuestInfo& main);
};
