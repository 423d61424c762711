/*
 * Pins down when components wake, start, update, are disabled and are destroyed, and in which
 * order across objects, frames and scenes. Recorder components append each call to the shared
 * events list, and the tests compare that list with the exact expected sequence after stepping the
 * harness. Tests clear the list between phases so that a comparison covers one change. Some
 * callbacks come at once from the call that causes them, while Start and Update wait for a frame,
 * so where Step stands matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// Shared by the recorders of a test, so it shows order between objects as well as within one. The
// fixture empties it before each test.
std::vector<std::string> events;

// Records each lifecycle call with the object's name.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  std::string tag;
  // Runs inside Update, after the event is recorded, so whatever the hook causes is listed behind
  // ".Update". Hooks that should act once set it to nullptr themselves.
  std::function<void(Recorder&)> onUpdate;
  explicit Recorder(std::string t = "") : tag(std::move(t)) {}
  void Awake() override { events.push_back(tag + ".Awake"); }
  void OnEnable() override { events.push_back(tag + ".OnEnable"); }
  void Start() override { events.push_back(tag + ".Start"); }
  void Update() override {
    events.push_back(tag + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { events.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  test::Harness harness;
};

TEST_F(LifecycleTest, RunsStepsInEngineOrder) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>("a");
  // Adding a component to an active object wakes and enables it before any frame has run.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Start comes once, ahead of the first Update; the second frame adds only an Update.
  harness.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                              "a.Update"}));
  events.clear();
  a->SetActive(false);
  harness.Step();
  a->SetActive(true);
  harness.Step();
  // Switching an object off and on again repeats neither Awake nor Start, and the frame in between
  // brings no Update.
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
  events.clear();
  GameObject::Destroy(a);
  EXPECT_TRUE(a->destroyRequested());
  // The object still exists between the request and the end of the next frame. The handle turns
  // false once it is gone, whereas the raw pointer must not be used after that Step.
  engine::Handle<GameObject> handle(a);
  harness.Step();
  EXPECT_FALSE(handle);
  // Once destruction is asked for, the component gets no more Updates.
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>("c");
  harness.Step();
  EXPECT_TRUE(events.empty());
  // The child is active itself but inactive through its parent, so the parent's activation is what
  // wakes it, without waiting for a frame.
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  GameObject::Destroy(parent);
  harness.Step();
  // Destroyed before its first Update: Start never ran.
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));

  events.clear();
  GameObject* never = GameObject::Create("N");
  never->SetActive(false);
  never->AddComponent<Recorder>("n");
  GameObject::Destroy(never);
  harness.Step();
  EXPECT_TRUE(events.empty()) << "a component that never woke gets no OnDestroy";
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  GameObject* a = GameObject::Create("A");
  auto* rec = a->AddComponent<Recorder>("a");
  harness.Step();
  // Setting the hook after the first Step means that a has already started, so the next frames
  // show only its Updates next to the newcomer's calls.
  rec->onUpdate = [](Recorder& self) {
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("b");
    self.onUpdate = nullptr;
  };
  events.clear();
  harness.Step();
  // The new object wakes inside the running Update, but its Start and first Update are left to the
  // following frame.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable"}));
  events.clear();
  harness.Step();
  // Every Start of the frame runs before its Updates.
  EXPECT_EQ(events, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DisablingComponentStopsItsUpdates) {
  GameObject* a = GameObject::Create("A");
  auto* rec = a->AddComponent<Recorder>("a");
  harness.Step();
  events.clear();
  rec->SetEnabled(false);
  harness.Step();
  rec->SetEnabled(true);
  // Enabling again brings no second Start, and the frame spent disabled leaves no Update between
  // the two events.
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, SceneBuildWakesAfterWholeTreeExists) {
  std::string seenChild;
  // Looks for a descendant from Awake and writes the result to the test's string, which has to
  // outlive the component's Awake.
  struct Binder : engine::Component {
    std::string* out;
    explicit Binder(std::string* o) : out(o) {}
    void Awake() override {
      GameObject* c = gameObject()->FindChild("Panel/Label");
      *out = c ? c->name() : "missing";
    }
  };
  // The component is added before Panel and Label exist. Finding the label therefore works only if
  // Awake is held back until the build function has returned, unlike the immediate wake outside a
  // scene build.
  harness.BuildScene("Menu", [&](engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Binder>(&seenChild);
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject::Create("Label", panel);
  });
  EXPECT_EQ(seenChild, "Label");
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
  EXPECT_NE(harness.Find("Canvas/Panel/Label"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Label")->name(), "Label");
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndComponents) {
  GameObject* templ = GameObject::Create("Card");
  templ->transform().SetLocalPosition({3, 4, 0});
  templ->AddComponent<Recorder>("t");
  GameObject* face = GameObject::Create("Face", templ);
  face->AddComponent<Recorder>("f");
  events.clear();
  // The copy's events carry the tags "t" and "f", so the recorder's fields are copied along with
  // the tree. Only the top object gets the "(Clone)" suffix, and the parent wakes before its
  // child.
  GameObject* copy = GameObject::Instantiate(*templ);
  EXPECT_EQ(copy->name(), "Card(Clone)");
  ASSERT_NE(copy->FindChild("Face"), nullptr);
  EXPECT_NE(copy->FindChild("Face")->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vec3{3, 4, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"t.Awake", "t.OnEnable", "f.Awake", "f.OnEnable"}));
}

TEST_F(LifecycleTest, SurvivingObjectsOutliveSceneLoads) {
  harness.BuildScene("First", [](engine::Scene&) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>("keep");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject::Create("Temp")->AddComponent<Recorder>("temp");
  });
  engine::SceneManager::Register("Second", [](engine::Scene&) { GameObject::Create("New"); });
  bool loaded = false;
  auto load = engine::SceneManager::LoadSceneAsync("Second", [&] { loaded = true; });
  ASSERT_TRUE(load);
  // Clears the wake events of the first scene so that the later searches see only what the load
  // causes.
  events.clear();
  // The load needs two frames: the first only moves the progress above 0, the second swaps the
  // scenes and calls the callback.
  harness.Step();
  EXPECT_FALSE(load->isDone);
  EXPECT_GT(load->progress, 0.f);
  harness.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Second");
  EXPECT_NE(harness.Find("Keeper"), nullptr);
  EXPECT_EQ(harness.Find("Temp"), nullptr);
  EXPECT_NE(std::find(events.begin(), events.end(), "temp.OnDestroy"), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), "keep.OnDestroy"), events.end());
  // Temp's recorder went with its scene and the new scene adds none, so only the keeper's is left.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
  // A name that was not registered gives a null load instead of an operation that never ends.
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

// Keeps only the events ending in ".Update", which has 7 characters. The size test comes first so
// that size() - 7 cannot wrap around for a short event.
std::vector<std::string> UpdateEvents() {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.size() > 7 && e.compare(e.size() - 7, 7, ".Update") == 0) out.push_back(e);
  return out;
}

TEST_F(LifecycleTest, UpdatesFollowTheTreeOrderAfterEveryChange) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> order;
  };
  // Roots A and B, A with the children A1 and A2; each has a recorder.
  auto find = [this](const char* path) { return harness.Find(path); };
  // Each change looks its objects up by path when it runs, because every case gets a newly built
  // tree and pointers from an earlier one would be stale. The expected orders are depth first, a
  // parent before its children: an object given a new parent goes behind that parent's existing
  // children, and a root kept over loads goes behind the ordinary roots.
  const std::vector<Case> cases = {
      {"nothing", [] {}, {"a.Update", "a1.Update", "a2.Update", "b.Update"}},
      {"sibling moved first", [&] { find("A/A2")->SetSiblingIndex(0); },
       {"a.Update", "a2.Update", "a1.Update", "b.Update"}},
      {"child moved to another root", [&] { find("A/A1")->SetParent(find("B")); },
       {"a.Update", "a2.Update", "b.Update", "a1.Update"}},
      {"root moved under a child", [&] { find("B")->SetParent(find("A/A1")); },
       {"a.Update", "a1.Update", "b.Update", "a2.Update"}},
      {"component added to a parent",
       [&] {
         find("A")->AddComponent<Recorder>("a+");
         harness.Step();  // it starts
         events.clear();
       },
       {"a.Update", "a+.Update", "a1.Update", "a2.Update", "b.Update"}},
      {"root kept over loads", [&] { GameObject::DontDestroyOnLoad(find("A")); },
       {"b.Update", "a.Update", "a1.Update", "a2.Update"}},
      {"component destroyed", [&] { GameObject::Destroy(find("A/A1")->GetComponent<Recorder>()); },
       {"a.Update", "a2.Update", "b.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Starts from an empty world; recorders left from the previous case would add their Updates to
    // this one.
    engine::Loop::Reset();
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>("a");
    GameObject::Create("A1", a)->AddComponent<Recorder>("a1");
    GameObject::Create("A2", a)->AddComponent<Recorder>("a2");
    GameObject::Create("B")->AddComponent<Recorder>("b");
    harness.Step();
    c.apply();
    harness.Step();  // a destroyed component is gone after this frame
    // Drops the events of the frames in which the change settled, so the comparison sees exactly
    // one steady frame.
    events.clear();
    harness.Step();
    EXPECT_EQ(UpdateEvents(), c.order);
  }
}

TEST_F(LifecycleTest, ObjectSwitchedOnDuringUpdateJoinsNextFrame) {
  GameObject* a = GameObject::Create("A");
  auto* first = a->AddComponent<Recorder>("a");
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>("b");
  harness.Step();
  b->SetActive(false);
  // The second object comes later in the order than the one switching it on, so it would be easy
  // to update it in the same frame. It has to wait for the next one, and it gets no second Start
  // because it started before being switched off.
  first->onUpdate = [b](Recorder& self) {
    b->SetActive(true);
    self.onUpdate = nullptr;
  };
  events.clear();
  harness.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.OnEnable"}));
  events.clear();
  harness.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Update"}));
}

// Loads the next scene at once from its Update, which deletes the scene it
// lies in while the frame's Updates are running.
class SceneSwitcher : public engine::Component {
 public:
  // Stays false during the first frame so that both components can start in the old scene. It
  // needs no reset, as the component is deleted by the load it causes.
  bool armed = false;

 protected:
  void Update() override {
    if (armed) engine::SceneManager::LoadScene("Next");
  }
};

TEST_F(LifecycleTest, SceneLoadedAtOnceDuringUpdateCallsNothingOfTheOldScene) {
  harness.BuildScene("Old", [](engine::Scene&) {
    GameObject::Create("Switch")->AddComponent<SceneSwitcher>();
    GameObject::Create("Later")->AddComponent<Recorder>("later");
  });
  engine::SceneManager::Register("Next", [](engine::Scene&) {
    GameObject::Create("Fresh")->AddComponent<Recorder>("fresh");
  });
  harness.Step();  // Starts
  harness.Find("Switch")->GetComponent<SceneSwitcher>()->armed = true;
  events.clear();
  harness.Step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Next");
  // Later's Update was still due in this frame, since its object follows Switch. It gets only the
  // disable and destroy calls, and the new scene's object wakes at once but starts in the next
  // frame.
  EXPECT_EQ(events, (std::vector<std::string>{"later.OnDisable", "later.OnDestroy", "fresh.Awake",
                                              "fresh.OnEnable"}));
  events.clear();
  harness.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"fresh.Start", "fresh.Update"}));
}

}  // namespace
