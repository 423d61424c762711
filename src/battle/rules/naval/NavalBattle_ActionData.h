#pragma once

class ShipObject;

// One hit of the naval mini-game: who shot whom, the HP change (negative for damage) and
// whether it came as fire arrows.
struct NavalBattle_ActionData {
  ShipObject* actionShip = nullptr;
  ShipObject* targetShip = nullptr;
  float targetChangedHealthPowerValue = 0;
  bool isFireArrow = false;
};
