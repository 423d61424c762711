#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/BigInteger.h"
#include "core/Decimal.h"
#include "core/InventoryItemInfo.h"
#include "data/Quaternion.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace Tabrel::QX {

// Byte-array cells; an empty array stands for an absent one.
using ByteArray = std::vector<uint8_t>;
using IntPair = std::optional<std::pair<int, int>>;

// The value of one cell: one alternative per value type of the codecs, in the
// codecs' registration order. A list that is absent is an empty vector; an
// absent item or pair is nullopt.
using CellValue =
    std::variant<int32_t, int64_t, int16_t, uint32_t, uint64_t, uint16_t, uint8_t, float, double,
                 Decimal, BigInteger, char16_t, std::string, ByteArray, std::vector<int32_t>,
                 std::vector<int64_t>, std::vector<float>, std::vector<double>,
                 std::vector<char16_t>, std::vector<std::string>, std::optional<InventoryItemInfo>,
                 std::vector<std::optional<InventoryItemInfo>>, IntPair, engine::Vec2, engine::Vec3,
                 Quaternion>;

}  // namespace Tabrel::QX
