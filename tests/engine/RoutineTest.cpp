/*
 * Tests coroutines that belong to a component and are resumed by the frame loop. The component's
 * routines append to a trace owned by the fixture, and the tests step the harness a known number
 * of frames and compare the trace, often with the frame number in it. Together they cover when
 * each kind of wait ends, nesting of routines, stopping by handle or with the owner, and what
 * happens when a routine throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Routine;

// A component whose routines write what they did into a shared trace.
class Runner : public engine::Component {
 public:
  std::vector<std::string>* trace = nullptr;
  explicit Runner(std::vector<std::string>* t) : trace(t) {}

  // The part before the first co_await runs inside StartRoutine, so "begin" is in the trace before
  // any frame has passed.
  Routine Frames(int n) {
    trace->push_back("begin");
    co_await engine::WaitFrames{n};
    trace->push_back("frame " + std::to_string(engine::Time::frameCount()));
  }
  Routine Seconds(float s) {
    co_await engine::WaitForSeconds{s};
    trace->push_back("scaled");
  }
  Routine RealSeconds(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    trace->push_back("real");
  }
  // The flag is read through the pointer at each check, so a test can change it between steps; it
  // must outlive the routine.
  Routine Until(bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    trace->push_back("until");
    co_await engine::WaitWhile{[flag] { return *flag; }};
    trace->push_back("while");
  }
  Routine Child() {
    trace->push_back("child start");
    co_await engine::WaitFrames{2};
    trace->push_back("child end");
  }
  Routine Parent() {
    trace->push_back("parent start");
    co_await Child();
    trace->push_back("parent end " + std::to_string(engine::Time::frameCount()));
  }
  Routine Forever() {
    for (;;) {
      trace->push_back("tick");
      co_await engine::NextFrame{};
    }
  }
  // Awaiters holding memory of their own, written the safe ways, and a
  // routine that ends at once.
  Routine HeavyWaits(std::string word) {
    // The lambda holds its own copy of word, so a 40-character word gives the awaiter heap memory
    // to release. This wait ends once the trace has more than 40 entries, the next one once it has
    // at least 80.
    engine::WaitUntil longer([word, this] { return trace->size() > word.size(); });
    co_await longer;
    std::function<bool()> shorter = [word, this] { return trace->size() < 2 * word.size(); };
    co_await engine::WaitWhile{shorter};
    co_await Instant();
    trace->push_back("heavy " + word);
  }
  Routine Instant() {
    trace->push_back("instant");
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
  }
  // Each kind of wait in turn, a timed one between each, noting the frame
  // every wait ends in.
  Routine MixedWaits(bool* flag) {
    co_await engine::WaitForSeconds{0.5f};
    Note("seconds");
    co_await engine::WaitUntil{[flag] { return *flag; }};
    Note("until");
    co_await Seconds(0.25f);
    Note("child");
    co_await engine::WaitForSecondsRealtime{0.25f};
    Note("real");
    co_await engine::NextFrame{};
    Note("next");
  }
  void Note(const std::string& what) {
    trace->push_back(what + " " + std::to_string(engine::Time::frameCount()));
  }
  Routine Throws() {
    // Waiting first makes the exception come out during a later frame and not inside StartRoutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  test::Harness harness;
  std::vector<std::string> trace;
  Runner* MakeRunner() { return GameObject::Create("R")->AddComponent<Runner>(&trace); }
};

TEST_F(RoutineTest, FirstPartRunsAtOnceThenOncePerFrame) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Frames(3));
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  harness.Step(2);
  EXPECT_EQ(trace.size(), 1u);
  harness.Step();
  EXPECT_EQ(trace.back(), "frame 3");
}

// Both routines wait 0.5 s. At scale zero 60 steps finish only the real-time one, and the scaled
// wait keeps its full length: once the scale is 1 again, 29 steps are too few and 31 are enough.
TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Seconds(0.5f));
  r->StartRoutine(r->RealSeconds(0.5f));
  engine::Time::SetTimeScale(0);
  harness.Step(60);
  EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
  engine::Time::SetTimeScale(1);
  harness.Step(29);
  EXPECT_EQ(trace.size(), 1u);
  harness.Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrameWhateverWaitCameBefore) {
  Runner* r = MakeRunner();
  bool flag = false;
  r->StartRoutine(r->MixedWaits(&flag));
  harness.Step(40);
  EXPECT_EQ(trace, (std::vector<std::string>{"seconds 31"}));
  // Raised after frame 40, the flag is seen in frame 41. The child's 0.25 s then ends in frame 56,
  // the real-time wait in 72 and the single-frame wait in 73, so each wait counts from the end of
  // the one before it.
  flag = true;
  harness.Step();
  harness.Step(40);
  EXPECT_EQ(trace, (std::vector<std::string>{"seconds 31", "until 41", "scaled", "child 56",
                                             "real 72", "next 73"}));
}

TEST_F(RoutineTest, WaitUntilAndWhile) {
  Runner* r = MakeRunner();
  bool flag = false;
  r->StartRoutine(r->Until(&flag));
  harness.Step(5);
  EXPECT_TRUE(trace.empty());
  flag = true;
  harness.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"until"}));
  harness.Step(3);
  flag = false;
  harness.Step();
  EXPECT_EQ(trace.back(), "while");
}

// Starting the parent also runs the child up to its first wait. The child ends in frame 2 and the
// parent goes on in that same frame, not one later.
TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Parent());
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
  harness.Step(2);
  EXPECT_EQ(trace.back(), "parent end 2");
}

TEST_F(RoutineTest, StopsWithOwnerDisabledOrDestroyed) {
  Runner* a = MakeRunner();
  a->StartRoutine(a->Forever());
  harness.Step(2);
  size_t ticks = trace.size();
  a->SetEnabled(false);
  harness.Step(3);
  EXPECT_EQ(trace.size(), ticks);
  // Disabling the owner removes its routine from the scheduler instead of pausing it, so enabling
  // the component again needs a new StartRoutine.
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
  a->SetEnabled(true);
  EXPECT_FALSE(a->StartRoutine(a->Forever()) == engine::RoutineHandle{})
      << "an enabled component can start again";

  Runner* b = MakeRunner();
  b->StartRoutine(b->Forever());
  GameObject::Destroy(b->gameObject());
  harness.Step();
  // The component goes away with its object, so the pointer must not be used from here on.
  b = nullptr;
  harness.Step(3);
  EXPECT_EQ(engine::RoutineScheduler::Count(), 1u);  // only a's second routine
}

TEST_F(RoutineTest, HeavyAwaitersSurviveDoubleDestruction) {
  Runner* r = MakeRunner();
  std::string word(40, 'x');  // long enough to live on the heap
  r->StartRoutine(r->HeavyWaits(word));
  // Each pass adds one entry, which is what lets the two size conditions come true. The waits need
  // 41 and then 80 entries, so 100 passes leave room for the rest of the routine to finish.
  for (int i = 0; i < 100; ++i) {
    trace.push_back("pad");
    harness.Step();
  }
  ASSERT_GE(trace.size(), 2u);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "instant"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "heavy " + word), trace.end());
}

TEST_F(RoutineTest, StopByHandleAndAll) {
  Runner* r = MakeRunner();
  auto first = r->StartRoutine(r->Forever());
  r->StartRoutine(r->Frames(100));
  EXPECT_TRUE(engine::RoutineScheduler::IsRunning(first));
  r->StopRoutine(first);
  // The handle tests false after the stop, so the caller need not reset it.
  EXPECT_FALSE(first);
  EXPECT_EQ(engine::RoutineScheduler::Count(), 1u);
  r->StopAllRoutines();
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);

  GameObject* inactive = GameObject::Create("Off");
  inactive->SetActive(false);
  auto* off = inactive->AddComponent<Runner>(&trace);
  // A routine cannot start on an inactive object, and the returned handle says so by testing
  // false.
  EXPECT_FALSE(off->StartRoutine(off->Forever()));
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Throws());
  // The first step or two resume the routine and it throws, but the exception must not leave Step:
  // it ends up in the log and the routine is dropped.
  harness.Step(2);
  EXPECT_TRUE(harness.LogContains("boom"));
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

}  // namespace
