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
  if (std::optional<T> v = ParseInteger<T>(piece)) return *v;
  throw CellError(NumberText::IntegerError(piece, rangeName));
}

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
  if (text == "[]") return;
  ReadUtil::EachBracketPiece(text, [&](std::string_view piece) {
    StrictPiece(piece, out.emplace_back());
  });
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
  ReadUtil::EachPiece(text, ',', [&](std::string_view) { ++found; });
  if (found < Count)
    throw CellError(QuoteView(text) + " has fewer than " + std::to_string(Count) + " components");
  size_t i = 0;
  ReadUtil::EachPiece(text, ',', [&](std::string_view piece) {
    if (i < Count) StrictPiece(piece, values[i]);
    ++i;
  });
  return values;
}

}  // namespace

void CellRead::Into(std::string_view text, int32_t& out) {
  ReadLenientInteger(text, out);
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
  out = NumberText::ParseFloat(text, true).value_or(0.0f);
}

void CellRead::Into(std::string_view text, double& out) {
  out = NumberText::ParseDouble(text, true).value_or(0.0);
}

void CellRead::Into(std::string_view text, Decimal& out) {
  out = Decimal::Parse(std::string(text)).value_or(Decimal());
}

void CellRead::Into(std::string_view text, BigInteger& out) {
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
  if (!bracketed) throw CellError(QuoteView(text) + " is not a bracketed list");
}

void CellRead::Into(std::string_view text, std::optional<InventoryItemInfo>& out) {
  out = ReadItem(text);
}

void CellRead::Into(std::string_view text, std::vector<std::optional<InventoryItemInfo>>& out) {
  out.clear();
  if (text == "[]") return;
  ReadUtil::EachBracketPiece(text, [&](std::string_view piece) { out.push_back(ReadItem(piece)); });
}

void CellRead::Into(std::string_view text, IntPair& out) {
  std::string_view pieces[2];
  size_t count = 0;
  bool bracketed = ReadUtil::EachBracketPiece(text, [&](std::string_view piece) {
    if (count < 2) pieces[count] = piece;
    ++count;
  });
  if (!bracketed) throw CellError(QuoteView(text) + " is not a bracketed pair");
  if (count != 2) {
    out.reset();
    return;
  }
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
  if (!c.valid || c.length != text.size() || c.codepoint > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(c.codepoint);
}

}  // namespace Tabrel::QX
