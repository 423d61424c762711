/*
 * Checks how SystemManager moves the battle camera: shakes, single kicks, and the slow walk and
 * stand blends. Shakes and kicks move the camera itself while walks move its parent, so the tests
 * read one or the other. A small rig with real cameras is installed first and then frames are
 * stepped, 30 of them making half a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ICameraManager.h"
#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// A battle camera rig: the battle camera under its parent, and a UI camera.
class TestRig : public ICameraManager {
 public:
  TestRig() {
    parent = GameObject::Create("MainParent");
    main = GameObject::Create("MainCamera", parent)->AddComponent<engine::Camera>();
    // The depth of -10 is set so that a test can see that a shake leaves it alone.
    main->transform().SetLocalPosition({0, 0, -10});
    ui = GameObject::Create("UiCamera")->AddComponent<engine::Camera>();
    ui->SetRole(engine::Camera::Role::Ui);
  }
  engine::Camera* mainCamera() override { return main; }
  engine::Camera* uiCamera() override { return ui; }
  engine::Transform* mainParent() override { return &parent->transform(); }

  GameObject* parent;
  engine::Camera* main;
  engine::Camera* ui;
};

class SystemManagerCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.BuildScene("Stage_v1", [this](engine::Scene&) {
      system = GameObject::Create("SystemManager")->AddComponent<SystemManager>();
      rig = std::make_unique<TestRig>();
    });
    // Installing the rig is what sets the size of both cameras, so it has to follow the creation
    // of the cameras.
    system->SetCameraManager(rig.get());
  }
  // The manager holds a plain pointer to the rig. It is taken back here, before the fixture's
  // members are destroyed.
  void TearDown() override { system->SetCameraManager(nullptr); }
  Vec3 CameraAt() const { return rig->main->transform().position(); }

  test::Harness world;
  SystemManager* system = nullptr;
  std::unique_ptr<TestRig> rig;
};

TEST_F(SystemManagerCameraTest, InstallingTheRigFramesBothCamerasAndTheDisplayStaysAwake) {
  // The expected size is 10 * 720 / 1280 = 5.625, the same for both cameras.
  EXPECT_NEAR(rig->main->orthographicSize(), 10.0f * 720 / 1280, 1e-5);
  EXPECT_NEAR(rig->ui->orthographicSize(), 10.0f * 720 / 1280, 1e-5);
  EXPECT_EQ(system->mainCam(), rig->main);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
}

TEST_F(SystemManagerCameraTest, ShakeStaysWithinItsAmplitudeAndReturnsToRest) {
  system->ShakeCamera(2, 1);  // a = 0.2 for 0.3 s
  ASSERT_TRUE(system->isShaking());
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    Vec3 at = CameraAt();
    EXPECT_LE(std::fabs(at.x), 0.2f + 1e-5f);
    EXPECT_LE(std::fabs(at.y), 0.2f + 1e-5f);
    // A single offset may happen to be zero, so the test asks for movement in at least one of the
    // ten frames.
    moved = moved || at.x != 0 || at.y != 0;
    world.Step();
  }
  EXPECT_TRUE(moved);
  world.Step(30);
  EXPECT_FALSE(system->isShaking());
  // Exact equality is meant: the camera is put back at its rest position and does not merely end
  // up near it.
  EXPECT_EQ(CameraAt().x, 0);
  EXPECT_EQ(CameraAt().z, -10);
}

TEST_F(SystemManagerCameraTest, KickStartsAwayFromTheCardAndSettlesAtRest) {
  struct Case {
    bool isMyCard, isSkill;
    float x, y;
  };
  // A skill from the player's own card kicks far to the left and down, a plain hit from the other
  // side slightly to the right and down.
  for (Case c : {Case{true, true, -1.8f, -0.72f}, Case{false, false, 0.12f, -0.12f}}) {
    system->ShakeCameraOnce(c.isMyCard, c.isSkill);
    world.Step(0, 0);  // the tween takes its start
    // A tiny step lets the kick be read close to its starting offset, before it has had time to
    // settle.
    world.Step(1, 0.0001);
    EXPECT_NEAR(CameraAt().x, c.x, 0.01f);
    EXPECT_NEAR(CameraAt().y, c.y, 0.01f);
    world.Step(15);
    EXPECT_EQ(CameraAt().x, 0);
    EXPECT_EQ(CameraAt().y, 0);
  }
}

TEST_F(SystemManagerCameraTest, WithShakingOffNothingMovesOrStops) {
  system->ShakeCamera(1, 1);
  system->isShakeOn = false;
  system->ShakeCamera(1, 1);
  system->ShakeCameraOnce(true, true);
  // Switching shaking off refuses new requests but does not cut short the shake that is already
  // running.
  EXPECT_TRUE(system->isShaking());
  world.Step(40);
  EXPECT_EQ(CameraAt().x, 0);
}

TEST_F(SystemManagerCameraTest, WalkBlendsPositionAndZoomAfterTheDelay) {
  system->cameraPosForMove = 2;
  system->cameraMoveTime = 1;
  system->cameraMoveDelay = 0.5f;
  system->cameraOrthMultiplier = 1.5f;
  float size = system->nowOrthSize;
  system->ShakeCamera(1, 10);
  system->SetCameraForMoving();
  // Asking for the walk ends the running shake at once, before any frame is stepped.
  EXPECT_FALSE(system->isShaking());
  world.Step(30);  // the delay
  EXPECT_NEAR(rig->parent->transform().localPosition().x, 0, 0.05f);
  world.Step(30);  // half way
  EXPECT_NEAR(rig->parent->transform().localPosition().x, 1, 0.1f);
  // Half way to a multiplier of 1.5 the zoom stands at 1 + 0.5 / 2 = 1.25 times the starting size.
  EXPECT_NEAR(rig->main->orthographicSize(), size * 1.25f, 0.1f);
  // Thirty frames would finish the blend; the extra ten allow for rounding. After that the
  // position and size must match their targets.
  world.Step(40);
  EXPECT_FALSE(system->isCameraMoving());
  EXPECT_FLOAT_EQ(rig->parent->transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(rig->main->orthographicSize(), size * 1.5f);
}

TEST_F(SystemManagerCameraTest, AStandRequestDuringAWalkBlendsFromWhereTheParentIs) {
  system->cameraPosForMove = 4;
  system->cameraMoveTime = 1;
  system->cameraIdleTime = 1;
  system->cameraIdleDelay = 0.25f;
  system->SetCameraForMoving();
  world.Step(30);
  float halfWay = rig->parent->transform().localPosition().x;
  EXPECT_GT(halfWay, 1);
  system->SetCameraForStop();
  // Fourteen frames are about 0.23 s, just inside the delay of 0.25 s. The parent neither carries
  // on with the walk nor jumps back to its start.
  world.Step(14);  // waiting again: the parent stays where it was
  EXPECT_FLOAT_EQ(rig->parent->transform().localPosition().x, halfWay);
  // Seventy frames cover the rest of the delay and the whole second of the blend back to 0.
  world.Step(70);
  EXPECT_FLOAT_EQ(rig->parent->transform().localPosition().x, 0);
}

}  // namespace
