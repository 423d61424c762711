#pragma once

// Ship stats of the naval mini-game, which no path of the game reaches yet.
struct ShipInfo {
  float atk = 0;
  float hp = 0;
  float speed = 0;
};
