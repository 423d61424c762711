#pragma once

#include <optional>
#include <string>

// Scores of any size travel as decimal text; these compare them as whole
// numbers without a big-integer type.
namespace backend {

// The digits without leading zeros ("0" for zero); none when the text is
// empty or holds anything but the digits 0-9.
std::optional<std::string> NormalizeDecimal(const std::string& text);

// Compares two normalised decimal texts as numbers: <0, 0 or >0.
int CompareDecimal(const std::string& a, const std::string& b);

}  // namespace backend
