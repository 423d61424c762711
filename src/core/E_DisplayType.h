#pragma once

// Number formats of stat values on screen.
enum class E_DisplayType {
  integer = 0,
  percentage = 1,
  float1 = 2,
  float2 = 3,
  float3 = 4,
  percentageInteger = 11,
  percentageFloat1 = 12,
  percentageFloat2 = 13,
  percentageFloat3 = 14,
};
