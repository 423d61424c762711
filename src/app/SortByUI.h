#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

// The parts of one sort-key button: its label, the backdrop shown while its key is the active
// one, the two direction marks, and the key it stands for.
class SortByUI {
 public:
  engine::Handle<engine::GameObject> nameText;  // the object of the button's label
  engine::Handle<engine::GameObject> backgroundImg;
  engine::Handle<engine::GameObject> AscendingOn;
  engine::Handle<engine::GameObject> DecendingOn;
  int parameterNum = 0;

  // Marks the key as active in the given direction.
  void SetSort(bool isAscending);
  // Drops the active backdrop; the direction marks stay as they are.
  void SetInactive();
};
