#pragma once

// Language of the localised texts, numbered like the device's system languages so that the
// device's own number can be stored as is. A number without a column of its own reads English.
enum class E_Language : int {
  NONE = 0,
  en = 10,
  ja = 22,
  ko = 23,
  zhcn = 40,
  zhtw = 41,
};
