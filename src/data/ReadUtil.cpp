#include "data/ReadUtil.h"

namespace Tabrel::QX {
namespace {

std::optional<std::vector<std::string>> Enclosed(const std::string& text, char open, char close) {
  if (text.size() < 2 || text.front() != open || text.back() != close) return std::nullopt;
  return ReadUtil::Split(text.substr(1, text.size() - 2), ',');
}

}  // namespace

std::optional<std::vector<std::string>> ReadUtil::GetBracketValueToArray(const std::string& text) {
  return Enclosed(text, '[', ']');
}

std::optional<std::vector<std::string>> ReadUtil::GetParenthesisValueToArray(
    const std::string& text) {
  return Enclosed(text, '(', ')');
}

std::vector<std::string> ReadUtil::Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace Tabrel::QX
