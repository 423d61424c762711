#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tabrel::QX {

// Splits bracketed cell texts into their pieces.
class ReadUtil {
 public:
  // "[a,b]" gives a and b; pieces are kept as they are, empty and blank ones
  // included ("[]" gives one empty piece). Empty when the text is empty or
  // does not start with "[" and end with "]".
  static std::optional<std::vector<std::string>> GetBracketValueToArray(const std::string& text);
  // The same with "(" and ")".
  static std::optional<std::vector<std::string>> GetParenthesisValueToArray(
      const std::string& text);
  // Splits at every separator, keeping empty pieces.
  static std::vector<std::string> Split(const std::string& text, char separator);

  // GetBracketValueToArray without copies: hands each piece, in order, to
  // piece(std::string_view). False, with nothing handed, when the text is
  // not bracketed.
  template <class Piece>
  static bool EachBracketPiece(std::string_view text, Piece piece) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    EachPiece(text.substr(1, text.size() - 2), ',', piece);
    return true;
  }
  // Split without copies.
  template <class Piece>
  static void EachPiece(std::string_view text, char separator, Piece piece) {
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
      piece(text.substr(start, at - start));
    piece(text.substr(start));
  }
};

}  // namespace Tabrel::QX
