#pragma once

// A badge of the top bar's menu.
enum class E_Alarm {
  mail = 0,
  troopFormation = 1,
  troopFormationOpen = 2,
  training = 3,
  trainingOpen = 4,
  equipmentOpen = 5,
  treasureOpen = 6,
  quest = 7,
  questOpen = 8,
  collection = 9,
  menu = 10,
  profile = 11,
  battlePass = 12,
};
