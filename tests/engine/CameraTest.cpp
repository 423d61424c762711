/*
 * Checks how an orthographic camera maps between screen pixels and world units, and which camera
 * counts as the main one. The mapping depends on the camera's position, its size and the global
 * screen size, so the fixture sets 1280 by 720 before and after a test.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "support/Harness.h"

namespace {

using engine::Vec3;

void ExpectNearPoint(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  void TearDown() override { engine::Screen::SetSize(1280, 720); }
  test::Harness harness;
};

TEST_F(CameraTest, ScreenCentreIsTheCameraPosition) {
  auto* object = engine::GameObject::Create("Camera");
  object->transform().SetPosition({3, -2, -10});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);
  // The z of a screen point is the distance in front of the camera: 10 ahead of z = -10 lands on z
  // = 0.
  ExpectNearPoint(camera->ScreenToWorldPoint({640, 360, 10}), {3, -2, 0});
  ExpectNearPoint(camera->WorldToScreenPoint({3, -2, 0}), {640, 360, 10});
}

TEST_F(CameraTest, SizeIsHalfTheVisibleHeight) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);
  // 720 pixels see 10 units; the width follows the aspect.
  ExpectNearPoint(camera->ScreenToWorldPoint({0, 0, 0}), {-5 * 1280.f / 720.f, -5, 0});
  // One pixel is 10 / 720 units, so the 640 pixels from centre to edge span about 8.89 units.
  ExpectNearPoint(camera->ScreenToWorldPoint({1280, 720, 0}), {5 * 1280.f / 720.f, 5, 0});
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.f / 720.f);
}

TEST_F(CameraTest, ConversionsAreInverse) {
  auto* object = engine::GameObject::Create("Camera");
  object->transform().SetPosition({-7.5f, 1.25f, 0});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(4.615f);
  // The last point lies behind the camera, at a depth of -1, and must survive the round trip too.
  for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-12, 3.5f, 2}, Vec3{20, -9, -1}})
    ExpectNearPoint(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, FollowsTheScreenSize) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  // Half height 10 * 768 / 1024 = 7.5, so the width is 15 * 1024 / 768 = 20. The size is set
  // before the screen changes, so the aspect must be read at conversion time.
  camera->SetOrthographicSize(10 * 768.f / 1024.f);
  engine::Screen::SetSize(1024, 768);
  // As the frame rule of the battle camera wants: 20 units across any screen.
  EXPECT_NEAR(camera->ScreenToWorldPoint({1024, 0, 0}).x - camera->ScreenToWorldPoint({0, 0, 0}).x,
              20, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledWorldCamera) {
  auto* ui = engine::GameObject::Create("UI")->AddComponent<engine::Camera>();
  ui->SetRole(engine::Camera::Role::Ui);
  // A camera in the Ui role is never chosen, even when it is the sole camera.
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* battle = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), battle);
  battle->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
