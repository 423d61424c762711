#pragma once

// The element of a card or enemy, which decides attribute advantage; the
// names key the record's attribute-stone high scores.
enum class E_Attribute {
  none = 0,
  red = 1,
  blue = 2,
  green = 3,
};
