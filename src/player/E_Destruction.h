#pragma once

// The three destruction-battle kinds; their names key the record's
// destruction entries.
enum class E_Destruction {
  gold = 1,
  exp = 2,
  stone = 3,
};
