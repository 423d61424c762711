/*
 * Checks that dates survive the trip between ISO text and DateTime, that malformed text is refused
 * with an error, and that comparison looks at the instant alone. The text form carries the zone
 * kind, while equality ignores it, so the text checks are what guard the kind.
 */
#include <gtest/gtest.h>

#include "core/DateTime.h"

namespace {

TEST(DateTimeTest, TextFormKeepsZoneAndDropsTrailingFractionZeros) {
  EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Utc(2024, 6, 2, 10, 0, 0).ToIsoString(), "2024-06-02T10:00:00Z");
  DateTime withFraction = DateTime::Utc(2024, 6, 2, 10, 0, 0).AddSeconds(0.5);
  EXPECT_EQ(withFraction.ToIsoString(), "2024-06-02T10:00:00.5Z");
  // One tick is 100 ns, so 1234567 ticks fill the seven fraction digits exactly, the finest step
  // the text can show.
  DateTime ticks(DateTime::Utc(2024, 6, 2).time + DateTime::Ticks(1234567), DateTime::Kind::Utc);
  EXPECT_EQ(ticks.ToIsoString(), "2024-06-02T00:00:00.1234567Z");
}

// An offset is folded into UTC, so 05:30 at -04:30 becomes 10:00Z and the original offset is not
// kept. Text without a zone is written back without one.
TEST(DateTimeTest, ReadsEveryFormTheRecordHolds) {
  struct Case {
    const char* text;
    const char* rewritten;  // as written back
  };
  for (const Case& c : std::initializer_list<Case>{
           {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
           {"2024-06-02T10:00:00Z", "2024-06-02T10:00:00Z"},
           {"2024-06-02T10:00:00.1234567Z", "2024-06-02T10:00:00.1234567Z"},
           {"2024-06-02T10:00:00.120Z", "2024-06-02T10:00:00.12Z"},
           {"2023-11-05T08:30:00", "2023-11-05T08:30:00"},
           {"2024-06-02T19:00:00+09:00", "2024-06-02T10:00:00Z"},
           {"2024-06-02T05:30:00-04:30", "2024-06-02T10:00:00Z"},
       }) {
    std::optional<DateTime> date = DateTime::ParseIso(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->ToIsoString(), c.rewritten) << c.text;
  }
}

// Among the refusals are February 29 in a non-leap year, an eighth fraction digit, a point with no
// digits after it, and year 0.
TEST(DateTimeTest, RefusesTextsThatAreNoDate) {
  for (const char* text :
       {"", "2024-06-02", "2024-06-02 10:00:00Z", "2024-13-02T10:00:00Z", "2023-02-29T10:00:00Z",
        "2024-06-02T24:00:00Z", "2024-06-02T10:00:00.12345678Z", "2024-06-02T10:00:00.Z",
        "2024-06-02T10:00:00Zjunk", "0000-01-01T00:00:00"}) {
    std::string error;
    EXPECT_FALSE(DateTime::ParseIso(text, &error)) << text;
    EXPECT_NE(error.find("not a date"), std::string::npos) << text;
  }
}

TEST(DateTimeTest, ComparesTheInstantOnly) {
  DateTime utc = DateTime::Utc(2024, 6, 2, 10);
  DateTime unspecified(utc.time, DateTime::Kind::Unspecified);
  EXPECT_EQ(utc, unspecified);
  EXPECT_LT(DateTime::MinValue(), utc);
  EXPECT_EQ(utc.AddHours(1), DateTime::Utc(2024, 6, 2, 11));
}

}  // namespace
