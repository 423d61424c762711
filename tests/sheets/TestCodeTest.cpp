// The developer's character-class check writes its findings once, when it
// first becomes active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCode.h"
#include "engine/GameObject.h"
#include "support/Harness.h"

namespace {

using Tabrel::QX::TestCode;

// Each case pairs a text with what must be left of it, so dropped characters show as gaps closed
// up: "하이 ㅁㄻ #" loses both spaces and the sign.
TEST(TestCodeTest, KeepsKoreanLatinAndDigitsOnly) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const Case cases[] = {
      {"하이123abcㅎ4zz", "하이123abcㅎ4zz"},
      {"하이 ㅁㄻ #", "하이ㅁㄻ"},
      {"asdf!", "asdf"},
      {"ㅏ가힣ㄱㅎ", "가힣ㄱㅎ"},  // a vowel letter is outside ㄱ to ㅎ
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TestCode::WithoutOthers(c.text), c.kept) << c.text;
}

// The text holds nine ASCII letters and digits, 123abc4zz, which gives the count "9" and nine info
// lines, "1 z" twice.
TEST(TestCodeTest, LogsItsFindingsOnceWhenItStarts) {
  test::Harness harness;
  harness.BuildScene("Test", [](engine::Scene&) {
    engine::GameObject::Create("TestCode")->AddComponent<TestCode>();
  });
  // Three frames are run so that findings repeated per frame would lengthen the lists and fail the
  // exact comparison.
  harness.Step(3);
  std::vector<std::string> errors;
  std::vector<std::string> infos;
  for (const auto& line : harness.log()) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // rfind with position 0 matches only at the start of the line, so other info lines are left
    // out.
    if (line.level == engine::LogLevel::Info && line.text.rfind("1 ", 0) == 0)
      infos.push_back(line.text);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"하이123abcㅎ4zz", "True", "False", "False", "False",
                                              "9"}));
  EXPECT_EQ(infos, (std::vector<std::string>{"1 1", "1 2", "1 3", "1 a", "1 b", "1 c", "1 4",
                                             "1 z", "1 z"}));
}

}  // namespace
