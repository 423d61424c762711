/*
 * Asks the raycaster which graphic lies topmost at a screen point and compares its name with the
 * expected one. One scene of overlapping images covers sibling order, parents and children,
 * disabled objects, groups, masks and nested canvases, with separate spots on the screen for the
 * separate rules. The other tests reorder that scene, or build small ones to check canvas scaling
 * and canvases seen through a camera. Raycasts are asked directly, without any pointer input or
 * frames in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"

namespace {

using engine::GameObject;
using engine::GraphicRaycaster;
using uikit::MakeCanvas;
using uikit::MakeImage;
using uikit::MakeRect;

// Turns a miss into an empty string, so that hits and misses can share one table of expected
// names.
std::string HitName(float x, float y) {
  engine::Graphic* hit = GraphicRaycaster::Raycast({x, y});
  return hit ? hit->gameObject()->name() : "";
}

// Two canvases; the one made first sorts higher, so creation order does not
// decide.
class GraphicRaycasterTest : public ::testing::Test {
 protected:
  // Rectangles are given relative to the parent, so a nested image's place on screen is the sum
  // along the chain: "Child" at 50 in a parent at 500 covers 550..600.
  void SetUp() override {
    harness_.BuildScene("Hits", [&](engine::Scene&) {
      high_ = MakeCanvas("High", 10);
      GameObject* highRoot = high_->gameObject();
      MakeImage("Top", highRoot, {1100, 0, 100, 100});
      MakeImage("HighUnderPopup", highRoot, {1100, 200, 100, 100});

      low_ = MakeCanvas("Low", 0);
      GameObject* root = low_->gameObject();
      MakeImage("Back", root, {0, 0, 400, 400});
      MakeImage("Front", root, {100, 100, 100, 100});
      // These three images lie over "Back" and are each switched off in a different way: by the
      // raycast flag, by an inactive object and by a disabled component. A hit there must fall
      // through to "Back".
      MakeImage("Ghost", root, {300, 300, 50, 50})->SetRaycastTarget(false);
      MakeImage("Hidden", root, {300, 0, 50, 50})->gameObject()->SetActive(false);
      MakeImage("Off", root, {0, 300, 50, 50})->SetEnabled(false);

      GameObject* parent = MakeImage("Parent", root, {500, 0, 200, 200})->gameObject();
      MakeImage("Child", parent, {50, 50, 50, 50});

      // Has the same rectangle as "InGroup", which is added later and would win if its group
      // blocked raycasts.
      MakeImage("UnderGroup", root, {800, 0, 200, 200});
      GameObject* group = MakeImage("InGroup", root, {800, 0, 200, 200})->gameObject();
      group->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
      GameObject* rescued = MakeImage("Rescued", group, {0, 0, 50, 50})->gameObject();
      auto* own = rescued->AddComponent<engine::CanvasGroup>();
      // Without this the group would inherit the parent's setting and let hits through as well.
      own->SetIgnoreParentGroups(true);

      MakeImage("BehindMask", root, {0, 500, 400, 100});
      GameObject* mask = MakeRect("Mask", root, {0, 500, 100, 100});
      mask->AddComponent<engine::RectMask>();
      // Covers 50..250 on screen, but the mask ends at 100. The point x = 80 is in both, while x =
      // 200 is inside this image and outside the mask.
      MakeImage("Masked", mask, {50, 0, 200, 100});

      MakeImage("LowUnderTop", root, {1100, 0, 100, 100});
      GameObject* popup = MakeRect("Popup", root, {1100, 200, 100, 100});
      auto* nested = popup->AddComponent<engine::Canvas>();
      // Lets the nested canvas sort by its own order of 20 instead of its parent's 0, which puts
      // it above "High" at 10.
      nested->SetOverrideSorting(true);
      nested->SetSortingOrder(20);
      MakeImage("PopupImage", popup, {0, 0, 100, 100});
    });
  }

  test::Harness harness_;
  engine::Canvas* high_ = nullptr;
  engine::Canvas* low_ = nullptr;
};

TEST_F(GraphicRaycasterTest, TopmostTargetWins) {
  struct Case {
    float x, y;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {50, 50, "Back", "only one there"},
      {150, 150, "Front", "the later sibling lies on top"},
      {575, 75, "Child", "a child lies over its parent"},
      {510, 10, "Parent", "outside the child"},
      {320, 320, "Back", "not a raycast target"},
      {320, 20, "Back", "inactive object"},
      {20, 320, "Back", "disabled graphic"},
      {900, 150, "UnderGroup", "a group that does not block lets hits through"},
      {820, 20, "Rescued", "a group ignoring its parents blocks again"},
      {80, 550, "Masked", "inside its mask"},
      {200, 550, "BehindMask", "the part outside the mask cannot be hit"},
      {1150, 50, "Top", "the canvas with the higher sorting order"},
      {1150, 250, "PopupImage", "a nested canvas sorting on its own above both"},
      {1250, 700, "", "nothing there"},
  };
  // Uses EXPECT, so one wrong case does not hide the ones after it.
  for (const Case& c : cases)
    EXPECT_EQ(HitName(c.x, c.y), c.expected) << c.why << " at " << c.x << "," << c.y;
}

TEST_F(GraphicRaycasterTest, SortingOrderNotCreationOrderDecides) {
  EXPECT_EQ(HitName(1150, 50), "Top");
  // Now below the 0 of "Low". No frame runs before the next query, so the raycaster must use the
  // current order.
  high_->SetSortingOrder(-1);
  EXPECT_EQ(HitName(1150, 50), "LowUnderTop");
  high_->gameObject()->SetActive(false);
  // The popup belongs to "Low", so switching off the other canvas does not touch it.
  EXPECT_EQ(HitName(1150, 250), "PopupImage");
}

TEST_F(GraphicRaycasterTest, SiblingOrderFollowsReordering) {
  // Index 0 puts "Front" before "Back" among the siblings, so "Back" now covers it.
  harness_.Find("Low/Front")->SetSiblingIndex(0);
  EXPECT_EQ(HitName(150, 150), "Back");
}

TEST(GraphicRaycasterScaleTest, ScreenPixelsMapThroughTheCanvasScale) {
  test::Harness harness;
  harness.BuildScene("Scaled", [&](engine::Scene&) {
    // The last argument is the scale: one canvas unit covers two screen pixels.
    engine::Canvas* canvas = MakeCanvas("Canvas", 0, 2);
    MakeImage("Box", canvas->gameObject(), {10, 10, 50, 50});
  });
  // Canvas units 10..60 are screen pixels 20..120.
  EXPECT_EQ(HitName(25, 25), "Box");
  EXPECT_EQ(HitName(115, 115), "Box");
  // 15 pixels is 7.5 units, short of the box's edge at 10; 125 pixels below is 62.5 units, past
  // its edge at 60.
  EXPECT_EQ(HitName(15, 15), "");
  EXPECT_EQ(HitName(125, 60), "");
}

TEST(GraphicRaycasterScaleTest, CameraCanvasHitsThroughItsCamera) {
  test::Harness harness;
  harness.BuildScene("Camera", [&](engine::Scene&) {
    GameObject* eye = GameObject::Create("UICamera");
    // The camera stands away from the origin on purpose: the hit test has to take its position
    // into account to find the images at their screen places.
    eye->transform().SetPosition({100, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetRole(engine::Camera::Role::Ui);
    camera->SetOrthographicSize(5);
    engine::Canvas* world = MakeCanvas("WorldCanvas", 50);
    world->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    MakeImage("CameraBox", world->gameObject(), {10, 10, 50, 50});
    MakeImage("Wide", world->gameObject(), {600, 0, 200, 200});
    // Overlays draw after every camera canvas, whatever the sorting order.
    MakeImage("Overlay", MakeCanvas("OverlayCanvas", 0)->gameObject(), {700, 0, 200, 200});
  });
  EXPECT_EQ(HitName(25, 25), "CameraBox");
  EXPECT_EQ(HitName(5, 5), "");
  EXPECT_EQ(HitName(650, 50), "Wide");
  // x = 750 lies in both "Wide" and "Overlay". The camera canvas has the higher order, 50 against
  // 0, yet the overlay wins.
  EXPECT_EQ(HitName(750, 50), "Overlay");
}

}  // namespace
