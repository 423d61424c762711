#pragma once

// Rewarded-video placements: the four timed buffs, the diamond video and the
// sweep video. Only buff1 to dia1 have an end time in the record.
enum class E_Ad {
  buff1 = 0,
  buff2 = 1,
  buff3 = 2,
  buff4 = 3,
  dia1 = 4,
  sweep = 5,
};
