/*
 * Drives particle emitters with fixed time steps and checks counts, ages, colours and motion.
 * Emitters start playing without a call to Play, and the fixture gives them neutral settings so
 * that a test sees only the effects it switches on. A particle born in a frame has age 0 at the
 * end of it and ages from the next frame on, which is why n frames give the first one an age of n
 * - 1 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "support/Harness.h"

namespace {

using engine::Color;
using engine::ParticleEmitter;

class ParticleTest : public ::testing::Test {
 protected:
  // Seconds per frame for the tests below, unless one passes its own step to the harness.
  static constexpr double kStep = 0.1;

  // An emitter that makes nothing until a test says what.
  ParticleEmitter* MakeEmitter(const char* name = "Effect") {
    auto* emitter = engine::GameObject::Create(name)->AddComponent<ParticleEmitter>();
    emitter->rateOverTime = 0;
    // Longer than any test runs, so counts fall only where a test sets a shorter lifetime.
    emitter->startLifetime = 100;
    emitter->startSpeed = 0;
    return emitter;
  }
  void Step(int frames = 1) { harness.Step(frames, kStep); }

  test::Harness harness;
};

TEST_F(ParticleTest, EmitsAtTheRateAndInBurstsEachCycle) {
  ParticleEmitter* rate = MakeEmitter("Rate");
  rate->rateOverTime = 10;
  harness.Step(20, 0.05);  // 1 s
  EXPECT_EQ(rate->particleCount(), 10);
  harness.Step(20, 0.05);
  EXPECT_EQ(rate->particleCount(), 20);
  rate->StopAndClear();

  ParticleEmitter* burst = MakeEmitter("Burst");
  burst->duration = 1;
  // Each burst is a time within the cycle and a number of particles.
  burst->bursts = {{0, 3}, {0.5f, 2}};
  burst->Play();
  Step();
  EXPECT_EQ(burst->particleCount(), 3);  // the burst at 0 on the first frame
  // Six frames reach 0.6 s, past the burst at 0.5: 3 + 2 = 5.
  Step(5);
  EXPECT_EQ(burst->particleCount(), 5);
  Step(10);
  EXPECT_EQ(burst->particleCount(), 10);  // the second cycle repeats both

  // By 2.6 s a third cycle would bring the total to 15. The cap lets in only 2 of its particles.
  burst->maxParticles = 12;
  Step(10);
  EXPECT_EQ(burst->particleCount(), 12);
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetimeAndAOneOffSystemEnds) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->loop = false;
  emitter->duration = 1;
  emitter->startLifetime = 0.45f;
  emitter->bursts = {{0, 5}};
  emitter->Play();
  Step(5);  // emitted on frame 1, aged 0.4 s
  EXPECT_EQ(emitter->particleCount(), 5);
  // This frame takes the age from 0.4 to 0.5 s, past the lifetime of 0.45.
  Step();
  EXPECT_EQ(emitter->particleCount(), 0);
  EXPECT_TRUE(emitter->isPlaying());  // its one cycle has not ended
  // Ten frames complete the one cycle of 1 s. With no particles left either, the emitter counts as
  // neither playing nor alive.
  Step(4);
  EXPECT_FALSE(emitter->isEmitting());
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_FALSE(emitter->isAlive());

  // Playing again runs the cycle again.
  emitter->Play();
  Step();
  EXPECT_EQ(emitter->particleCount(), 5);
}

TEST_F(ParticleTest, ColourOverLifeBlendsTheGradientKeys) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->startLifetime = 1;
  // The start colour multiplies the gradient, so its alpha of 0.5 halves the alpha of each key.
  emitter->startColor = Color(1, 1, 1, 0.5f);
  emitter->colorOverLifetime.keys = {
      {0, Color(1, 0, 0)}, {0.5f, Color(0, 0, 1)}, {1, Color(0, 0, 1, 0)}};
  emitter->bursts = {{0, 1}};
  struct Case {
    int frames;
    Color expected;
  };
  // Frame counts add up over the cases: after 1, 3, 6 and 8 frames the age is 0, 0.2, 0.5 and 0.7.
  // Age 0.2 lies 0.4 of the way from red to blue, giving 0.6 and 0.4. At 0.7 the gradient's alpha
  // is 0.6, times 0.5 makes 0.3.
  const Case cases[] = {{1, Color(1, 0, 0, 0.5f)},        // just born
                        {2, Color(0.6f, 0, 0.4f, 0.5f)},  // age 0.2
                        {3, Color(0, 0, 1, 0.5f)},        // age 0.5
                        {2, Color(0, 0, 1, 0.3f)}};       // age 0.7
  for (const Case& c : cases) {
    Step(c.frames);
    ASSERT_EQ(emitter->particleCount(), 1);
    const Color got = emitter->particles()[0].color;
    EXPECT_NEAR(got.r, c.expected.r, 1e-4);
    EXPECT_NEAR(got.g, c.expected.g, 1e-4);
    EXPECT_NEAR(got.b, c.expected.b, 1e-4);
    EXPECT_NEAR(got.a, c.expected.a, 1e-4);
  }
}

TEST_F(ParticleTest, SimulationSpeedTwoAgesTwiceAsFast) {
  ParticleEmitter* normal = MakeEmitter("Normal");
  ParticleEmitter* fast = MakeEmitter("Fast");
  for (ParticleEmitter* e : {normal, fast}) {
    e->startLifetime = 0.45f;
    e->startSpeed = 1;
    // Without a cone the particle flies straight up, so its distance can be read from y alone.
    e->coneAngle = 0;
    e->bursts = {{0, 1}};
  }
  fast->simulationSpeed = 2;
  Step(3);
  ASSERT_EQ(normal->particleCount(), 1);
  ASSERT_EQ(fast->particleCount(), 1);
  EXPECT_NEAR(normal->particles()[0].age, 0.2f, 1e-5);
  EXPECT_NEAR(fast->particles()[0].age, 0.4f, 1e-5);
  EXPECT_NEAR(fast->particles()[0].position.y, 2 * normal->particles()[0].position.y, 1e-5);
  // The ages become 0.3 and 0.6, so only the fast particle passes its lifetime of 0.45.
  Step();
  EXPECT_EQ(fast->particleCount(), 0);
  EXPECT_EQ(normal->particleCount(), 1);
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinish) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->rateOverTime = 10;
  emitter->startLifetime = 0.45f;
  // Ten per second at 0.1 s a frame is one particle per frame, leaving ages of 0.2, 0.1 and 0.
  Step(3);
  ASSERT_EQ(emitter->particleCount(), 3);
  emitter->Stop();
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_TRUE(emitter->isAlive());
  // Without new particles the ages grow to 0.5, 0.4 and 0.3, and only the first is past 0.45.
  Step(3);
  EXPECT_EQ(emitter->particleCount(), 2);  // none new, the oldest gone
  Step(2);
  EXPECT_EQ(emitter->particleCount(), 0);
  EXPECT_FALSE(emitter->isAlive());

  emitter->Play();
  Step(2);
  emitter->StopAndClear();
  EXPECT_EQ(emitter->particleCount(), 0);
  EXPECT_FALSE(emitter->isAlive());

  // Deactivating clears; coming back plays afresh.
  Step(2);
  emitter->gameObject()->SetActive(false);
  EXPECT_EQ(emitter->particleCount(), 0);
  emitter->gameObject()->SetActive(true);
  EXPECT_TRUE(emitter->isPlaying());
}

TEST_F(ParticleTest, MotionFollowsTheObjectGravityAndTheSeed) {
  // Runs one complete simulation and returns the particles just after birth and one second later.
  // Seeding comes first because speed, size and direction are drawn at random. The particles are
  // copied out before the emitter is destroyed, and the last Step removes it before another run
  // begins.
  auto run = [&](uint64_t seed) {
    engine::Random::Seed(seed);
    ParticleEmitter* emitter = MakeEmitter();
    emitter->transform().SetPosition({10, 20, 0});
    emitter->startSpeed = {1, 3};
    emitter->startSize = {0.5f, 2};
    emitter->gravity = {0, -10, 0};
    emitter->bursts = {{0, 4}};
    Step();
    std::vector<engine::Particle> born = emitter->particles();
    Step(10);
    std::vector<engine::Particle> later = emitter->particles();
    engine::GameObject::Destroy(emitter->gameObject());
    Step();
    return std::make_pair(born, later);
  };
  auto [born, later] = run(7);
  ASSERT_EQ(born.size(), 4u);
  for (size_t i = 0; i < born.size(); ++i) {
    EXPECT_EQ(born[i].position, engine::Vec3(10, 20, 0));
    EXPECT_GE(born[i].size, 0.5f);
    EXPECT_LE(born[i].size, 2);
    float speed = born[i].velocity.Length();
    EXPECT_GE(speed, 1 - 1e-4);
    EXPECT_LE(speed, 3 + 1e-4);
    EXPECT_GT(born[i].velocity.y, 0);  // into the cone around up
    // One second later gravity has taken 10 units/s off the vertical speed.
    EXPECT_NEAR(later[i].velocity.y, born[i].velocity.y - 10, 1e-3);
    // Even the fastest particle, rising at up to 3 units/s, ends below its start: gravity pulls it
    // down about 5 units in that second.
    EXPECT_LT(later[i].position.y, born[i].position.y);
  }
  // The same seed must repeat the run exactly, so these comparisons allow no tolerance.
  auto [bornAgain, laterAgain] = run(7);
  for (size_t i = 0; i < born.size(); ++i) {
    EXPECT_EQ(bornAgain[i].velocity, born[i].velocity);
    EXPECT_EQ(laterAgain[i].position, later[i].position);
  }
}

}  // namespace
