#include "backend/DecimalText.h"

namespace backend {

std::optional<std::string> NormalizeDecimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) return std::string("0");
  return text.substr(first);
}

int CompareDecimal(const std::string& a, const std::string& b) {
  // Without leading zeros the longer text is the larger number; texts of the
  // same length compare digit by digit.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace backend
