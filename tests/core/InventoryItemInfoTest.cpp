/*
 * Checks the "id:count" text of an item in both directions. Parse has two ways to say no: an empty
 * optional when there is no colon, and an exception when a piece is not an int.
 */
#include "core/InventoryItemInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(InventoryItemInfoTest, ParseTakesIdAndCountBeforeAnyFurtherPiece) {
  struct Case {
    const char* text;
    std::optional<InventoryItemInfo> expected;
  };
  for (const Case& c :
       {Case{"101:5000", InventoryItemInfo(101, 5000)}, Case{"101", std::nullopt},
        Case{"", std::nullopt}, Case{"101:5:7", InventoryItemInfo(101, 5)},
        Case{"-3:-4", InventoryItemInfo(-3, -4)}, Case{" 102 : 8 ", InventoryItemInfo(102, 8)}}) {
    EXPECT_EQ(InventoryItemInfo::Parse(c.text), c.expected) << c.text;
  }
}

// 2147483648 is one above the int maximum, so it throws rather than wraps.
TEST(InventoryItemInfoTest, ParseRefusesPiecesThatAreNotInt) {
  for (const char* text : {"101:abc", "abc:5", ":5", "101:", "101:2147483648", "101:1.5",
                           "101:99999999999999999999"}) {
    EXPECT_THROW(InventoryItemInfo::Parse(text), std::invalid_argument) << text;
  }
}

TEST(InventoryItemInfoTest, TextIsIdColonFullAmount) {
  // ToString writes amounts larger than Parse accepts, so the round trip below holds only for
  // counts within int.
  EXPECT_EQ(InventoryItemInfo(102, BigInteger::Pow(10, 13)).ToString(), "102:10000000000000");
  EXPECT_EQ(InventoryItemInfo(101, -5).ToString(), "101:-5");
  EXPECT_EQ(InventoryItemInfo().ToString(), "0:0");
  InventoryItemInfo item(7, 9);
  EXPECT_EQ(InventoryItemInfo::Parse(item.ToString()), item);
}

}  // namespace
