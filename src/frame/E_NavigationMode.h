#pragma once

// Layout of the navigation bars for the battle or lobby that runs.
enum class E_NavigationMode {
  none = 0,
  normalBattle = 1,
  subjugationIngame = 2,
  subjugationLobby = 3,
  pvp = 4,
  governing = 5,
  raid = 6,
  navalBattle = 7,
  navalBattleLobby = 8,
  tierBattle = 9,
  destructionBattle = 10,
};
