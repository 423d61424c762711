#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

// The parts of one filter check box of a card list: its label, its check mark, and the grade
// or attribute it stands for.
class SortFilterUI {
 public:
  engine::Handle<engine::GameObject> nameText;  // the object of the box's label
  engine::Handle<engine::GameObject> goCheck;
  int parameterNum = 0;
};
