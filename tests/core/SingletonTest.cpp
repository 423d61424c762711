/*
 * Checks how a Singleton component is found, registered and initialized while scenes are built,
 * stepped and replaced. Each test creates objects through the harness, asks Manager::Instance()
 * for the registered one, and compares a count per class with a count per object to see which
 * manager was set up and how often.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

class Manager : public Singleton<Manager> {
 public:
  // Being static, this count outlives a test, so SetUp resets it. Together with ownInitializations
  // it tells one object set up twice from two objects set up once.
  static inline int initializeCount = 0;
  int ownInitializations = 0;

 protected:
  void Initialize() override {
    ++initializeCount;
    ++ownInitializations;
  }
};

// Reads the manager during its own creation, before the manager's Awake.
class EarlyReader : public engine::Component {
 public:
  Manager* seen = nullptr;
  void Awake() override { seen = Manager::Instance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { Manager::initializeCount = 0; }
  test::Harness harness;
};

TEST_F(SingletonTest, AccessBeforeCreationStepRegistersOnce) {
  EarlyReader* reader = nullptr;
  harness.BuildScene("S", [&](engine::Scene&) {
    reader = GameObject::Create("Reader")->AddComponent<EarlyReader>();
    GameObject::Create("Manager")->AddComponent<Manager>();
  });
  ASSERT_NE(reader->seen, nullptr);
  EXPECT_EQ(reader->seen, Manager::Instance());
  EXPECT_EQ(Manager::initializeCount, 1);
  // The manager was registered by the reader's access; still finding it after a step shows that it
  // did not take itself for a duplicate.
  harness.Step();
  EXPECT_NE(harness.Find("Manager"), nullptr);
}

TEST_F(SingletonTest, DuplicateDestroysItselfAndOnlyRegisteredIsSetUp) {
  harness.BuildScene("S", [](engine::Scene&) {
    GameObject::Create("First")->AddComponent<Manager>();
    GameObject::Create("Second")->AddComponent<Manager>();
  });
  // The objects are looked up after a step, which gives the duplicate's destruction time to take
  // effect.
  harness.Step();
  EXPECT_NE(harness.Find("First"), nullptr);
  EXPECT_EQ(harness.Find("Second"), nullptr);
  EXPECT_EQ(Manager::initializeCount, 1);
  EXPECT_EQ(Manager::Instance()->ownInitializations, 1);
}

TEST_F(SingletonTest, SceneChangeFindsTheNewObject) {
  harness.BuildScene("A", [](engine::Scene&) { GameObject::Create("M")->AddComponent<Manager>(); });
  Manager* first = Manager::Instance();
  engine::SceneManager::Register(
      "B", [](engine::Scene&) { GameObject::Create("M")->AddComponent<Manager>(); });
  engine::SceneManager::LoadScene("B");
  // The new pointer is not compared with first, since a new object may get the old address. The
  // counts show the change instead: one initialization of its own, two in total.
  Manager* second = Manager::Instance();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second->ownInitializations, 1);
  EXPECT_EQ(Manager::initializeCount, 2);
  (void)first;
}

TEST_F(SingletonTest, MissingObjectIsReportedNotCreated) {
  harness.BuildScene("Empty", [](engine::Scene&) {});
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(harness.LogContains("no active object"));
  EXPECT_TRUE(engine::FindObjectsOfType<Manager>().empty());
}

}  // namespace
