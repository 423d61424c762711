/*
 * Builds a small dialog through ScreenBuilder and checks the result from several sides: members
 * bound before Awake, rects on the canvas, scroll content height, and the look of a button as it
 * is pressed, released and disabled. Each test makes its own dialog on the fixture's canvas. Tests
 * that read world rects update the canvases first, and pointer tests inject an event, process it
 * and then step a frame so that the look can follow.
 */
#include "ui/ScreenBuilder.h"

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/Harness.h"
#include "ui/ButtonLook.h"
#include "ui/ContentFit.h"
#include "ui/ScreenMembers.h"

namespace {

using engine::GameObject;

// A small dialog written the way every screen is.
class TestDialog : public engine::Component {
 public:
  engine::Text* textTitle = nullptr;
  engine::Text* textLeft = nullptr;
  engine::Transform* rtLeftBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Toggle* toggleAgree = nullptr;
  engine::Slider* sliderVolume = nullptr;
  engine::InputField* inputName = nullptr;
  engine::ScrollRect* scrollList = nullptr;
  int clicks = 0;
  bool boundAtAwake = false;

  // The string given to Bind is the key that ScreenMembers::Find answers to and the name used in
  // the log when binding fails, so it has to match the field it is paired with.
  void Build(ScreenBuilder& ui) {
    ui.Panel("Window")
        .At(UiAlign::Center)
        .Size(800, 560)
        .Title("제목 Title")
        .Bind("textTitle", textTitle)
        .Children([&] {
          // Bind goes by the type of the pointer: on this one button a Text pointer receives the
          // label and a Transform pointer the button's own transform.
          ui.Button("LeftBtn", "확인", ButtonStyle::Gold)
              .At(UiAlign::Bottom, -186, 24)
              .Size(260, 80)
              .OnClick([this] { ++clicks; })
              .Bind("textLeft", textLeft)
              .Bind("rtLeftBtn", rtLeftBtn);
          ui.Button("CloseBtn", "", ButtonStyle::Grey)
              .At(UiAlign::TopRight, -6, -6)
              .Size(56, 56)
              .Icon("icon_close")
              .Bind("closeBtn", closeBtn);
          ui.Toggle("Agree", "동의").At(UiAlign::TopLeft, 24, -90).Bind("toggleAgree", toggleAgree);
          ui.Slider("Volume")
              .At(UiAlign::TopLeft, 24, -160)
              .Range(0, 10, true)
              .Value(4)
              .Bind("sliderVolume", sliderVolume);
          ui.InputField("Name", "이름").At(UiAlign::TopLeft, 24, -220).Bind("inputName", inputName);
          ui.ScrollView("List")
              .At(UiAlign::Right, -24, 0)
              .Size(300, 300)
              .Spacing(10)
              .Bind("scrollList", scrollList)
              .Children([&] {
                // The five rows become children of the scroll content, 60 high with a spacing of
                // 10.
                for (int i = 0; i < 5; ++i) ui.Label("Row", "row").Size(280, 60);
              });
        });
  }

 protected:
  // A snapshot taken at wake time. Looking at the members after Make returns could not show
  // whether they were bound before or after Awake.
  void Awake() override { boundAtAwake = textTitle && closeBtn && rtLeftBtn; }
};

// A widget whose text member has no text to bind to.
class BrokenWidget : public engine::Component {
 public:
  engine::Text* textName = nullptr;
  void Build(ScreenBuilder& ui) { ui.Object("Empty").Bind("textName", textName); }
};

class ScreenBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected positions in the tests are worked out from this window size.
    engine::Screen::SetSize(1280, 720);
    canvas = ScreenBuilder::CreateCanvas("Canvas");
  }

  test::Harness harness;
  GameObject* canvas = nullptr;
};

TEST_F(ScreenBuilderTest, BindsMembersBeforeTheScreenWakes) {
  TestDialog* dialog = ScreenBuilder::Make<TestDialog>(canvas, "TestDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->boundAtAwake);
  ASSERT_NE(dialog->textTitle, nullptr);
  EXPECT_EQ(dialog->textTitle->text(), "제목 Title");
  ASSERT_NE(dialog->textLeft, nullptr);
  EXPECT_EQ(dialog->textLeft->text(), "확인");
  EXPECT_EQ(dialog->rtLeftBtn->gameObject()->name(), "LeftBtn");
  EXPECT_EQ(dialog->sliderVolume->value(), 4);
  EXPECT_NE(dialog->inputName->textComponent(), nullptr);
  EXPECT_NE(dialog->toggleAgree->graphic(), nullptr);

  ScreenMembers* members = ScreenMembers::Of(dialog->gameObject());
  ASSERT_NE(members, nullptr);
  // Find returns the GameObject that holds the bound component, not the component itself.
  EXPECT_EQ(members->Find("textLeft"), dialog->textLeft->gameObject());
  EXPECT_EQ(members->Find("closeBtn"), dialog->closeBtn->gameObject());
  EXPECT_EQ(members->Find("nothing"), nullptr);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(ScreenBuilderTest, AnUnboundMemberIsReportedByName) {
  BrokenWidget* widget = ScreenBuilder::Make<BrokenWidget>(canvas, "BrokenWidget");
  // A failed binding does not stop Make: the widget is still returned, with its field null and an
  // error line in the log.
  EXPECT_EQ(widget->textName, nullptr);
  EXPECT_TRUE(harness.LogContains("screen BrokenWidget: member textName is not bound"));
  EXPECT_EQ(ScreenMembers::Of(widget->gameObject())->Find("textName"), nullptr);
}

TEST_F(ScreenBuilderTest, PlacementFollowsAlignPoints) {
  TestDialog* dialog = ScreenBuilder::Make<TestDialog>(canvas, "TestDialog");
  engine::Canvas::ForceUpdateCanvases();
  engine::Rect window = dialog->gameObject()->FindChild("Window")->transform().worldRect();
  // The 800 x 560 window is centred in 1280 x 720, so it starts at (240, 80) and ends at (1040,
  // 640).
  EXPECT_NEAR(window.x, (1280 - 800) / 2.f, 0.01f);
  EXPECT_NEAR(window.y, (720 - 560) / 2.f, 0.01f);
  engine::Rect close = dialog->closeBtn->transform().worldRect();
  // Offsets count from the aligned corner and y grows upwards, so -6, -6 moves the button inwards:
  // its right edge lies at 1034 and its top edge at 634.
  EXPECT_NEAR(close.x + close.width, window.x + window.width - 6, 0.01f);
  EXPECT_NEAR(close.y + close.height, window.y + window.height - 6, 0.01f);
  engine::Rect left = dialog->rtLeftBtn->worldRect();
  // Bottom alignment measures x from the middle of the window and y from its lower edge: the
  // centre is at x 454 and the lower edge at y 104.
  EXPECT_NEAR(left.center().x, 640 - 186, 0.01f);
  EXPECT_NEAR(left.y, window.y + 24, 0.01f);
}

TEST_F(ScreenBuilderTest, ScrollContentFitsItsRows) {
  TestDialog* dialog = ScreenBuilder::Make<TestDialog>(canvas, "TestDialog");
  engine::Transform* content = dialog->scrollList->content();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->childCount(), 5);
  // Fit is called directly, so the height is ready without stepping a frame. Spacing counts only
  // between rows: 300 for five rows plus 40 for four gaps gives 340.
  content->gameObject()->GetComponent<ContentFit>()->Fit();
  EXPECT_NEAR(content->size().y, 5 * 60 + 4 * 10, 0.01f);
}

TEST_F(ScreenBuilderTest, ButtonsClickAndShowPressAndDisabledStates) {
  TestDialog* dialog = ScreenBuilder::Make<TestDialog>(canvas, "TestDialog");
  engine::Canvas::ForceUpdateCanvases();
  // The dialog binds only the label and transform of this button, so the Button component is
  // fetched from the transform's object.
  engine::Button* left = dialog->rtLeftBtn->gameObject()->GetComponent<engine::Button>();
  auto* look = left->gameObject()->GetComponent<ButtonLook>();
  engine::Transform& label = dialog->textLeft->transform();
  // Taken before the press, because the shift is checked relative to the label's resting place.
  engine::Vec2 rest = label.anchoredPosition();
  engine::Vec2 centre = dialog->rtLeftBtn->worldRect().center();

  engine::Input::InjectPointerDown(centre.x, centre.y);
  engine::EventSystem::Process();
  harness.Step();
  EXPECT_TRUE(look->pressedShown());
  // The label moves down 2 with the pressed button and must return exactly on release, or it would
  // drift with each click.
  EXPECT_NEAR(label.anchoredPosition().y, rest.y - 2, 1e-4);
  engine::Input::InjectPointerUp(centre.x, centre.y);
  engine::EventSystem::Process();
  harness.Step();
  EXPECT_EQ(dialog->clicks, 1);
  EXPECT_FALSE(look->pressedShown());
  EXPECT_NEAR(label.anchoredPosition().y, rest.y, 1e-4);

  // Both the button's look and its label must turn grey, and the check comes after a frame has
  // passed.
  left->SetInteractable(false);
  harness.Step();
  EXPECT_TRUE(look->greyShown());
  EXPECT_TRUE(dialog->textLeft->grey());
}

}  // namespace
