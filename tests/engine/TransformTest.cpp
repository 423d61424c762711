/*
 * Checks the engine's transform hierarchy by building small object trees and comparing local and
 * world values with results worked out by hand. The fixture gives each test its own Harness, which
 * exists before the test creates an object. Between them the tests cover placement under a scaled
 * and rotated parent, reparenting and sibling order, enable callbacks, and rectangles placed by
 * anchors and pivot.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  test::Harness harness;
};

TEST_F(TransformTest, WorldPositionFollowsParentScaleAndRotation) {
  GameObject* parent = GameObject::Create("P");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  // The parent scales, then rotates, then moves the offset: (1, 0) doubles to (2, 0), turns to (0,
  // 2) and lands at (10, 2).
  ExpectNear(child->transform().position(), {10, 2, 0});
  child->transform().SetPosition({10, 4, 0});
  // The same steps undone: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and halved
  // (2, 0).
  ExpectNear(child->transform().localPosition(), {2, 0, 0});
  EXPECT_FLOAT_EQ(child->transform().rotation(), 90);
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
  GameObject* a = GameObject::Create("A");
  a->transform().SetLocalPosition({5, 5, 0});
  GameObject* b = GameObject::Create("B");
  b->transform().SetLocalPosition({1, 2, 0});

  b->SetParent(a, true);
  ExpectNear(b->transform().position(), {1, 2, 0});
  // Keeping the world place means the local one absorbs the parent's: (1, 2) - (5, 5) = (-4, -3).
  ExpectNear(b->transform().localPosition(), {-4, -3, 0});

  GameObject* c = GameObject::Create("C");
  c->transform().SetLocalPosition({1, 2, 0});
  c->SetParent(a, false);
  ExpectNear(c->transform().position(), {6, 7, 0});
  EXPECT_EQ(a->childCount(), 2);

  c->SetSiblingIndex(0);
  EXPECT_EQ(a->GetChild(0), c);
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(a->GetChild(0), b);
  b->transform().SetAsLastSibling();
  EXPECT_EQ(a->GetChild(1), b);

  a->SetParent(b);  // into its own child: refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(harness.LogContains("descendant"));
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
  struct Counter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  GameObject* child = GameObject::Create("Child");
  auto* counter = child->AddComponent<Counter>();
  child->SetParent(off);
  EXPECT_EQ(counter->disables, 1);
  child->SetParent(nullptr);
  // The first enable came from AddComponent on the still active child.
  EXPECT_EQ(counter->enables, 2);
}

TEST_F(TransformTest, RectPlacementFromAnchorsAndPivot) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform().SetSizeDelta({1280, 720});
  GameObject* panel = GameObject::Create("Panel", canvas);
  auto& t = panel->transform();
  t.SetStretch();
  EXPECT_EQ(t.size(), (Vec2{1280, 720}));
  ExpectNear(t.localPosition(), {0, 0, 0});

  // A 200x100 box pinned to the top-left corner, pivot at its own top-left.
  GameObject* box = GameObject::Create("Box", panel);
  auto& b = box->transform();
  b.SetAnchors({0, 1}, {0, 1});
  b.SetPivot({0, 1});
  b.SetSizeDelta({200, 100});
  b.SetAnchoredPosition({10, -10});
  // The panel's top-left corner is (-640, 360) from its centre, and the anchored offset (10, -10)
  // is added to that.
  ExpectNear(b.localPosition(), {-630, 350, 0});
  engine::Rect world = b.worldRect();
  EXPECT_FLOAT_EQ(world.x, -630);
  // The rect's y is its lower edge: 350 less the height of 100.
  EXPECT_FLOAT_EQ(world.y, 250);
  EXPECT_FLOAT_EQ(world.width, 200);

  b.SetLocalPosition({0, 0, 0});
  EXPECT_EQ(b.anchoredPosition(), (Vec2{640, -360}));
  b.SetSize({300, 50});
  // Both anchors are the same point, so the size delta is the whole size.
  EXPECT_EQ(b.sizeDelta(), (Vec2{300, 50}));
}

}  // namespace
