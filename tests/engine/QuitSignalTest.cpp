// A quit signal ends both frame loops before their next frame.

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/QuitSignal.h"
#include "engine/Time.h"
#include "support/Harness.h"

namespace {

TEST(QuitSignalTest, BothFrameLoopsStopOnceASignalArrived) {
  test::Harness harness;
  engine::Loop::RunFrames(3);
  ASSERT_EQ(engine::Time::frameCount(), 3);
  engine::QuitSignal::Raise();
  engine::Loop::RunFrames(100);
  int asked = 0;
  // The signal is still raised after RunFrames returned, and even one call of this condition would
  // leave asked at 1.
  engine::Loop::RunRealtime([&] { return ++asked < 100; });
  // Without this the last RunFrames would stop too and the count would not reach 3 + 2 = 5.
  engine::QuitSignal::Clear();
  EXPECT_EQ(engine::Time::frameCount(), 3);
  EXPECT_EQ(asked, 0);
  engine::Loop::RunFrames(2);
  EXPECT_EQ(engine::Time::frameCount(), 5);
}

}  // namespace
