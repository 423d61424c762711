#pragma once

// The nation of a card or leader (the nation icon).
enum class E_Nationality {
  none = 0,
  we = 1,
  chok = 2,
  oh = 3,
  etc = 4,
};
