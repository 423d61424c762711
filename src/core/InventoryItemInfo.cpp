/*
 * Converts an item stack to and from its colon text, splitting at the first two colons and
 * refusing bad pieces by exception.
 */
#include "core/InventoryItemInfo.h"

#include <stdexcept>

#include "core/NumberText.h"

namespace {

int ParsePiece(const std::string& piece) {
  std::optional<int32_t> value = Tabrel::QX::NumberText::ParseInt(piece);
  if (!value)
    throw std::invalid_argument(Tabrel::QX::NumberText::IntegerError(piece, "32-bit integer"));
  return *value;
}

}  // namespace

std::optional<InventoryItemInfo> InventoryItemInfo::Parse(const std::string& text) {
  size_t first = text.find(':');
  if (text.empty() || first == std::string::npos) return std::nullopt;
  size_t second = text.find(':', first + 1);
  std::string idPiece = text.substr(0, first);
  // Without a second colon the amount runs to the end of the text. "101:5000:7" gives 101 and
  // 5000, while "101:" leaves an empty amount and throws.
  std::string countPiece =
      text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  int idx = ParsePiece(idPiece);
  int count = ParsePiece(countPiece);
  return InventoryItemInfo(idx, BigInteger(count));
}

std::string InventoryItemInfo::ToString() const {
  return std::to_string(idx) + ":" + count.ToString();
}
