/*
 * Drives tweens frame by frame through a Harness and checks values, callbacks and lifetimes at
 * exact frames. A tween is made through Tweens, advances as the harness steps, and is watched
 * through a TweenHandle, which turns false once the tween has ended. A default step is a sixtieth
 * of a second, so 0.5 s is 30 frames and many expected numbers are fractions of a frame count.
 * Holder supplies a value whose owner can be destroyed, and FloatTween wraps it with linear easing
 * and a write counter, so part-way values are simple proportions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/TweenHandle.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "support/Harness.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

// Tolerance for values read part-way through a tween. End values are mostly compared with
// EXPECT_EQ instead, because the last frame must land on the end exactly, not on a rounded sum of
// steps.
constexpr float kNear = 1e-4f;

// A value that tweens can play, owned by a component so its life can end.
class Holder : public engine::Component {
 public:
  float value = 0;
  int writes = 0;
  // Lets a test run code from inside a frame's update rather than between two steps. An empty
  // function is skipped.
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class TweenTest : public ::testing::Test {
 protected:
  test::Harness harness;
  // A float tween over `holder` that counts its writes.
  engine::Tween* FloatTween(Holder* holder, float end, float duration) {
    // Both lambdas keep a raw pointer to the holder, which the tween cannot see into. SetTarget is
    // what ties the tween to the holder's life and makes it findable by target.
    return Tweens::To([holder] { return holder->value; },
                      [holder](float v) {
                        holder->value = v;
                        ++holder->writes;
                      },
                      end, duration)
        ->SetTarget(holder)
        ->SetEase(Ease::Linear);
  }
  Holder* NewHolder(const std::string& name = "Holder") {
    return GameObject::Create(name)->AddComponent<Holder>();
  }
};

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTest, CompletesOnItsLastFrameAndCallsOnCompleteOnce) {
  GameObject* a = GameObject::Create("A");
  int completed = 0;
  int64_t completedFrame = -1;
  engine::TweenHandle move =
      Tweens::DOLocalMove(a->transform(), {3, 6, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
        ++completed;
        completedFrame = engine::Time::frameCount();
      });
  // 15 of the 30 frames, so a linear move is exactly half way.
  harness.Step(15);
  ExpectVec(a->transform().localPosition(), {1.5f, 3, 0});
  // One frame short of the end: the completion must not come early, and the next single step must
  // bring it.
  harness.Step(14);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(move.IsPlaying());
  harness.Step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(completedFrame, 30);
  EXPECT_EQ(a->transform().localPosition(), Vec3(3, 6, 0));
  // The handle empties itself when the tween completes, with no call from the holder of the
  // handle.
  EXPECT_FALSE(move);
  harness.Step(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  move.Kill(true);  // an empty handle is safe to use
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNextFrame) {
  Holder* holder = NewHolder();
  engine::TweenHandle tween;
  // Made inside Update on frame 1 and ten steps long. It writes nothing in that frame, so its
  // first write falls on frame 2 and its last on frame 11.
  holder->onUpdate = [&] {
    if (engine::Time::frameCount() == 1) tween = FloatTween(holder, 10, 10 * test::Harness::kStep);
  };
  harness.Step();
  ASSERT_TRUE(tween);
  EXPECT_EQ(holder->writes, 0);
  harness.Step(9);
  EXPECT_TRUE(tween);
  // Nine of ten steps have been played. Had the tween also moved in the frame that made it, it
  // would be finished here.
  EXPECT_NEAR(holder->value, 9, kNear);
  harness.Step();
  EXPECT_FALSE(tween);
  EXPECT_EQ(holder->value, 10);
}

TEST_F(TweenTest, KillStopsWithoutFurtherCallbacks) {
  Holder* holder = NewHolder();
  int updates = 0, completes = 0, kills = 0;
  engine::TweenHandle tween = FloatTween(holder, 1, 1)
                                  ->OnUpdate([&] { ++updates; })
                                  ->OnComplete([&] { ++completes; })
                                  ->OnKill([&] { ++kills; });
  harness.Step(10);
  // Taken before the kill, to show later that the value stays where the tween left it instead of
  // jumping to either end.
  float reached = holder->value;
  tween.Kill();
  EXPECT_FALSE(tween);
  EXPECT_EQ(kills, 1);
  harness.Step(120);
  // One update for each of the ten frames played before the kill, and none in the 120 frames after
  // it.
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(holder->value, reached);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Holder* holder = NewHolder();
  int completes = 0, kills = 0;
  engine::TweenHandle tween =
      FloatTween(holder, 4, 1)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
  harness.Step(3);
  // Passing true finishes the tween first, so OnComplete runs as well as OnKill. After three of 60
  // frames the value goes straight to 4.
  tween.Kill(true);
  EXPECT_EQ(holder->value, 4);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  harness.Step(60);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  int callbacks = 0;
  Tweens::DOLocalMove(a->transform(), {1, 0, 0}, 1)->OnComplete([&] { ++callbacks; });
  Tweens::DOScale(a->transform(), 2, 1)->OnComplete([&] { ++callbacks; });
  engine::TweenHandle other = Tweens::DOLocalMove(b->transform(), {1, 0, 0}, 1);
  harness.Step(6);
  Vec3 stoppedAt = a->transform().localPosition();
  // The tweens were made from a's transform, yet killing by the GameObject finds both. The return
  // value is the number killed, and b's tween is not among them.
  EXPECT_EQ(engine::TweenManager::Kill(a), 2);
  harness.Step(60);
  EXPECT_EQ(a->transform().localPosition(), stoppedAt);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(b->transform().localPosition(), Vec3(1, 0, 0));
  // The other tween ran undisturbed for 66 frames, past its 60, and so ended by itself.
  EXPECT_FALSE(other);
}

TEST_F(TweenTest, KillByTargetWithCompleteRunsOnComplete) {
  GameObject* a = GameObject::Create("A");
  int completes = 0;
  Tweens::DOLocalMove(a->transform(), {1, 2, 0}, 1)->OnComplete([&] { ++completes; });
  harness.Step(2);
  EXPECT_EQ(engine::TweenManager::Kill(a, true), 1);
  EXPECT_EQ(a->transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(completes, 1);
  // Nothing on this target is left, so a second kill finds zero tweens and does not run the
  // completion again.
  EXPECT_EQ(engine::TweenManager::Kill(a, true), 0);
}

TEST_F(TweenTest, KillByTargetStopsNestedTweens) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto* sequence = Tweens::Sequence();
  sequence->Append(Tweens::DOLocalMove(a->transform(), {1, 0, 0}, 0.5f))
      ->Join(Tweens::DOLocalMove(b->transform(), {1, 0, 0}, 0.5f));
  engine::TweenHandle handle = sequence;
  harness.Step(6);
  Vec3 stoppedAt = a->transform().localPosition();
  // The count is zero because a's tween is nested in the sequence and not counted by itself. It is
  // stopped all the same, while the sequence goes on and carries b to its end.
  EXPECT_EQ(engine::TweenManager::Kill(a), 0);
  harness.Step(60);
  EXPECT_EQ(a->transform().localPosition(), stoppedAt);
  EXPECT_EQ(b->transform().localPosition(), Vec3(1, 0, 0));
  EXPECT_FALSE(handle);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  Holder* scaled = NewHolder("Scaled");
  Holder* unscaled = NewHolder("Unscaled");
  FloatTween(scaled, 1, 0.5f);
  // SetUpdate(true) makes the tween run on unscaled time, so the engine's time scale of zero does
  // not hold it.
  FloatTween(unscaled, 1, 0.5f)->SetUpdate(true);
  engine::Time::SetTimeScale(0);
  harness.Step(30);
  EXPECT_EQ(scaled->value, 0);
  EXPECT_EQ(unscaled->value, 1);
  engine::Time::SetTimeScale(2);
  // At double speed 15 frames cover the full 0.5 s. The scaled tween starts from zero here because
  // the frozen frames gave it no time.
  harness.Step(15);
  EXPECT_EQ(scaled->value, 1);
}

TEST_F(TweenTest, GlobalTweenTimeScaleSlowsEveryTween) {
  Holder* scaled = NewHolder("Scaled");
  Holder* unscaled = NewHolder("Unscaled");
  engine::TweenHandle a = FloatTween(scaled, 1, 0.5f);
  engine::TweenHandle b = FloatTween(unscaled, 1, 0.5f)->SetUpdate(true);
  // Unlike the engine's time scale, this one also slows tweens set to unscaled time: 30 frames
  // count as 0.25 s, half of each tween.
  engine::TweenManager::timeScale = 0.5f;
  harness.Step(30);
  EXPECT_NEAR(scaled->value, 0.5f, kNear);
  EXPECT_NEAR(unscaled->value, 0.5f, kNear);
  harness.Step(30);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // The scale is static and would carry over into whatever runs next, so a loop reset has to put
  // it back to 1.
  engine::Loop::Reset();
  EXPECT_EQ(engine::TweenManager::timeScale, 1);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    LoopType type;
    int loops;
    float end;      // value at the end, tweening 2 -> 5
    float halfway;  // value one and a half loops in
  };
  const Case cases[] = {
      {LoopType::Restart, 2, 5, 3.5f},
      {LoopType::Yoyo, 2, 2, 3.5f},
      {LoopType::Yoyo, 3, 5, 3.5f},
      {LoopType::Incremental, 3, 11, 6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " x" << c.loops);
    Holder* holder = NewHolder();
    holder->value = 2;
    int completes = 0;
    FloatTween(holder, 5, 0.5f)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completes; });
    // One loop is 30 frames, so 45 frames are one and a half loops.
    harness.Step(45);
    EXPECT_NEAR(holder->value, c.halfway, kNear);
    // The frames left until the last loop ends: 15 for two loops, 45 for three.
    harness.Step(30 * c.loops - 45);
    EXPECT_NEAR(holder->value, c.end, kNear);
    EXPECT_EQ(completes, 1);
    // Runs on past the end to show that completion is reported once for the whole tween, not once
    // per loop or again later.
    harness.Step(30);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, InfiniteLoopsKeepGoingAndCompleteLeavesThem) {
  Holder* holder = NewHolder();
  engine::TweenHandle tween = FloatTween(holder, 1, 0.25f)->SetLoops(-1, LoopType::Yoyo);
  harness.Step(600);
  EXPECT_TRUE(tween);
  // An endless tween has no end to jump to, so Complete leaves it playing. Kill(true) must still
  // stop it.
  tween.Complete();
  EXPECT_TRUE(tween);
  tween.Kill(true);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, SequencePlaysInOrderOverItsTotalDuration) {
  GameObject* a = GameObject::Create("A");
  std::vector<std::string> events;
  auto mark = [&](const std::string& what) {
    // The label is copied into the callback, but the event list is held by reference and has to
    // outlive the sequence.
    return [&events, what] {
      events.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    };
  };
  engine::Transform& t = a->transform();
  auto* sequence = Tweens::Sequence();
  // Append places a step at the current end, Join starts it together with the last appended one,
  // and Insert uses an absolute time. The moves run over 0 to 0.5 s and 0.5 to 0.75 s, the scale
  // runs beside the second move, the rotation from 0.25 to 0.5 s, and the interval pushes the
  // callback to 1.0 s.
  sequence
      ->Append(
          Tweens::DOLocalMove(t, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete(mark("first")))
      ->Append(Tweens::DOLocalMove(t, {3, 0, 0}, 0.25f)
                   ->SetEase(Ease::Linear)
                   ->OnComplete(mark("second")))
      ->Join(Tweens::DOScale(t, 2, 0.25f)->OnComplete(mark("joined")))
      ->Insert(0.25f, Tweens::DOLocalRotate(t, 90, 0.25f)->OnComplete(mark("inserted")))
      ->AppendInterval(0.25f)
      ->AppendCallback(mark("callback"))
      ->OnComplete(mark("sequence"));
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
  harness.Step(38);  // 0.25 s into the second move, which starts where the first ended
  // The second move starts at frame 30 and lasts 15 frames, so frame 38 is 8/15 of the way from x
  // = 1 to x = 3.
  EXPECT_NEAR(t.localPosition().x, 1 + 2 * (8.f / 15), kNear);
  harness.Step(60);
  // Steps ending in the same frame report in the order they were added, and the sequence's own
  // completion comes after its last callback.
  EXPECT_EQ(events, (std::vector<std::string>{"first@30", "inserted@30", "second@45", "joined@45",
                                              "callback@60", "sequence@60"}));
  EXPECT_EQ(t.localPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(t.localRotation(), 90);
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
  struct Case {
    LoopType type;
    float nextLoop;  // x 8 frames into the second loop
    float end;
  };
  // Restart is this far from x = 0 at that moment; Yoyo is the same distance back from x = 4.
  const float step = 2 * (8.f / 15);  // 8 of the 15 frames of a quarter second, times 2 units
  const Case cases[] = {{LoopType::Restart, step, 4}, {LoopType::Yoyo, 4 - step, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameObject* a = GameObject::Create("A");
    engine::Transform& t = a->transform();
    int calls = 0;
    auto* sequence = Tweens::Sequence();
    sequence->Append(Tweens::DOLocalMove(t, {2, 0, 0}, 0.25f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { ++calls; })
        ->Append(Tweens::DOLocalMove(t, {4, 0, 0}, 0.25f)->SetEase(Ease::Linear))
        ->SetLoops(2, c.type);
    harness.Step(29);
    // Frame 29 is the 14th of the second move's 15 frames, one frame short of x = 4.
    EXPECT_NEAR(t.localPosition().x, 4 - 2.f / 15, kNear);
    EXPECT_EQ(calls, 1);
    // One frame finishes the first loop and eight go into the second, so a single run crosses the
    // loop boundary.
    harness.Step(9);
    EXPECT_NEAR(t.localPosition().x, c.nextLoop, kNear);
    harness.Step(22);
    EXPECT_EQ(t.localPosition().x, c.end);
    EXPECT_EQ(calls, 2);  // crossed once per loop, either way
  }
}

TEST_F(TweenTest, AppendingAPlayingTweenIsRefused) {
  Holder* holder = NewHolder();
  engine::Tween* playing = FloatTween(holder, 1, 1);
  harness.Step();
  auto* sequence = Tweens::Sequence();
  sequence->Append(playing);
  // The refused tween adds no length to the sequence and keeps playing by itself to its end.
  EXPECT_EQ(sequence->Duration(), 0);
  EXPECT_TRUE(harness.LogContains("already playing"));
  harness.Step(60);
  EXPECT_EQ(holder->value, 1);
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
  // Counts through the enum by value, so it relies on the eases being numbered without gaps from
  // zero up to InOutFlash. An ease placed after that one would not be checked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    EXPECT_NEAR(engine::EaseValue(ease, 0), 0, 1e-6);
    EXPECT_NEAR(engine::EaseValue(ease, 1), 1, 1e-6);
  }
}

TEST_F(TweenTest, EasesFollowThePennerCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Many values can be checked by symmetry. An Out curve mirrors its In curve: OutBounce gives
  // 0.765625 at half time, so InBounce gives 1 - 0.765625 = 0.234375. An InOut curve at a quarter
  // is half the In curve at a half: InOutBounce gives 0.1171875. Back and Elastic leave the 0 to 1
  // range, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::Flash, 0.5f, 0.5f},
      {Ease::InFlash, 0.5f, 0.25f},        {Ease::OutFlash, 0.5f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5);
  }
}

TEST_F(TweenTest, FlashSwingsTheGivenNumberOfTimes) {
  struct Case {
    float count;
    float period;
    float t;
    float expected;
  };
  // With no period each swing goes fully between 0 and 1, so an even count ends at 0 and an odd
  // one at 1. With a count of 4, t = 0.25 and 0.75 are the first and second peaks: period 1 lowers
  // them to 0.75 and 0.25, and period -1 raises them from 0.25 to 0.75.
  const Case cases[] = {
      {2, 0, 0.25f, 0.5f},   {2, 0, 0.5f, 1},       {2, 0, 0.75f, 0.5f},  {2, 0, 1, 0},
      {3, 0, 1, 1},          {3, 0, 2 / 3.f, 0},    {4, 1, 0.25f, 0.75f}, {4, 1, 0.75f, 0.25f},
      {4, -1, 0.25f, 0.25f}, {4, -1, 0.75f, 0.75f}, {4, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " " << c.period << " at " << c.t);
    EXPECT_NEAR(engine::EaseValue(Ease::Flash, c.t, c.count, c.period), c.expected, 1e-5);
  }
  // A falling swing of InFlash is the rising one played backwards.
  EXPECT_NEAR(engine::EaseValue(Ease::InFlash, 0.75f, 2, 0), 0.25f, 1e-5);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensUntouched) {
  Holder* holder = NewHolder();
  int writes = 0, callbacks = 0;
  engine::TweenHandle tween = Tweens::To([holder] { return holder->value; },
                                         [holder, &writes](float v) {
                                           holder->value = v;
                                           ++writes;
                                         },
                                         1, 1)
                                  ->SetTarget(holder)
                                  ->OnUpdate([&] { ++callbacks; })
                                  ->OnComplete([&] { ++callbacks; })
                                  ->OnKill([&] { ++callbacks; });
  GameObject* other = GameObject::Create("Other");
  engine::TweenHandle move = Tweens::DOLocalMove(other->transform(), {1, 0, 0}, 1);
  harness.Step(5);
  GameObject::Destroy(holder->gameObject());
  GameObject::Destroy(other);
  // Destruction lands at the end of the frame; the tweens still play that frame.
  harness.Step();
  // Five frames before the Destroy calls and the one in which they take effect.
  EXPECT_EQ(writes, 6);
  harness.Step(120);  // a write now would land on freed memory
  EXPECT_FALSE(tween);
  EXPECT_FALSE(move);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_EQ(writes, 6);
  EXPECT_EQ(callbacks, 6);  // the updates only: no completion, no kill callback
}

TEST_F(TweenTest, SequenceSkipsADestroyedNestedTarget) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto* sequence = Tweens::Sequence();
  sequence->Append(Tweens::DOLocalMove(a->transform(), {1, 0, 0}, 0.5f))
      ->Append(Tweens::DOLocalMove(b->transform(), {1, 0, 0}, 0.5f));
  harness.Step(3);
  GameObject::Destroy(a);
  // The sequence lasts 60 frames and b's move fills the last 30. Losing a in the first half must
  // neither stop the sequence nor shift the later step.
  harness.Step(60);
  EXPECT_EQ(b->transform().localPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, ShakesAndPunchesReturnToTheStart) {
  GameObject* a = GameObject::Create("A");
  engine::Transform& t = a->transform();
  t.SetLocalPosition({1, 2, 0});
  t.SetLocalScale({1, 1, 1});
  t.SetLocalRotation(30);
  Tweens::DOShakePosition(t, 0.5f, {0.5f, 0.5f, 0});
  Tweens::DOPunchScale(t, {0.3f, 0.3f, 0}, 0.5f);
  Tweens::DOShakeRotation(t, 0.5f, 20);
  float farthest = 0;
  bool moved = false, rotated = false;
  // Samples the 29 frames before the last, since the 30th puts everything back and would show no
  // movement.
  for (int i = 0; i < 29; ++i) {
    harness.Step();
    Vec3 offset = t.localPosition() - Vec3(1, 2, 0);
    farthest = std::max(farthest, offset.Length());
    moved = moved || offset.Length() > 0.05f;
    rotated = rotated || std::abs(t.localRotation() - 30) > 1;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(rotated);
  // The limit is on the length of the offset, not on each axis. Two axes at a full 0.5 would be
  // about 0.707 away and fail.
  EXPECT_LE(farthest, 0.5f + kNear);
  harness.Step();
  // Exact equality: the last frame must restore the start values themselves, or repeated shakes
  // would let an object drift.
  EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(t.localRotation(), 30);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, PunchGoesOutByThePunchFirst) {
  GameObject* a = GameObject::Create("A");
  Tweens::DOPunchPosition(a->transform(), {2, 0, 0}, 1, 10);  // one offset every 0.1 s
  // Six frames are 0.1 s, the moment the first offset is reached at its full size.
  harness.Step(6);
  EXPECT_NEAR(a->transform().localPosition().x, 2, kNear);
  harness.Step(6);
  EXPECT_LT(a->transform().localPosition().x, 0);  // swung past the start
}

TEST_F(TweenTest, PathPassesThroughEveryPoint) {
  GameObject* a = GameObject::Create("A");
  std::vector<Vec3> points{{2, 0, 0}, {2, 2, 0}, {0, 3, 0}, {-1, 1, 0}};
  Tweens::DOPath(a->transform(), points, 1)->SetEase(Ease::Linear);
  std::vector<float> closest(points.size(), 1e9f);
  // The steps are fine because only sampled positions are compared. The straight lines between the
  // points add up to about 8.5 units, or 0.14 a frame at the default step, which could jump past a
  // point by more than the 0.01 allowed. Here a step is roughly 0.004.
  constexpr double kFine = 1.0 / 2000;
  for (int i = 0; i < 2000; ++i) {
    harness.Step(1, kFine);
    for (size_t p = 0; p < points.size(); ++p)
      closest[p] = std::min(closest[p], (a->transform().position() - points[p]).Length());
  }
  for (size_t p = 0; p < points.size(); ++p) EXPECT_LT(closest[p], 0.01f) << p;
  ExpectVec(a->transform().position(), points.back(), 1e-5f);
}

TEST_F(TweenTest, DelayWaitsAndStartsFromTheValueThen) {
  Holder* holder = NewHolder();
  engine::TweenHandle tween = FloatTween(holder, 10, 0.25f)->SetDelay(0.25f);
  harness.Step(10);
  EXPECT_EQ(holder->writes, 0);
  // Changed during the 15 frame delay. The start value is read when the delay ends, so the tween
  // runs from 5 to 10 and not from 0.
  holder->value = 5;
  harness.Step(5 + 8);  // 8 frames into the 15 of the tween itself
  EXPECT_NEAR(holder->value, 5 + 5 * (8.f / 15), kNear);
  harness.Step(7);
  EXPECT_FALSE(tween);
  EXPECT_EQ(holder->value, 10);
}

TEST_F(TweenTest, FromAndRelativeEnds) {
  GameObject* a = GameObject::Create("A");
  a->transform().SetLocalPosition({1, 1, 0});
  Tweens::DOLocalMove(a->transform(), {5, 1, 0}, 0.5f)->From();
  // From() swaps the ends and applies at once, before a frame has run: the object jumps to the
  // given value and then travels back to where it was.
  EXPECT_EQ(a->transform().localPosition(), Vec3(5, 1, 0));
  harness.Step(30);
  EXPECT_EQ(a->transform().localPosition(), Vec3(1, 1, 0));

  // A relative end is added to the start: (1, 1) + (2, 0) = (3, 1).
  Tweens::DOLocalMove(a->transform(), {2, 0, 0}, 0.5f)->SetRelative();
  harness.Step(30);
  EXPECT_EQ(a->transform().localPosition(), Vec3(3, 1, 0));

  // From(true) takes the given value as an offset from the current place, so the move starts at
  // (3, 1) + (-3, 0) = (0, 1) and returns to (3, 1).
  Tweens::DOLocalMove(a->transform(), {-3, 0, 0}, 0.5f)->From(true);
  EXPECT_EQ(a->transform().localPosition(), Vec3(0, 1, 0));
  harness.Step(30);
  EXPECT_EQ(a->transform().localPosition(), Vec3(3, 1, 0));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Holder* holder = NewHolder();
  engine::TweenHandle tween = FloatTween(holder, 1, 0.5f);
  harness.Step(15);
  tween.Pause();
  // A paused tween is still active but not playing, so its handle stays valid and can resume it.
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  harness.Step(60);
  EXPECT_NEAR(holder->value, 0.5f, kNear);
  tween.Play();
  harness.Step(15);
  EXPECT_EQ(holder->value, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
  Holder* holder = NewHolder();
  int completes = 0;
  engine::TweenHandle tween =
      FloatTween(holder, 3, 1)->SetLoops(3, LoopType::Yoyo)->OnComplete([&] { ++completes; });
  tween.Complete();  // before it has even started
  // An odd number of Yoyo loops ends at the far value, 3. With an even number the end would be the
  // start value.
  EXPECT_EQ(holder->value, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ValueTweensOfEveryKind) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* child = GameObject::Create("Child", parent);
  GameObject* ui = GameObject::Create("Ui");
  // The tweens on these locals have no target to tie them to a life, so they must finish before
  // the test returns. The 30 frames stepped below do that.
  engine::Color color{1, 0, 0, 1};
  engine::Color faded{1, 1, 1, 1};
  float fill = 0;
  float virtualValue = -1;
  Tweens::DOMove(child->transform(), {12, 3, 0}, 0.5f);
  Tweens::DORotate(child->transform(), 45, 0.5f);
  Tweens::DOAnchorPos(ui->transform(), {100, -50}, 0.5f);
  Tweens::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color{0, 0, 1, 1},
             0.5f);
  Tweens::ToAlpha([&] { return faded; }, [&](engine::Color c) { faded = c; }, 0, 0.5f);
  Tweens::To([&] { return fill; }, [&](float f) { fill = f; }, 0.75f, 0.5f);
  Tweens::Float(2, 4, 0.5f, [&](float v) { virtualValue = v; });
  harness.Step(15);
  EXPECT_NEAR(virtualValue, 3.5f, kNear);  // OutQuad by default: 3/4 of the way at half time
  faded.r = 0;                             // something else changes the colour meanwhile
  harness.Step(15);
  // The child's parent stands at x = 10, so this shows that DOMove aims at a world position and
  // not a local one.
  ExpectVec(child->transform().position(), {12, 3, 0});
  EXPECT_NEAR(child->transform().rotation(), 45, kNear);
  EXPECT_EQ(ui->transform().anchoredPosition(), engine::Vec2(100, -50));
  EXPECT_EQ(color, (engine::Color{0, 0, 1, 1}));
  // ToAlpha reads the colour again on each write and replaces only the alpha, so the red set to
  // zero half way survives.
  EXPECT_EQ(faded, (engine::Color{0, 1, 1, 0}));
  EXPECT_EQ(fill, 0.75f);
  EXPECT_EQ(virtualValue, 4);
}

}  // namespace
