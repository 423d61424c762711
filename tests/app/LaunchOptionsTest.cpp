// The headless player's options: good values are kept, bad ones refused with
// a message naming the option.

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace {

// Parses arguments that are expected to be good. EXPECT_TRUE does not stop the test, so after a
// refusal the caller goes on with whatever was filled in, and the parser's message is in the
// output.
LaunchOptions Parsed(const std::vector<std::string>& args) {
  LaunchOptions options;
  std::string error;
  EXPECT_TRUE(LaunchOptions::Parse(args, options, error)) << error;
  return options;
}

// Gives all the autoplay options in one command line, which also shows that each takes just its
// own values. --screenshot-every takes two, the interval and then the directory.
TEST(LaunchOptionsTest, AutoplayOptionsAreRead) {
  LaunchOptions options =
      Parsed({"--headless", "--autoplay", "--minutes", "2.5", "--seed", "42", "--clock",
              "2026-03-01T06:00:00Z", "--report", "r.json", "--screenshot-every", "10", "shots"});
  EXPECT_TRUE(options.autoplay);
  EXPECT_DOUBLE_EQ(options.minutes, 2.5);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.clock, "2026-03-01T06:00:00Z");
  EXPECT_EQ(options.report, "r.json");
  EXPECT_EQ(options.screenshotEvery, 10.0);
  EXPECT_EQ(options.screenshotDir, "shots");
}

TEST(LaunchOptionsTest, TheSizeAndTheTextsFile) {
  LaunchOptions defaults = Parsed({"--headless"});
  EXPECT_EQ(defaults.width, 1280);
  EXPECT_EQ(defaults.height, 720);
  // The texts file is optional and has no default name, unlike the size, which falls back to 1280
  // by 720.
  EXPECT_FALSE(defaults.texts.has_value());
  LaunchOptions options = Parsed({"--size", "1024x768", "--texts", "t.jsonl"});
  EXPECT_EQ(options.width, 1024);
  EXPECT_EQ(options.height, 768);
  EXPECT_EQ(options.texts, "t.jsonl");
}

TEST(LaunchOptionsTest, AutoplayDefaults) {
  LaunchOptions options = Parsed({"--autoplay"});
  EXPECT_DOUBLE_EQ(options.minutes, 3);
  // An absent seed or clock stays empty and is not replaced by a value, so the program can tell
  // "not given" from any given one.
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_FALSE(options.clock.has_value());
}

// Without the option no language is chosen. The codes are lower case, and Chinese is given with
// its region.
TEST(LaunchOptionsTest, TheLanguageIsOneOfTheTablesLanguages) {
  EXPECT_FALSE(Parsed({"--headless"}).language.has_value());
  EXPECT_EQ(Parsed({"--language", "ko"}).language, engine::SystemLanguage::Korean);
  EXPECT_EQ(Parsed({"--language", "en"}).language, engine::SystemLanguage::English);
  EXPECT_EQ(Parsed({"--language", "zh-tw"}).language, engine::SystemLanguage::ChineseTraditional);
}

// Covers missing values, malformed ones and ones out of range. A lone interval fails because the
// directory is missing, month 13 because there is no such month. Sizes of 100x100 and 99999x720
// are well formed but refused for their numbers. "kr" is not a language code here, and "KO" shows
// that case matters.
TEST(LaunchOptionsTest, BadValuesAreRefusedNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  for (const Case& c : std::vector<Case>{
           {{"--minutes", "0"}, "--minutes"},
           {{"--minutes", "-3"}, "--minutes"},
           {{"--minutes", "three"}, "--minutes"},
           {{"--minutes"}, "--minutes"},
           {{"--seed", "-1"}, "--seed"},
           {{"--seed", "12x"}, "--seed"},
           {{"--clock", "tomorrow"}, "--clock"},
           {{"--clock", "2026-13-01T00:00:00Z"}, "--clock"},
           {{"--screenshot-every", "5"}, "--screenshot-every"},
           {{"--screenshot-every", "0", "dir"}, "--screenshot-every"},
           {{"--report"}, "--report"},
           {{"--size", "1280"}, "--size"},
           {{"--size", "1280x"}, "--size"},
           {{"--size", "x720"}, "--size"},
           {{"--size", "100x100"}, "--size"},
           {{"--size", "1280x-720"}, "--size"},
           {{"--size", "99999x720"}, "--size"},
           {{"--size"}, "--size"},
           {{"--texts"}, "--texts"},
           {{"--language"}, "--language"},
           {{"--language", "kr"}, "--language"},
           {{"--language", "KO"}, "--language"},
       }) {
    // Fresh for each case, so a message left by one cannot satisfy the next.
    LaunchOptions options;
    std::string error;
    EXPECT_FALSE(LaunchOptions::Parse(c.args, options, error)) << c.args[0];
    // Looks for the option's name anywhere in the message, so the wording around it is free to
    // change.
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
