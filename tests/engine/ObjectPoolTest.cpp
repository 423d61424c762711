/*
 * Exercises an object pool that hands out copies of a template, or objects from a factory
 * function, and takes them back for reuse. An object is either out, counted as active, or parked
 * under the pool's root, counted as inactive. The tests compare pointers and counts to tell reuse
 * from creation, and also cover objects destroyed behind the pool's back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;

// Counts how often pooled copies are enabled, to show reuse wakes them anew.
class Marker : public engine::Cloneable<Marker> {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  test::Harness harness;
};

TEST_F(ObjectPoolTest, TakeReturnAndReturnAllReuseTheSameObjects) {
  GameObject* original = GameObject::Create("Effect");
  original->AddComponent<Marker>();
  original->SetActive(false);  // a template kept out of play
  GameObject* parent = GameObject::Create("Layer");
  ObjectPool pool(*original);

  // Remembers the pointers, so the later takes can be compared with the same three objects.
  std::set<GameObject*> made;
  for (int i = 0; i < 3; ++i) {
    GameObject* object = pool.Take(parent);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->parent(), parent);
    ASSERT_NE(object->GetComponent<Marker>(), nullptr);
    made.insert(object);
  }
  EXPECT_EQ(made.size(), 3u);
  EXPECT_EQ(pool.activeCount(), 3);

  GameObject* back = *made.begin();
  int enables = back->GetComponent<Marker>()->enables;
  // Returning switches the object off and moves it under the pool's root, away from the layer it
  // was used in.
  pool.Return(back);
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(back->parent(), pool.root());
  EXPECT_EQ(pool.activeCount(), 2);
  EXPECT_EQ(pool.inactiveCount(), 1);
  EXPECT_EQ(pool.Take(parent), back);
  // Taking it again enables it exactly once more, so components can reset themselves in OnEnable.
  EXPECT_EQ(back->GetComponent<Marker>()->enables, enables + 1);

  pool.ReturnAll();
  EXPECT_EQ(pool.activeCount(), 0);
  EXPECT_EQ(pool.inactiveCount(), 3);
  for (GameObject* object : made) EXPECT_FALSE(object->activeSelf());
  std::set<GameObject*> again;
  for (int i = 0; i < 3; ++i) again.insert(pool.Take(parent));
  EXPECT_EQ(again, made);
  // Still three children after repeated takes: nothing was created beyond the first round.
  EXPECT_EQ(parent->childCount(), 3);
}

TEST_F(ObjectPoolTest, FactoryIsCalledOnlyWhenThePoolIsEmpty) {
  int calls = 0;
  // The factory gets the parent passed to Take. The second argument names the root, which becomes
  // "Rows Pool".
  ObjectPool pool(
      [&](GameObject* parent) {
        ++calls;
        return GameObject::Create("Row", parent);
      },
      "Rows");
  GameObject* first = pool.Take(nullptr);
  pool.Return(first);
  EXPECT_EQ(pool.Take(nullptr), first);
  EXPECT_EQ(calls, 1);
  // The first object is still out, so nothing is parked and the factory has to run again.
  pool.Take(nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(pool.root()->name(), "Rows Pool");
}

TEST_F(ObjectPoolTest, ObjectsDestroyedFromOutsideAreDropped) {
  GameObject* original = GameObject::Create("Number");
  ObjectPool pool(*original);
  GameObject* taken = pool.Take(nullptr);
  GameObject* parked = pool.Take(nullptr);
  pool.Return(parked);
  GameObject::Destroy(taken);
  GameObject::Destroy(parked);
  // A destroy request already removes an object from both counts, before the Step below deletes
  // it.
  EXPECT_EQ(pool.activeCount(), 0);
  EXPECT_EQ(pool.inactiveCount(), 0);
  harness.Step();
  // By now both objects are deleted, so this passes only if the pool no longer touches their
  // pointers.
  pool.ReturnAll();
  GameObject* fresh = pool.Take(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
  EXPECT_EQ(pool.activeCount(), 1);
  EXPECT_EQ(pool.inactiveCount(), 0);
}

TEST_F(ObjectPoolTest, ReturningAForeignOrParkedObjectChangesNothing) {
  GameObject* original = GameObject::Create("Card");
  ObjectPool pool(*original);
  GameObject* taken = pool.Take(nullptr);
  pool.Return(taken);
  // The object is already parked; a second return must not list it twice, or two takes could hand
  // out the same object.
  pool.Return(taken);
  // The template was never handed out, so it stays active and keeps its place outside the pool.
  pool.Return(original);
  EXPECT_EQ(pool.inactiveCount(), 1);
  EXPECT_TRUE(original->activeSelf());
  EXPECT_EQ(original->parent(), nullptr);
  EXPECT_TRUE(harness.LogContains("is not out of this pool"));
}

TEST_F(ObjectPoolTest, TakeFailsCleanlyWhenTheTemplateIsGone) {
  GameObject* original = GameObject::Create("Gone");
  ObjectPool pool(*original);
  GameObject::Destroy(original);
  harness.Step();
  // The pool copies its template on demand, so a missing template shows up only at Take, as null
  // plus a log entry.
  EXPECT_EQ(pool.Take(nullptr), nullptr);
  EXPECT_TRUE(harness.LogContains("could not make a new object"));
}

}  // namespace
