#pragma once

// Number format of a stat value on screen (the status table's display_type column).
enum class E_DisplayType : int {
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
