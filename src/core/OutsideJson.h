#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// JSON that comes from outside the program (replies and streams of the back
// end, chat lines, files in the data folder), read with the depth limit that
// every reader of such text keeps. Never throws: a text that is not JSON, or
// nests deeper than any real value does, gives a discarded value.
class OutsideJson {
 public:
  static nlohmann::json Parse(std::string_view text);
};
