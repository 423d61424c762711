/*
 * Checks how canvases scale to the screen, frame themselves, sort for drawing and pass group
 * settings down the hierarchy. Tests change the global screen size or a canvas setting, then call
 * ForceUpdateCanvases so the layout is recomputed without running a frame. A child stretched over
 * the canvas makes the framed area visible through its world rectangle. The fixture restores 1280
 * by 720, because the screen size outlives a test.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Harness.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

void ExpectRectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

struct ScaleCase {
  Vec2 screen;
  // 0 follows the width ratio and 1 the height ratio. Between them the ratios blend as powers:
  // width^(1 - match) * height^match.
  float match;
  float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, BlendsWidthAndHeightRatios) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(Canvas::ScaleForScreen(c.screen, {1280, 720}, c.match), c.expected, 1e-4);
}

// For 1024 by 768 the ratios are 0.8 and 1.0667; at 0.5 the result is the square root of 0.8533,
// or 0.92376. A plain average would give 0.9333 and fail.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    ::testing::Values(ScaleCase{{1280, 720}, 0.5f, 1}, ScaleCase{{2560, 1440}, 0.5f, 2},
                      ScaleCase{{640, 360}, 0, 0.5f},
                      // A wide phone: width doubles, height stays.
                      ScaleCase{{2560, 720}, 0, 2}, ScaleCase{{2560, 720}, 1, 1},
                      ScaleCase{{2560, 720}, 0.5f, 1.41421f},
                      // Halving one side and doubling the other keeps 1 at 0.5.
                      ScaleCase{{2560, 360}, 0.5f, 1}, ScaleCase{{1024, 768}, 0.5f, 0.92376f},
                      ScaleCase{{1280, 720}, 7, 1}));

// A zero side in the reference or the screen yields 1, avoiding a division by zero or a canvas
// scaled to nothing.
TEST(CanvasScaleTest, DegenerateReferenceScalesByOne) {
  EXPECT_EQ(Canvas::ScaleForScreen({1280, 720}, {0, 720}, 0.5f), 1);
  EXPECT_EQ(Canvas::ScaleForScreen({0, 0}, {1280, 720}, 0.5f), 1);
}

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  void TearDown() override { engine::Screen::SetSize(1280, 720); }

  // A canvas with one child stretched over it.
  Canvas* MakeCanvas(GameObject** fullScreen, GameObject* parent = nullptr) {
    // With no parent the canvas object is created at the top level. The stretched child comes back
    // through fullScreen, overwriting whatever the caller's pointer held.
    GameObject* root = GameObject::Create("Canvas", parent);
    Canvas* canvas = root->AddComponent<Canvas>();
    *fullScreen = GameObject::Create("Full", root);
    (*fullScreen)->transform().SetStretch();
    return canvas;
  }

  test::Harness harness;
};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
  GameObject* full = nullptr;
  Canvas* canvas = MakeCanvas(&full);
  engine::Screen::SetSize(2560, 1080);
  Canvas::ForceUpdateCanvases();
  // The ratios are 2 and 1.5, so the scale is the square root of 3, about 1.732. The canvas is
  // then about 1478 by 624 units, which multiply back to 2560 by 1080 pixels.
  float scale = Canvas::ScaleForScreen({2560, 1080}, {1280, 720}, 0.5f);
  EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5);
  Vec2 size = canvas->transform().size();
  EXPECT_NEAR(size.x, 2560 / scale, 1e-2);
  EXPECT_NEAR(size.y, 1080 / scale, 1e-2);
  ExpectRectNear(full->transform().worldRect(), {0, 0, 2560, 1080}, 0.05f);
}

TEST_F(CanvasTest, ExpandKeepsTheWholeReferenceOnScreen) {
  GameObject* full = nullptr;
  Canvas* canvas = MakeCanvas(&full);
  canvas->SetScaleMode(Canvas::ScaleMode::Expand);
  struct Case {
    Vec2 screen;
    float scale;
  };
  // Wider than 16:9 scales by height, narrower by width.
  for (Case c : {Case{{1680, 720}, 1}, Case{{960, 720}, 0.75f}, Case{{2560, 1440}, 2}}) {
    // Expand takes the smaller ratio: 960 by 720 gives min(0.75, 1) = 0.75 and a canvas of 1280 by
    // 960 units, so neither side falls below the reference.
    engine::Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5);
    Vec2 size = canvas->transform().size();
    EXPECT_GE(size.x, 1280 - 0.01f);
    EXPECT_GE(size.y, 720 - 0.01f);
  }
}

TEST_F(CanvasTest, ResizedScreenReframes) {
  GameObject* full = nullptr;
  MakeCanvas(&full);
  // An element anchored to the top-right corner stays there.
  GameObject* corner = GameObject::Create("Corner", full->parent());
  // With both anchors and the pivot at the top right, the element's own top-right corner sits on
  // the parent's. As the anchors coincide, the size delta is the full size.
  corner->transform().SetAnchors({1, 1}, {1, 1});
  corner->transform().SetPivot({1, 1});
  corner->transform().SetSizeDelta({100, 50});
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{2340, 1080}}) {
    engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Canvas::ForceUpdateCanvases();
    ExpectRectNear(full->transform().worldRect(), {0, 0, screen.x, screen.y}, 0.05f);
    Rect r = corner->transform().worldRect();
    // The right and top edges are compared, not the size, because the canvas scale changes the
    // element's pixel size.
    EXPECT_NEAR(r.x + r.width, screen.x, 0.05f);
    EXPECT_NEAR(r.y + r.height, screen.y, 0.05f);
  }
}

TEST_F(CanvasTest, CameraCanvasLiesInTheCamerasView) {
  GameObject* cameraObject = GameObject::Create("UICamera");
  cameraObject->transform().SetPosition({50, 10, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetRole(engine::Camera::Role::Ui);
  camera->SetOrthographicSize(4.5f);
  GameObject* full = nullptr;
  Canvas* canvas = MakeCanvas(&full);
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  Canvas::ForceUpdateCanvases();

  // 4.5 * 1280 / 720 = 8, so the expected rectangle starts at (42, 5.5) and measures 16 by 9 world
  // units around the camera.
  float halfWidth = 4.5f * 1280 / 720;
  ExpectRectNear(full->transform().worldRect(), {50 - halfWidth, 10 - 4.5f, 2 * halfWidth, 9});
  // A point on the screen lands on the same element through either route.
  engine::Vec3 world = canvas->ScreenToWorld({320, 180});
  // A quarter of the way across and up the screen is world point (46, 7.75).
  engine::Vec3 viaCamera = camera->ScreenToWorldPoint({320, 180, 0});
  EXPECT_NEAR(world.x, viaCamera.x, 1e-4);
  EXPECT_NEAR(world.y, viaCamera.y, 1e-4);
  Vec2 back = canvas->WorldToScreen(world);
  EXPECT_NEAR(back.x, 320, 1e-2);
  EXPECT_NEAR(back.y, 180, 1e-2);
}

TEST_F(CanvasTest, CanvasUnderAPlainObjectIsStillFramed) {
  GameObject* holder = GameObject::Create("Navigations");
  // The parent's offset and doubled scale must not show in the result: a root canvas is framed by
  // the screen, not by the plain object above it.
  holder->transform().SetPosition({300, 40, 0});
  holder->transform().SetLocalScale({2, 2, 1});
  GameObject* full = nullptr;
  Canvas* canvas = MakeCanvas(&full, holder);
  // Being a root means having no canvas above it, not having no parent.
  EXPECT_TRUE(canvas->isRootCanvas());
  Canvas::ForceUpdateCanvases();
  ExpectRectNear(full->transform().worldRect(), {0, 0, 1280, 720}, 0.05f);
}

TEST_F(CanvasTest, NestedCanvasKeepsItsPlaceAndDrawsWithItsRoot) {
  GameObject* full = nullptr;
  Canvas* root = MakeCanvas(&full);
  GameObject* inner = GameObject::Create("Inner", full);
  inner->transform().SetSizeDelta({200, 100});
  Canvas* nested = inner->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  // Centred on the 1280 by 720 screen: 640 - 100 = 540 and 360 - 50 = 310.
  ExpectRectNear(inner->transform().worldRect(), {540, 310, 200, 100}, 0.05f);
  EXPECT_EQ(Canvas::InDrawOrder(), (std::vector<Canvas*>{root}));
  // Overriding the sorting makes the nested canvas an entry of its own in the draw order, while
  // before it was drawn as part of its root.
  nested->SetOverrideSorting(true);
  EXPECT_EQ(Canvas::InDrawOrder().size(), 2u);
}

TEST_F(CanvasTest, DrawOrderFollowsCameraDepthThenSortingOrderOverlaysLast) {
  GameObject* full = nullptr;
  Canvas* overlay = MakeCanvas(&full);
  // The lowest sorting order of the three visible canvases, yet the overlay must still come last,
  // after the camera canvases.
  overlay->SetSortingOrder(-5);
  Canvas* high = MakeCanvas(&full);
  Canvas* low = MakeCanvas(&full);
  auto* camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  camera->SetRole(engine::Camera::Role::Ui);
  for (Canvas* c : {high, low}) {
    c->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
  }
  high->SetSortingOrder(10);
  low->SetSortingOrder(1);
  Canvas* hidden = MakeCanvas(&full);
  // An inactive canvas must be left out of the list altogether.
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Canvas::InDrawOrder(), (std::vector<Canvas*>{low, high, overlay}));
  // A camera that is switched off shows none of its canvases.
  camera->SetEnabled(false);
  EXPECT_EQ(Canvas::InDrawOrder(), (std::vector<Canvas*>{overlay}));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndAndTheirFlags) {
  GameObject* outer = GameObject::Create("Outer");
  GameObject* middle = GameObject::Create("Middle", outer);
  GameObject* leaf = GameObject::Create("Leaf", middle);
  auto* outerGroup = outer->AddComponent<engine::CanvasGroup>();
  auto* middleGroup = middle->AddComponent<engine::CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  middleGroup->SetAlpha(0.6f);
  // Alphas multiply up the hierarchy, 0.5 * 0.6 = 0.3, although the leaf has no group itself.
  EXPECT_NEAR(engine::CanvasGroup::AlphaOf(*leaf), 0.3f, 1e-6);
  EXPECT_TRUE(engine::CanvasGroup::InteractableOf(*leaf));

  outerGroup->SetInteractable(false);
  middleGroup->SetBlocksRaycasts(false);
  EXPECT_FALSE(engine::CanvasGroup::InteractableOf(*leaf));
  EXPECT_FALSE(engine::CanvasGroup::BlocksRaycastsOf(*leaf));
  // Flags act on the group's object and those below it, so the middle group's setting does not
  // reach the outer object.
  EXPECT_TRUE(engine::CanvasGroup::BlocksRaycastsOf(*outer));

  // Cuts off the groups above: the outer alpha and its interactable flag stop counting, leaving
  // the middle group's 0.6.
  middleGroup->SetIgnoreParentGroups(true);
  EXPECT_NEAR(engine::CanvasGroup::AlphaOf(*leaf), 0.6f, 1e-6);
  EXPECT_TRUE(engine::CanvasGroup::InteractableOf(*leaf));

  // A disabled group neither contributes its alpha nor shields from its parents, so the outer 0.5
  // applies again.
  middleGroup->SetEnabled(false);
  EXPECT_NEAR(engine::CanvasGroup::AlphaOf(*leaf), 0.5f, 1e-6);
  // Values above 1 are clamped when set, even while the group is disabled.
  middleGroup->SetAlpha(7);
  EXPECT_EQ(middleGroup->alpha(), 1);
}

}  // namespace
