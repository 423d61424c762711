/*
 * Cuts cell texts into pieces; both bracket forms go through Enclosed, and every cut ends in
 * EachPiece.
 */
#include "data/ReadUtil.h"

namespace Tabrel::QX {
namespace {

std::optional<std::vector<std::string>> Enclosed(const std::string& text, char open, char close) {
  // The size test comes first because front and back need a non-empty text. "(1,2)" then leaves
  // "1,2", which gives two pieces.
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
  // Copies each view, since it points into text.
  EachPiece(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

}  // namespace Tabrel::QX
