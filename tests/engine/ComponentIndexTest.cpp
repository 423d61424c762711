/*
 * Builds small object trees and checks that the engine's quick answers about active state,
 * components by class and frame steps match what a fresh walk of the tree would give. The tests
 * change a tree by flags, parents, sibling order or destruction, then ask again, so an answer left
 * over from before the change shows up as a failure. The fixture's harness runs frames, and those
 * carry out pending destruction and call Start and LateUpdate.
 */
#include "engine/ComponentIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// An interface whose part does not lie at the start of the object.
class IIndexedScore {
 public:
  virtual ~IIndexedScore() = default;
  virtual int score() const = 0;
};

class IndexedPlain : public engine::Cloneable<IndexedPlain> {};

class IndexedBase : public engine::Component {
 public:
  int mark = 0;
};

// The component base comes first, so a lookup by IIndexedScore has to give back an adjusted
// pointer. Reading the component's address as the interface would call through the wrong table of
// virtual functions.
class IndexedScored : public IndexedBase, public IIndexedScore {
 public:
  explicit IndexedScored(int s = 0) : value(s) {}
  int score() const override { return value; }
  int value;
};

// What the kept state must equal: every flag from the object to its root.
bool WalkedActiveInHierarchy(const GameObject* o) {
  // The walk starts at the object itself, so its own flag counts as well as its ancestors' flags.
  for (; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// Lists a parent before its children and siblings by index, which is the tree order the other
// tests expect too.
void CollectIndexedTree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (int i = 0; i < o->childCount(); ++i) CollectIndexedTree(o->GetChild(i), out);
}

std::vector<GameObject*> AllIndexedObjects() {
  std::vector<GameObject*> out;
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) CollectIndexedTree(root, out);
  return out;
}

class ComponentIndexTest : public ::testing::Test {
 protected:
  test::Harness harness;
};

TEST_F(ComponentIndexTest, KeptActiveStateMatchesTheFlagsThroughRandomChanges) {
  // The fixed seed makes the generator repeat its numbers, so a failing step can be reached again.
  std::mt19937 random(7);
  // The list must not be empty, because size() - 1 would wrap round to the largest size_t.
  auto pick = [&](const std::vector<GameObject*>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  for (int i = 0; i < 6; ++i) GameObject::Create("Root" + std::to_string(i));
  for (int step = 0; step < 600; ++step) {
    // Taken afresh at each step, since the step before may have freed objects that an older list
    // still points to.
    std::vector<GameObject*> objects = AllIndexedObjects();
    GameObject* target = pick(objects);
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
      case 0:
        target->SetActive(!target->activeSelf());
        break;
      case 1:
        target->SetParent(pick(objects));  // refused for its own descendants
        break;
      case 2:
        target->SetParent(nullptr);
        break;
      case 3:
        GameObject::Create("Child", target)->AddComponent<IndexedPlain>();
        break;
      case 4:
        // The list was taken before the copy was made, so the new parent cannot be the copy or one
        // of its descendants.
        GameObject::Instantiate(*target)->SetParent(random() % 2 ? pick(objects) : nullptr);
        break;
      case 5:
        // With eight objects or fewer nothing is destroyed. Destroy alone waits for the end of the
        // frame, so the flush carries it out before the tree is walked again.
        if (objects.size() > 8) GameObject::Destroy(target);
        engine::Lifecycle::FlushDestroyed();
        break;
    }
    // Looks at the whole world and not just the target, since one flag or move changes the state
    // of a whole subtree.
    for (GameObject* o : AllIndexedObjects())
      ASSERT_EQ(o->activeInHierarchy(), WalkedActiveInHierarchy(o)) << "after step " << step << ": " << o->name();
  }
}

TEST_F(ComponentIndexTest, FindsByClassInTreeOrderAfterEachChange) {
  GameObject* a = GameObject::Create("A");
  auto* first = a->AddComponent<IndexedScored>(1);
  GameObject* hidden = GameObject::Create("Hidden", a);
  hidden->AddComponent<IndexedScored>(2);
  hidden->SetActive(false);
  GameObject* b = GameObject::Create("B");
  b->AddComponent<IndexedPlain>();
  auto* third = b->AddComponent<IndexedScored>(3);

  auto scores = [](bool includeInactive) {
    std::vector<int> out;
    for (IIndexedScore* s : engine::FindObjectsOfType<IIndexedScore>(includeInactive)) out.push_back(s->score());
    return out;
  };
  EXPECT_EQ(scores(false), (std::vector<int>{1, 3}));
  EXPECT_EQ(scores(true), (std::vector<int>{1, 2, 3}));
  // Both visible IndexedScored parts count through their base class, while the one on the inactive
  // object is left out.
  EXPECT_EQ(engine::FindObjectsOfType<IndexedBase>().size(), 2u);
  EXPECT_EQ(engine::FindObjectOfType<IndexedBase>(), first);

  hidden->SetActive(true);
  EXPECT_EQ(scores(false), (std::vector<int>{1, 2, 3}));
  // B now comes before A, so its 3 leads, followed by A's 1 and the 2 of A's child.
  b->SetSiblingIndex(0);
  EXPECT_EQ(scores(false), (std::vector<int>{3, 1, 2}));
  // The 2 moves along with its object: B's own 3, then its child's 2, then A's 1.
  hidden->SetParent(b);
  EXPECT_EQ(scores(false), (std::vector<int>{3, 2, 1}));
  GameObject::Create("C")->AddComponent<IndexedScored>(4);
  EXPECT_EQ(scores(false), (std::vector<int>{3, 2, 1, 4}));
  GameObject::Destroy(third);
  EXPECT_EQ(scores(false), (std::vector<int>{3, 2, 1, 4})) << "still there until the frame ends";
  // The frame's end removes only the component. B stays, and so does the child under it that holds
  // 2.
  harness.Step();
  EXPECT_EQ(scores(false), (std::vector<int>{2, 1, 4}));
  engine::SceneManager::Register("Empty", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Empty");
  // Inactive objects are asked for as well, so an empty answer means nothing of the old scene is
  // still found.
  EXPECT_TRUE(scores(true).empty());
  EXPECT_EQ(engine::FindObjectOfType<IndexedBase>(true), nullptr);
}

TEST_F(ComponentIndexTest, LooksUpTheClassItsBasesAndItsInterfaces) {
  GameObject* o = GameObject::Create("O");
  auto* plain = o->AddComponent<IndexedPlain>();
  auto* scored = o->AddComponent<IndexedScored>(5);
  auto* second = o->AddComponent<IndexedScored>(6);
  // Asked twice: the second answer comes from what the first learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(o->GetComponent<IndexedPlain>(), plain);
    // The plain part was added first but does not derive from IndexedBase, so the first match is
    // the scored one.
    EXPECT_EQ(o->GetComponent<IndexedBase>(), scored);
    EXPECT_EQ(o->GetComponent<const IndexedScored>(), scored);
    IIndexedScore* face = o->GetComponent<IIndexedScore>();
    ASSERT_NE(face, nullptr);
    // The cast shifts the pointer to the interface part, and the lookup must arrive at that same
    // address.
    EXPECT_EQ(face, static_cast<IIndexedScore*>(scored));
    EXPECT_EQ(face->score(), 5);
    EXPECT_EQ(o->GetComponents<IIndexedScore>(), (std::vector<IIndexedScore*>{scored, second}));
    EXPECT_EQ(o->GetComponents<engine::Component>().size(), 3u);
    // What was learnt from O must not leak to another object: this new child has no such component
    // and gets null.
    EXPECT_EQ(GameObject::Create("Empty", o)->GetComponent<IndexedBase>(), nullptr);
    // The search begins at the object itself, which is where the plain part sits.
    EXPECT_EQ(o->GetComponentInChildren<IndexedPlain>(), plain);
  }
}

// Counts its calls; Start only, or LateUpdate only.
int indexStarts = 0;
std::vector<std::string> indexLateCalls;
class IndexStartOnly : public engine::Component {
 protected:
  void Start() override { ++indexStarts; }
};
class IndexLateOnly : public engine::Component {
 public:
  explicit IndexLateOnly(std::string t) : tag(std::move(t)) {}
  std::string tag;

 protected:
  void LateUpdate() override { indexLateCalls.push_back(tag); }
};

TEST_F(ComponentIndexTest, ClassesGetTheStepsTheyHaveInTreeOrder) {
  // These two outlive the fixture, so they are reset here to keep repeated runs independent.
  indexStarts = 0;
  indexLateCalls.clear();
  GameObject* a = GameObject::Create("A");
  a->AddComponent<IndexStartOnly>();
  a->AddComponent<IndexLateOnly>("a");
  GameObject* b = GameObject::Create("B");
  b->AddComponent<IndexLateOnly>("b");
  harness.Step(3);
  EXPECT_EQ(indexStarts, 1);
  // Three frames give three rounds, each with A's component before B's, while Start has run once
  // in all.
  EXPECT_EQ(indexLateCalls, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
  indexLateCalls.clear();
  b->SetSiblingIndex(0);
  // Only the newly added component starts in the next frame, which takes the count from 1 to 2.
  a->AddComponent<IndexStartOnly>();
  harness.Step();
  EXPECT_EQ(indexStarts, 2);
  EXPECT_EQ(indexLateCalls, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
