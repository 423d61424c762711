#pragma once

// Which list a quest entry belongs to.
enum class E_QuestType {
  main = 0,
  daily = 1,
  normal = 2,
};
