#pragma once

// How hard a hit landed: plain, critical, or fatal (which also counts as critical).
enum class E_Critical {
  normal = 0,
  critical = 1,
  fatal = 2,
};
