#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CellValue.h"

namespace Tabrel::QX {

// The read half of every built-in codec, one overload per cell value type.
// The loader fills a row's field straight from its cell text through these,
// and the codec registry wraps the same functions, so each rule of reading a
// cell lives here once. Lenient codecs give their default on a bad text; the
// others throw CellError, quoting the offending piece.
class CellRead {
 public:
  // Lenient: a bad text gives 0.
  static void Into(std::string_view text, int32_t& out);
  static void Into(std::string_view text, int64_t& out);
  static void Into(std::string_view text, int16_t& out);
  static void Into(std::string_view text, uint32_t& out);
  static void Into(std::string_view text, uint64_t& out);
  static void Into(std::string_view text, uint16_t& out);
  static void Into(std::string_view text, uint8_t& out);
  static void Into(std::string_view text, float& out);
  static void Into(std::string_view text, double& out);
  static void Into(std::string_view text, Decimal& out);
  // A bad text is logged and gives 0.
  static void Into(std::string_view text, BigInteger& out);
  // Exactly one character of the basic plane; otherwise the character 0.
  static void Into(std::string_view text, char16_t& out);
  static void Into(std::string_view text, std::string& out);
  static void Into(std::string_view text, ByteArray& out);
  // "[]" and texts without brackets give an empty list; every piece is strict.
  static void Into(std::string_view text, std::vector<int32_t>& out);
  static void Into(std::string_view text, std::vector<int64_t>& out);
  static void Into(std::string_view text, std::vector<float>& out);
  static void Into(std::string_view text, std::vector<double>& out);
  static void Into(std::string_view text, std::vector<char16_t>& out);
  // The bracket pieces unchanged; a text without brackets is an error.
  static void Into(std::string_view text, std::vector<std::string>& out);
  // id:count; the empty text or one without ":" gives absent.
  static void Into(std::string_view text, std::optional<InventoryItemInfo>& out);
  static void Into(std::string_view text, std::vector<std::optional<InventoryItemInfo>>& out);
  // [a,b]; another number of pieces gives absent.
  static void Into(std::string_view text, IntPair& out);
  static void Into(std::string_view text, engine::Vec2& out);
  static void Into(std::string_view text, engine::Vec3& out);
  static void Into(std::string_view text, Quaternion& out);

  // The one UTF-16 unit of a text holding exactly one character of the basic plane.
  static std::optional<char16_t> OneChar(std::string_view text);
};

}  // namespace Tabrel::QX
