/*
 * Checks that JSON text is read only up to 64 levels of nesting: OutsideJson::Parse returns a
 * discarded value for deeper or malformed text, while RecordJson::Parse throws a
 * RecordFormatError.
 */
#include "core/OutsideJson.h"

#include <gtest/gtest.h>

#include <string>

#include "core/RecordFormatError.h"
#include "core/RecordJson.h"

namespace {

// The brackets are balanced, so Nested(2) is "[[]]" and depth alone decides whether the text is
// read.
std::string Nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

TEST(OutsideJsonTest, ReadsJsonAndDiscardsWhatIsNotOrNestsTooDeep) {
  struct Case {
    std::string text;
    bool read;
  };
  const Case cases[] = {
      {R"({"a":[1,2,{"b":null}]})", true},
      {Nested(64), true},
      {"", false},
      {"{not json", false},
      {"[1] trailing", false},
      {Nested(65), false},
      // The shape that once crashed the readers: very deep, one key after.
      {"{\"a\":" + Nested(50000) + ",\"b\":1}", false},
  };
  for (const Case& c : cases) {
    nlohmann::json json = OutsideJson::Parse(c.text);
    // The message shows the first 40 characters, as the deepest case is over 100,000 long.
    EXPECT_EQ(!json.is_discarded(), c.read) << c.text.substr(0, 40);
  }
}

TEST(OutsideJsonTest, ARecordNestedTooDeepIsAFormatErrorThatSaysSo) {
  std::string deep = "{\"user\":{\"a\":" + Nested(50000) + ",\"nowLevel\":3}}";
  try {
    RecordJson::Parse(deep);
    FAIL() << "no error";
  } catch (const RecordFormatError& error) {
    EXPECT_STREQ(error.what(), "record: the text is nested deeper than 64 levels");
  }
  EXPECT_THROW(RecordJson::Parse("{"), RecordFormatError);
  EXPECT_EQ(RecordJson::Parse(R"({"user":{}})").begin().key(), "user");
}

}  // namespace
