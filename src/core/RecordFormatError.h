#pragma once

#include <stdexcept>
#include <string>

// A save text that cannot be read as a player record: not JSON, a member of
// the wrong shape, or a bad big-integer companion. The message names the
// member ("user.goldCountBytes: ...").
class RecordFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
