#pragma once

// Which currency cells, panels and buttons the top bar shows for the screen
// that is open.
enum class E_UiDisplayType {
  none = 0,
  stage = 1,
  subjugation = 2,
  subjugationLobby = 3,
  troopFormation = 4,
  destructionPopup = 5,
  equip = 6,
  governing = 7,
  pvp = 8,
  raid = 9,
  navalBattle = 10,
  navalBattleLobby = 11,
  training = 12,
  stamp = 13,
  tierBattle = 14,
  destructionBattle = 15,
  store = 16,
};
