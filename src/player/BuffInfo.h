#pragma once

// One collection buff as the collection screen lists it: a stat kind
// (E_Status) and its value.
struct BuffInfo {
  int idx = 0;
  float value = 0;
};
