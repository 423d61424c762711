#include "base/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(std::size_t levels, const std::string& inside = "") {
  return std::string(levels, '[') + inside + std::string(levels, ']');
}

TEST(JsonDepthTest, CountsArraysAndObjectsButNotBracketsInStrings) {
  struct Case {
    std::string text;
    std::size_t depth;
  };
  const Case cases[] = {
      {"", 0},
      {"12", 0},
      {"\"[[[\"", 0},
      {"{}", 1},
      {"[]", 1},
      {"[{}]", 2},
      {"{\"a\":[[1,2],{\"b\":{}}]}", 4},
      {"[1],[2],[3]", 1},  // siblings do not add up
      {"[\"]\",[\"[\"]]", 2},
      {"[\"\\\"[[\"]", 1},      // an escaped quote does not end the string
      {"[\"\\\\\",[[]]]", 3},   // an escaped backslash does not escape the quote after it
      {"]]]]{", 1},             // closers too many are the parser's to refuse
      {"[\"never closed [[[[", 1},
      {"\"ends in a backslash\\", 0},
      {"{\"\xff\xfe\":[\xc3]}", 2},  // bytes that are not UTF-8 are just bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::JsonDepth::Of(c.text, 1000), c.depth) << c.text;
  }
}

TEST(JsonDepthTest, TheLimitAdmitsItsOwnDepthAndRefusesOneMore) {
  EXPECT_TRUE(base::JsonDepth::Within(Nested(base::JsonDepth::kLimit)));
  EXPECT_FALSE(base::JsonDepth::Within(Nested(base::JsonDepth::kLimit + 1)));
  EXPECT_TRUE(base::JsonDepth::Within(Nested(3), 3));
  EXPECT_FALSE(base::JsonDepth::Within(Nested(4), 3));
  EXPECT_EQ(base::JsonDepth::Refusal(), "nested deeper than 64 levels");
}

TEST(JsonDepthTest, AHostileTextStopsTheScanEarly) {
  // The shape of the request that once brought the server down: some
  // 50,000 levels under one key.
  std::string hostile = "{\"a\":" + Nested(50000, "1") + "}";
  EXPECT_EQ(base::JsonDepth::Of(hostile), base::JsonDepth::kLimit + 1);
  EXPECT_FALSE(base::JsonDepth::Within(hostile));
  // Deep brackets inside a string are harmless text.
  EXPECT_TRUE(base::JsonDepth::Within("{\"a\":\"" + Nested(50000) + "\"}"));
}

}  // namespace
