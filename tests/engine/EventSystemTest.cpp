/*
 * Drives pointer input through small UI scenes and checks which object reacts, when a press counts
 * as a click or a drag, and how a button looks meanwhile. The pointer helpers only queue input;
 * running a frame hands it to the event system, so a test runs frames before it looks at the
 * result. Most scenes come from the fixture's button, whose listener counts clicks in the fixture.
 * Tests that need a recorder or a scroll view build their own scene in the same harness.
 * Coordinates are screen pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using uikit::Frame;
using uikit::MakeCanvas;
using uikit::MakeImage;
using uikit::MakeRect;
using uikit::Move;
using uikit::Press;
using uikit::Release;
using uikit::Tap;

// Writes down every pointer event it gets.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& data) override {
    events.push_back("drag");
    // Sums the deltas, so a test can compare the total with the path the pointer took, however
    // many drag events it was split into.
    dragged += data.delta;
  }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }

  std::vector<std::string> events;
  engine::Vec2 dragged;
};

// Only clicks.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

// Holds the harness and one optional button scene. The pointers stay null until BuildButton runs,
// so a test that uses image_ or button_ has to call it first. The scene also has a second image at
// 600..700 x 100..200, which gives tests another target to tap or release on.
class EventSystemTest : public ::testing::Test {
 protected:
  // A button (image + label) at 100..300 x 100..200.
  void BuildButton() {
    harness_.BuildScene("Button", [&](engine::Scene&) {
      GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
      image_ = MakeImage("Button", root, {100, 100, 200, 100});
      button_ = image_->gameObject()->AddComponent<engine::Button>();
      // The label covers 120..280 x 120..180 on screen, so a pointer at (200, 150) is over the
      // text as well as over the button's image.
      MakeRect("Label", image_->gameObject(), {20, 20, 160, 60})->AddComponent<engine::Text>("OK");
      MakeImage("Elsewhere", root, {600, 100, 100, 100});
    });
    button_->onClick.AddListener([this] { ++clicks_; });
  }

  test::Harness harness_;
  engine::Image* image_ = nullptr;
  engine::Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(EventSystemTest, TapOnTheLabelClicksTheButton) {
  BuildButton();
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 1);
  // Neither the other image nor the empty canvas at (50, 50) may add a click, so the count stays
  // at 1.
  Tap(harness_, 650, 150);
  Tap(harness_, 50, 50);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheSameTargetWithinTheThreshold) {
  BuildButton();
  struct Case {
    float moveX;
    float releaseX;
    int clicks;
  };
  // The pointer wanders moveX pixels, then is released at releaseX.
  const Case cases[] = {
      {0, 200, 1},  {9, 209, 1},
      {11, 211, 0}, {30, 200, 0},  // came back, but went beyond the threshold meanwhile
      {0, 650, 0},                 // released on another target
  };
  // Moves of 9 and 11 pixels sit on either side of the default threshold. In the {30, 200} case
  // the pointer goes to 230 and is released back at 200, so comparing only the press and release
  // points would wrongly count a click.
  for (const Case& c : cases) {
    // The cases share one scene and one counter, so the count has to start again for each.
    clicks_ = 0;
    Press(200, 150);
    Frame(harness_);
    Move(200 + c.moveX, 150);
    Frame(harness_);
    Release(c.releaseX, 150);
    Frame(harness_);
    EXPECT_EQ(clicks_, c.clicks) << "moved " << c.moveX << ", released at " << c.releaseX;
  }
}

TEST_F(EventSystemTest, ThresholdCanBeChanged) {
  BuildButton();
  // The threshold is set through the class, not on this test's scene, so it has to be put back at
  // the end. EXPECT_EQ does not leave the test when it fails, so the restoring line still runs.
  engine::EventSystem::SetDragThreshold(40);
  Press(200, 150);
  // 30 pixels is beyond the default threshold but within 40. All three pointer events are queued
  // before a single frame, which must handle them in order to produce the click.
  Move(230, 150);
  Release(230, 150);
  Frame(harness_);
  EXPECT_EQ(clicks_, 1);
  engine::EventSystem::SetDragThreshold(engine::EventSystem::kDefaultDragThreshold);
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheChain) {
  PointerRecorder* outer = nullptr;
  PointerRecorder* inner = nullptr;
  ClickCounter* clicker = nullptr;
  harness_.BuildScene("Chain", [&](engine::Scene&) {
    GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
    GameObject* panel = MakeRect("Panel", root, {0, 0, 600, 600});
    outer = panel->AddComponent<PointerRecorder>();
    GameObject* row = MakeRect("Row", panel, {0, 0, 600, 100});
    inner = row->AddComponent<PointerRecorder>();
    // The icon has no handler of its own. A tap on it must climb to the row and stop there,
    // although the panel further up handles the same events.
    MakeImage("Icon", row, {10, 10, 50, 50});
    GameObject* badge = MakeImage("Badge", panel, {300, 300, 50, 50})->gameObject();
    clicker = badge->AddComponent<ClickCounter>();
  });
  Tap(harness_, 20, 20);
  EXPECT_EQ(inner->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_TRUE(outer->events.empty());

  // Each kind bubbles on its own: the badge only clicks, so the panel hears
  // the press and the release but not the click.
  Tap(harness_, 320, 320);
  EXPECT_EQ(clicker->clicks, 1);
  EXPECT_EQ(outer->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, DragStartsBeyondTheThresholdWithDeltas) {
  PointerRecorder* recorder = nullptr;
  harness_.BuildScene("Drag", [&](engine::Scene&) {
    GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
    engine::Image* image = MakeImage("Pad", root, {0, 0, 500, 500});
    recorder = image->gameObject()->AddComponent<PointerRecorder>();
  });
  Press(100, 100);
  Frame(harness_);
  // 5 pixels is within the threshold, so only the press has been reported so far.
  Move(105, 100);
  Frame(harness_);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down"}));
  // 20 pixels from the press starts the drag: this one move gives both "begin" and the first
  // "drag".
  Move(120, 100);
  Frame(harness_);
  Move(120, 140);
  Frame(harness_);
  Release(120, 140);
  Frame(harness_);
  // The press and the drag are one object: it keeps its press until release.
  EXPECT_EQ(recorder->events,
            (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // The first drag delta counts from the previous pointer position, not from the press: 120 - 105
  // = 15. The second move adds (0, 40), and the release at the same spot adds nothing.
  EXPECT_EQ(recorder->dragged, engine::Vec2(15, 40));
}

TEST_F(EventSystemTest, DragOnAScrollViewScrollsAndDoesNotClickTheButtonInIt) {
  engine::ScrollRect* scroll = nullptr;
  engine::Button* button = nullptr;
  engine::Transform* content = nullptr;
  harness_.BuildScene("Scroll", [&](engine::Scene&) {
    GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
    engine::Image* view = MakeImage("View", root, {100, 100, 300, 400});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* list = GameObject::Create("Content", view->gameObject());
    content = &list->transform();
    // With anchors and pivot at the top left, an anchored position of zero lines the content's top
    // up with the view's top, and a positive y means it was scrolled up. The content is 1000 high
    // in a view of 400, so there is room to scroll 100 pixels.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({300, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    engine::Image* item = MakeImage("Item", list, {10, 900, 200, 80});
    button = item->gameObject()->AddComponent<engine::Button>();
  });
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The item's screen rectangle: 110..310 x 440..520 (content top at 500).
  Press(150, 460);
  Frame(harness_);
  EXPECT_TRUE(button->isPressed());
  // Ten moves of 10 pixels, one per frame, so the scroll view sees a gradual drag and not a single
  // jump.
  for (float y = 470; y <= 560; y += 10) {
    Move(150, y);
    Frame(harness_);
  }
  EXPECT_FALSE(button->isPressed()) << "the drag took the pointer over";
  Release(150, 560);
  Frame(harness_);
  EXPECT_EQ(clicks, 0);
  // Dragged 100 px up, less the 10 px that started the drag.
  EXPECT_GT(content->anchoredPosition().y, 80);
  // Horizontal scrolling is off, and the pointer kept its x as well.
  EXPECT_EQ(content->anchoredPosition().x, 0);

  // A plain tap on the (moved) item still clicks it.
  scroll->StopMovement();
  // Read after StopMovement, so that the content is not still gliding when the tap lands. The item
  // has risen by y, and the tap point is shifted by the same amount.
  float y = content->anchoredPosition().y;
  Tap(harness_, 150, 460 + y);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressAndHoldStaysPressedWhileThePointerIsOnIt) {
  BuildButton();
  Press(200, 150);
  // Holding still for 30 frames must neither end the press nor turn it into something else.
  Frame(harness_, 30);
  EXPECT_TRUE(button_->isPressed());
  EXPECT_TRUE(engine::Input::pointerHeld());
  // Slide off (a drag with no drag handler: the press stays but does not show).
  Move(500, 150);
  Frame(harness_);
  // isPointerDown tells that the button still owns the press; isPressed also needs the pointer to
  // be over it. At x = 500 the pointer is outside 100..300, so the two differ.
  EXPECT_TRUE(button_->isPointerDown());
  EXPECT_FALSE(button_->isPressed());
  Move(210, 150);
  Frame(harness_);
  EXPECT_TRUE(button_->isPressed());
  // The release is back over the button, but the pointer had been 300 pixels away, so no click
  // follows.
  Release(210, 150);
  Frame(harness_);
  EXPECT_FALSE(button_->isPressed());
  EXPECT_EQ(clicks_, 0) << "went beyond the threshold";
}

TEST_F(EventSystemTest, PressedAndDisabledLooksTintTheTargetGraphic) {
  BuildButton();
  image_->SetColor({1, 0.5f, 0, 1});
  Frame(harness_);
  EXPECT_EQ(image_->color(), engine::Color(1, 0.5f, 0, 1));
  Press(200, 150);
  Frame(harness_);
  engine::Color pressed = image_->color();
  // Only red and green are compared, because blue is already 0 and cannot get darker.
  EXPECT_LT(pressed.r, 1);
  EXPECT_LT(pressed.g, 0.5f);
  Release(200, 150);
  Frame(harness_);
  // The exact colour has to come back, so the tint must work from a remembered base colour and not
  // from the tinted one.
  EXPECT_EQ(image_->color(), engine::Color(1, 0.5f, 0, 1));

  // A colour set by game code is kept and tinted from then on.
  image_->SetColor({0, 0, 1, 1});
  button_->SetInteractable(false);
  Frame(harness_);
  // The disabled look lowers the alpha as well as the colour.
  EXPECT_LT(image_->color().a, 1);
  EXPECT_LT(image_->color().b, 1);
  button_->SetInteractable(true);
  Frame(harness_);
  // The blue set above comes back, not the orange the button had first.
  EXPECT_EQ(image_->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(EventSystemTest, NonInteractableGroupDisablesTheButtonsBelow) {
  BuildButton();
  // The group sits on the canvas, an ancestor of the button, so its settings have to reach down
  // the hierarchy.
  auto* group = harness_.Find("Canvas")->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  // Checked without running a frame: the answer follows the group at once.
  EXPECT_FALSE(button_->IsInteractable());
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 0);
  Press(200, 150);
  Frame(harness_);
  EXPECT_FALSE(button_->isPressed());
  // Lets the pointer go, so that the next tap begins with a fresh press.
  Release(200, 150);
  Frame(harness_);

  group->SetInteractable(true);
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 1);

  // The button stays interactable here; it gets no click because the raycast no longer finds it.
  group->SetBlocksRaycasts(false);
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 1) << "the hit passes through the group";
}

TEST_F(EventSystemTest, HandlerDestroyedDuringThePressIsSkipped) {
  BuildButton();
  Press(200, 150);
  Frame(harness_);
  // The object goes away while it is the press target. The release must find nothing to call, and
  // image_ and button_ are not used after this.
  GameObject::Destroy(image_->gameObject());
  Frame(harness_);
  Release(200, 150);
  Frame(harness_);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(engine::EventSystem::pressed(), nullptr);
}

TEST_F(EventSystemTest, ListenersMayChangeTheListenersWhileCalled) {
  BuildButton();
  int later = 0;
  // Runs after the fixture's own listener, then empties the list it is being called from and adds
  // a replacement. The replacement must wait for the next click: the first tap gives clicks_ 1 and
  // later 0, the second leaves clicks_ at 1 and raises later to 1.
  button_->onClick.AddListener([&] {
    button_->onClick.RemoveAllListeners();
    button_->onClick.AddListener([&] { ++later; });
  });
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(later, 0);
  Tap(harness_, 200, 150);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(later, 1);
}

TEST_F(EventSystemTest, InstantiatedButtonTintsItsOwnImageAndHasNoListeners) {
  BuildButton();
  GameObject* copy = GameObject::Instantiate(*image_->gameObject(), harness_.Find("Canvas"));
  // Moves the copy to 100..300 x 400..500, clear of the original, so the tap at (200, 450) can
  // reach only the copy.
  copy->transform().SetAnchoredPosition({100, 400});
  Frame(harness_);
  auto* copyButton = copy->GetComponent<engine::Button>();
  ASSERT_NE(copyButton, nullptr);
  // The reference to the target graphic must be redirected to the copy's own image, or pressing
  // the copy would tint the original.
  EXPECT_EQ(copyButton->targetGraphic(), copy->GetComponent<engine::Image>());
  EXPECT_EQ(copyButton->onClick.listenerCount(), 0);
  int copyClicks = 0;
  copyButton->onClick.AddListener([&] { ++copyClicks; });
  Tap(harness_, 200, 450);
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
