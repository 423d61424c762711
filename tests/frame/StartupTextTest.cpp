// Texts of the start-up scene: the slot button, the device question's date
// and the comparison of save dates.

#include "FrameTest.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "frame/Scene_Intro.h"
#include "frame/UI_ServerSelectBtn.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

// Each call to Slot builds its own canvas and button, so a test starts from a slot that no earlier
// Set has touched.
class StartupTextTest : public FrameTest {
 protected:
  UI_ServerSelectBtn* Slot() {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas");
    return ScreenBuilder::Make<UI_ServerSelectBtn>(canvas, "UI_ServerSelectBtn");
  }
};

TEST_F(StartupTextTest, AnEmptySlotShowsItsText) {
  UI_ServerSelectBtn* slot = Slot();
  // Level -1 marks a slot without a save. The expected text is looked up by its id, so rewording
  // it does not break the test.
  slot->Set(-1, "");
  EXPECT_EQ(slot->textNickname->text(), Text(99063));
}

TEST_F(StartupTextTest, ASavedSlotShowsTheLevelInColourThenTheName) {
  UI_ServerSelectBtn* slot = Slot();
  slot->Set(12, "관우");
  EXPECT_EQ(slot->textNickname->text(), "<color=#FFF900>Lv.12</color> 관우");
  // The closing tag ends the first span, so the space before the name belongs to the second,
  // uncoloured one.
  std::vector<engine::RichText::Span> spans = engine::RichText::Parse(slot->textNickname->text());
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].text, "Lv.12");
  EXPECT_TRUE(spans[0].color.has_value());
  EXPECT_EQ(spans[1].text, " 관우");
  EXPECT_FALSE(spans[1].color.has_value());
}

TEST_F(StartupTextTest, ANameCannotFormMarkup) {
  UI_ServerSelectBtn* slot = Slot();
  // One closed tag and two unclosed ones. If a tag in the name took effect, the span would gain a
  // style or lose the typed characters.
  for (const std::string& name : {std::string("<color=red>Boss</color>"), std::string("<b>x"),
                                  std::string("<size=90>big")}) {
    slot->Set(3, name);
    std::vector<engine::RichText::Span> spans =
        engine::RichText::Parse(slot->textNickname->text());
    ASSERT_EQ(spans.size(), 2u) << name;
    EXPECT_FALSE(spans[1].color.has_value()) << name;
    EXPECT_FALSE(spans[1].bold) << name;
    EXPECT_FALSE(spans[1].size.has_value()) << name;
    // What shows reads as typed.
    EXPECT_EQ(spans[1].text, " " + name);
  }
}

TEST(DeviceQuestionTest, OnlyThePlaceholderBecomesTheKoreanDate) {
  // Korea is nine hours ahead of UTC, so 20:04:05 on 31 December becomes 05:04:05 on 1 January of
  // the next year.
  DateTime saved = DateTime::Utc(2026, 12, 31, 20, 4, 5);
  EXPECT_EQ(Scene_Intro::KoreanDateText(saved), "2027/01/01 05:04:05");
  EXPECT_EQ(Scene_Intro::DeviceQuestionText("Q", "Saved {0} (server 10)", saved),
            "Q\n\nSaved 2027/01/01 05:04:05 (server 10)");
  EXPECT_EQ(Scene_Intro::DeviceQuestionText("Q", "{0} / {0}", saved),
            "Q\n\n2027/01/01 05:04:05 / 2027/01/01 05:04:05");
  // A bare 0 without braces is no placeholder and stays.
  EXPECT_EQ(Scene_Intro::DeviceQuestionText("Q", "no date 0", saved), "Q\n\nno date 0");
}

TEST(DeviceQuestionTest, ALocalSaveIsRecentFromTheSameInstantOn) {
  DateTime a = DateTime::Utc(2026, 5, 1, 12);
  // Equal dates count as recent; a first date one second older does not.
  EXPECT_TRUE(Scene_Intro::IsRecentData(a, a));
  EXPECT_TRUE(Scene_Intro::IsRecentData(a.AddSeconds(1), a));
  EXPECT_FALSE(Scene_Intro::IsRecentData(a, a.AddSeconds(1)));
}

}  // namespace
}  // namespace test
