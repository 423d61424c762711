// A label that does not fit its box shrinks to the screen's minimum size and
// then ends in "…"; the drawn texts of a frame are recorded with how they fitted.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawnTexts.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::DrawnTexts;
using engine::Text;

// Gives each test a canvas to hang labels on, with the recording of drawn texts switched on.
class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawnTexts::SetRecording(true);
    root = engine::GameObject::Create("Canvas");
    // One unit is one pixel at this scale mode, so font and box sizes can be compared with
    // recorded pixels directly.
    root->AddComponent<engine::Canvas>()->SetScaleMode(
        engine::Canvas::ScaleMode::ConstantPixelSize);
  }
  // Recording is shared by the whole process, so it must not stay on for later tests.
  void TearDown() override { DrawnTexts::SetRecording(false); }

  // Adds a new label under root at each call; earlier labels stay and are drawn too unless a test
  // hides them.
  Text* Label(const std::string& text, int size, engine::Vec2 box) {
    auto* object = engine::GameObject::Create("Label", root);
    object->transform().SetSizeDelta(box);
    Text* label = object->AddComponent<Text>(text);
    label->SetFontSize(size);
    return label;
  }
  // The one text the frame drew, on a screen of this size.
  DrawnTexts::Entry Drawn(int width = 1280, int height = 720) {
    engine::NullRenderer renderer(width, height);
    engine::DrawPass::DrawFrame(renderer);
    // A test that adds several labels must leave just one active before each call.
    EXPECT_EQ(DrawnTexts::entries().size(), 1u);
    // An empty entry stands in when nothing was drawn, so the test fails on its checks instead of
    // reading past the end.
    return DrawnTexts::entries().empty() ? DrawnTexts::Entry{} : DrawnTexts::entries()[0];
  }

  test::Harness harness;
  // Label's parent. A test may point it at another object to place labels deeper in the tree.
  engine::GameObject* root = nullptr;
};

TEST_F(TextFitTest, ATextThatFitsIsDrawnWholeAtItsSize) {
  Text* label = Label("Guan Yu", 20, {300, 40});
  label->SetPlayerWritten(true);
  DrawnTexts::Entry drawn = Drawn();
  EXPECT_EQ(drawn.text, "Guan Yu");
  EXPECT_EQ(drawn.px, 20);
  EXPECT_EQ(drawn.fit, DrawnTexts::Fit::whole);
  EXPECT_TRUE(drawn.player);
  // The recorded width and height are those of the label's box, not of the text's own extent.
  EXPECT_FLOAT_EQ(drawn.w, 300);
  EXPECT_FLOAT_EQ(drawn.h, 40);
}

TEST_F(TextFitTest, ATooLongTextShrinksButKeepsEveryCharacter) {
  Label("The Oath of the Peach Garden", 30, {240, 40});
  DrawnTexts::Entry drawn = Drawn();
  EXPECT_EQ(drawn.text, "The Oath of the Peach Garden");
  EXPECT_EQ(drawn.fit, DrawnTexts::Fit::shrunk);
  EXPECT_LT(drawn.px, 30);
  // The text may shrink only as far as 12 pixels, the minimum on a screen of 1280 x 720.
  EXPECT_GE(drawn.px, 12);
}

TEST_F(TextFitTest, BelowTheMinimumItEndsInAnEllipsisNeverCutUnmarked) {
  const std::string whole = "Liu Bei, Guan Yu and Zhang Fei swear brotherhood in the garden";
  Label(whole, 24, {120, 20});
  DrawnTexts::Entry drawn = Drawn();
  EXPECT_EQ(drawn.fit, DrawnTexts::Fit::ellipsised);
  EXPECT_EQ(drawn.px, 12);
  // Guards the substr calls below: with fewer than three bytes, size() - 3 would wrap around.
  ASSERT_GE(drawn.text.size(), 3u);
  // The ellipsis is one character but three bytes in UTF-8, hence the 3 here and in the next
  // check.
  EXPECT_EQ(drawn.text.substr(drawn.text.size() - 3), "\xE2\x80\xA6");
  // What stands before the ellipsis must be an unchanged beginning of the full text; rfind at 0
  // tests just that.
  EXPECT_EQ(whole.rfind(drawn.text.substr(0, drawn.text.size() - 3), 0), 0u);
}

TEST_F(TextFitTest, NoTextIsDrawnUnderTheScreensMinimum) {
  struct Case {
    const char* name;
    std::string text;
    int size;
    bool bestFit;
  };
  const Case cases[] = {
      {"its own size smaller", "Lv.57", 8, false},
      {"a best fit allowed below it", "Lv.57", 20, true},
      {"a span of its markup smaller", "Attack <size=7>+15%</size>", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* label = Label(c.text, c.size, {200, 40});
    if (c.bestFit) {
      // The whole best fit range, 6 to 8, lies under the minimum of 12, so the minimum has to win
      // over it.
      label->SetResizeTextForBestFit(true);
      label->SetResizeTextMinSize(6);
      label->SetResizeTextMaxSize(8);
    }
    DrawnTexts::Entry drawn = Drawn();
    // In the markup case only the span is raised, from 7 to 12, while the label's own size is 20;
    // so the entry tells the smallest size drawn.
    EXPECT_EQ(drawn.px, 12);
    EXPECT_EQ(drawn.fit, DrawnTexts::Fit::whole);
    // Hidden so that the next case again draws a single text.
    label->gameObject()->SetActive(false);
  }
}

TEST_F(TextFitTest, ARaisedTextThatNoLongerFitsEndsInAnEllipsis) {
  // The size is raised from 8 to 12 although the box is then too small; the text is cut rather
  // than drawn smaller.
  Label("Lv.57 Guan Ping", 8, {30, 10});
  DrawnTexts::Entry drawn = Drawn();
  EXPECT_EQ(drawn.px, 12);
  EXPECT_EQ(drawn.fit, DrawnTexts::Fit::ellipsised);
}

TEST_F(TextFitTest, TheMinimumFollowsTheScreensSizeAndTheCanvasScale) {
  // At 1024 x 768 the minimum is 10 pixels; a canvas drawn at half size halves a label's
  // pixels, down to that minimum and no further.
  auto* half = engine::GameObject::Create("Half", root);
  half->transform().SetSizeDelta({800, 160});
  half->transform().SetLocalScale({0.5f, 0.5f, 1});
  root = half;
  // Half of 14 is 7 pixels, which is raised to 10. The box halves to 200 x 40, still enough for
  // the whole text.
  Label("Zhao Yun", 14, {400, 80});
  DrawnTexts::Entry drawn = Drawn(1024, 768);
  // The screen size is shared state, so it is set back to 1280 x 720 for the tests that follow.
  engine::Screen::SetSize(1280, 720);
  EXPECT_EQ(drawn.px, 10);
  EXPECT_EQ(drawn.fit, DrawnTexts::Fit::whole);
}

TEST_F(TextFitTest, NothingIsRecordedWhileRecordingIsOff) {
  Label("Zhao Yun", 20, {200, 40});
  // Undoes what SetUp switched on, before the frame is drawn.
  DrawnTexts::SetRecording(false);
  engine::NullRenderer renderer;
  engine::DrawPass::DrawFrame(renderer);
  EXPECT_TRUE(DrawnTexts::entries().empty());
}

TEST(TextMinimumTest, TwelvePixelsAt720pInStepBelowNeverUnderTen) {
  struct Case {
    int width, height, pixels;
  };
  // The cases agree with 12 times the smaller of width / 1280 and height / 720, and at least 10.
  // 1024 x 768 gives 9.6 and so 10; 1680 x 720 is held at 12 by its height; 2560 x 1440 gives 24.
  for (const Case& c : {Case{1280, 720, 12}, Case{1680, 720, 12}, Case{1024, 768, 10},
                        Case{960, 720, 10}, Case{2560, 1440, 24}, Case{640, 360, 10}})
    EXPECT_EQ(Text::MinimumPixelSize(c.width, c.height), c.pixels) << c.width << "x" << c.height;
}

}  // namespace
