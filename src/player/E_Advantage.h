#pragma once

// Attribute advantage of an acting card over its target.
enum class E_Advantage {
  none = 0,
  upper = 1,
  lower = 2,
};
