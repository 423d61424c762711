#pragma once

#include <string>

namespace base {

// The nickname rules, one for the game's nickname panel and the back end's check: the weighted
// length (Korean letters and syllables 3, ASCII letters and digits 2, every
// other character 0) must lie in 4..24, and no other character may appear.
class NicknameRules {
 public:
  static constexpr int kMinWeight = 4;
  static constexpr int kMaxWeight = 24;

  static int WeightedLength(const std::string& utf8);
  // True when the name holds any character outside the two allowed classes
  // (bytes that are not valid UTF-8 count as such characters).
  static bool HasSpecialCharacter(const std::string& utf8);
  static bool IsAcceptable(const std::string& utf8);
  // The form two names are compared in for uniqueness: ASCII letters in
  // lower case, everything else as it is.
  static std::string UniquenessKey(const std::string& utf8);
};

}  // namespace base
