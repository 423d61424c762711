/*
 * Converts cell text to typed values under two policies. Single numbers and characters are
 * lenient: a failed parse falls back to zero. Number and character lists, pairs and vectors are
 * cut into pieces that go through StrictPiece, which throws CellError on a bad one. For int32_t
 * and float a short hand-written parser runs first and passes what it does not recognise to the
 * general one, so both must agree on every text the short one accepts.
 */
#include "data/CellRead.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "base/Utf8.h"
#include "core/NumberText.h"
#include "data/CellError.h"
#include "data/ReadUtil.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

std::string QuoteView(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The limits of T go into the parse itself, so the narrowing cast cannot cut a number short: "300"
// read as uint8_t gives nullopt, not 44. Signed and unsigned types take separate paths because the
// largest uint64_t fits no signed 64-bit integer.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  if constexpr (std::is_signed_v<T>) {
    if (auto v = NumberText::ParseSigned(text, std::numeric_limits<T>::min(),
                                         std::numeric_limits<T>::max()))
      return static_cast<T>(*v);
  } else {
    if (auto v = NumberText::ParseUnsigned(text, std::numeric_limits<T>::max()))
      return static_cast<T>(*v);
  }
  return std::nullopt;
}

// --- strict pieces: a failure is an error ---

template <class T>
T StrictInteger(std::string_view piece, const char* rangeName) {
  // The range comes from T alone; rangeName only words the error, so the two have to be kept in
  // step by the callers.
  if (std::optional<T> v = ParseInteger<T>(piece)) return *v;
  throw CellError(NumberText::IntegerError(piece, rangeName));
}

// ReadList and Components pick among these overloads by element type. For plain types such as
// int32_t the overload must be declared above those templates to be found.
void StrictPiece(std::string_view piece, int32_t& out) {
  out = StrictInteger<int32_t>(piece, "32-bit integer");
}

void StrictPiece(std::string_view piece, int64_t& out) {
  out = StrictInteger<int64_t>(piece, "64-bit integer");
}

void StrictPiece(std::string_view piece, float& out) {
  std::optional<float> v = NumberText::ParseFloat(piece);
  if (!v) throw CellError(QuoteView(piece) + " is not a number");
  out = *v;
}

void StrictPiece(std::string_view piece, double& out) {
  std::optional<double> v = NumberText::ParseDouble(piece);
  if (!v) throw CellError(QuoteView(piece) + " is not a number");
  out = *v;
}

void StrictPiece(std::string_view piece, char16_t& out) {
  std::optional<char16_t> c = CellRead::OneChar(piece);
  if (!c) throw CellError(QuoteView(piece) + " is not one character");
  out = *c;
}

// Turns the std::invalid_argument of Parse into a CellError, so that callers meet one error type
// for a bad cell. An absent result is no error and passes through.
std::optional<InventoryItemInfo> ReadItem(std::string_view text) {
  try {
    return InventoryItemInfo::Parse(std::string(text));
  } catch (const std::invalid_argument& e) {
    throw CellError(e.what());
  }
}

template <class T>
void ReadList(std::string_view text, std::vector<T>& out) {
  out.clear();
  // Answered before splitting, so that the empty inside cannot reach StrictPiece as a piece that
  // is no number.
  if (text == "[]") return;
  ReadUtil::EachBracketPiece(text, [&](std::string_view piece) {
    // The element is added before it is parsed. If the second piece is bad, the exception leaves
    // out holding the first value and a zero, so out is not usable after a throw.
    StrictPiece(piece, out.emplace_back());
  });
}

// The usual integer cell: an optional "-" and one to nine digits, which the general rules
// would read to the same value. False, leaving out as it was, for anything else.
bool ReadPlainInteger(std::string_view text, int32_t& out) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  // Nine digits reach at most 999999999, which fits in int32_t, so the loop needs no overflow
  // check. The first test turns away "" and "-".
  if (text.size() == i || text.size() - i > 9) return false;
  int32_t magnitude = 0;
  for (size_t k = i; k < text.size(); ++k) {
    // Unsigned arithmetic makes characters below '0' wrap round to huge values, so the single
    // comparison with 9 rejects those on both sides of the digits.
    unsigned digit = static_cast<unsigned char>(text[k]) - unsigned('0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + static_cast<int32_t>(digit);
  }
  out = i ? -magnitude : magnitude;
  return true;
}

// The usual float cell: an optional "-", digits and optionally "." and digits, with at most
// seven digits in all. Its digits as a whole number and the power of ten it is divided by are
// both exact in a float, so the one division rounds as from_chars would. False, leaving out as
// it was, for anything else.
bool ReadPlainFloat(std::string_view text, float& out) {
  static constexpr float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  bool negative = i == 1;
  int32_t digits = 0;
  int count = 0;
  int fraction = -1;  // digits after the point; -1 before it
  size_t whole = 0;   // digits before it
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Only the first point is taken here. A second one falls through to the digit test and fails,
    // so "1.2.3" is refused.
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    unsigned digit = static_cast<unsigned char>(c) - unsigned('0');
    // Leading zeros count too, so "0.1234567" with its eight digits goes to the general parser.
    // Seven digits stay below 2^24, up to which a float holds every whole number.
    if (digit > 9 || ++count > 7) return false;
    digits = digits * 10 + static_cast<int32_t>(digit);
    if (fraction >= 0)
      ++fraction;
    else
      ++whole;
  }
  // Refuses ".5", "5.", "-" and the empty text, leaving the general parser to decide on them.
  if (whole == 0 || fraction == 0) return false;
  // For "-12.50" digits is 1250 and fraction is 2, so 1250 / 100 gives 12.5 and the sign follows.
  // Negating the float rather than the integer also lets "-0" become negative zero.
  float value = static_cast<float>(digits) / kTens[fraction < 0 ? 0 : fraction];
  out = negative ? -value : value;
  return true;
}

template <class T>
void ReadLenientInteger(std::string_view text, T& out) {
  out = ParseInteger<T>(text).value_or(T(0));
}

// Comma-separated float components: x,y or x,y,z or x,y,z,w.
template <size_t Count>
std::array<float, Count> Components(std::string_view text) {
  std::array<float, Count> values{};
  size_t found = 0;
  // Counts before parsing, so a text that is too short is reported as a whole: "1,x" read as three
  // components complains of the number of components, not of "x".
  ReadUtil::EachPiece(text, ',', [&](std::string_view) { ++found; });
  if (found < Count)
    throw CellError(QuoteView(text) + " has fewer than " + std::to_string(Count) + " components");
  size_t i = 0;
  ReadUtil::EachPiece(text, ',', [&](std::string_view piece) {
    // Pieces past Count are skipped without being parsed, so "1,2,abc" read as two components
    // gives 1 and 2.
    if (i < Count) StrictPiece(piece, values[i]);
    ++i;
  });
  return values;
}

}  // namespace

void CellRead::Into(std::string_view text, int32_t& out) {
  if (!ReadPlainInteger(text, out)) ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, int64_t& out) {
  ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, int16_t& out) {
  ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, uint32_t& out) {
  ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, uint64_t& out) {
  ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, uint16_t& out) {
  ReadLenientInteger(text, out);
}
void CellRead::Into(std::string_view text, uint8_t& out) {
  ReadLenientInteger(text, out);
}

void CellRead::Into(std::string_view text, float& out) {
  if (ReadPlainFloat(text, out)) return;
  out = NumberText::ParseFloat(text, true).value_or(0.0f);
}

void CellRead::Into(std::string_view text, double& out) {
  out = NumberText::ParseDouble(text, true).value_or(0.0);
}

void CellRead::Into(std::string_view text, Decimal& out) {
  out = Decimal::Parse(std::string(text)).value_or(Decimal());
}

void CellRead::Into(std::string_view text, BigInteger& out) {
  // Reset first, so that a failed parse does not leave the field's earlier value standing.
  out = BigInteger();
  if (!BigInteger::TryParse(std::string(text), out))
    engine::Log::Error("BigIntegerType: " + QuoteView(text) + " is not an integer");
}

void CellRead::Into(std::string_view text, char16_t& out) {
  out = OneChar(text).value_or(char16_t(0));
}

void CellRead::Into(std::string_view text, std::string& out) {
  out.assign(text);
}

void CellRead::Into(std::string_view text, ByteArray& out) {
  out.assign(text.begin(), text.end());
}

void CellRead::Into(std::string_view text, std::vector<int32_t>& out) {
  ReadList(text, out);
}
void CellRead::Into(std::string_view text, std::vector<int64_t>& out) {
  ReadList(text, out);
}
void CellRead::Into(std::string_view text, std::vector<float>& out) {
  ReadList(text, out);
}
void CellRead::Into(std::string_view text, std::vector<double>& out) {
  ReadList(text, out);
}
void CellRead::Into(std::string_view text, std::vector<char16_t>& out) {
  ReadList(text, out);
}

void CellRead::Into(std::string_view text, std::vector<std::string>& out) {
  out.clear();
  bool bracketed =
      ReadUtil::EachBracketPiece(text, [&](std::string_view piece) { out.emplace_back(piece); });
  // Only the split tells whether there were brackets, so the check follows it; ReadList ignores
  // the same result.
  if (!bracketed) throw CellError(QuoteView(text) + " is not a bracketed list");
}

void CellRead::Into(std::string_view text, std::optional<InventoryItemInfo>& out) {
  out = ReadItem(text);
}

void CellRead::Into(std::string_view text, std::vector<std::optional<InventoryItemInfo>>& out) {
  out.clear();
  if (text == "[]") return;
  // The item is parsed before it is added, and an absent one still takes its place, so later items
  // keep their positions.
  ReadUtil::EachBracketPiece(text, [&](std::string_view piece) { out.push_back(ReadItem(piece)); });
}

void CellRead::Into(std::string_view text, IntPair& out) {
  std::string_view pieces[2];
  size_t count = 0;
  bool bracketed = ReadUtil::EachBracketPiece(text, [&](std::string_view piece) {
    // Counting goes on past two so that "[1,2,3]" is seen as a wrong count and gives absent, not
    // the pair 1 and 2.
    if (count < 2) pieces[count] = piece;
    ++count;
  });
  if (!bracketed) throw CellError(QuoteView(text) + " is not a bracketed pair");
  if (count != 2) {
    out.reset();
    return;
  }
  // Both numbers are parsed into a local pair, so a bad second one throws with out unchanged.
  std::pair<int, int> pair;
  StrictPiece(pieces[0], pair.first);
  StrictPiece(pieces[1], pair.second);
  out = pair;
}

void CellRead::Into(std::string_view text, engine::Vec2& out) {
  std::array<float, 2> c = Components<2>(text);
  out = engine::Vec2(c[0], c[1]);
}

void CellRead::Into(std::string_view text, engine::Vec3& out) {
  std::array<float, 3> c = Components<3>(text);
  out = engine::Vec3(c[0], c[1], c[2]);
}

void CellRead::Into(std::string_view text, Quaternion& out) {
  std::array<float, 4> c = Components<4>(text);
  out = Quaternion{c[0], c[1], c[2], c[3]};
}

std::optional<char16_t> CellRead::OneChar(std::string_view text) {
  const base::Utf8::Character c = base::Utf8::Decode(text, 0);
  // The one character must fill the whole text, so "ab" fails while a two-byte "é" passes. Code
  // points above 0xFFFF would need two UTF-16 units and are refused.
  if (!c.valid || c.length != text.size() || c.codepoint > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(c.codepoint);
}

}  // namespace Tabrel::QX
