/*
 * Ages, moves and recolours the live particles each frame, then emits the new ones due in the same
 * stretch of time. Update scales the frame time and hands it to Simulate, which calls EmitOver to
 * split the step at cycle ends and Emit to create particles. emitting_ says whether new particles
 * are due, while playing_ also covers the wait for the last ones after a cycle that does not loop.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Shortest emission cycle, so a zero duration cannot stall the loop.
constexpr double kMinCycle = 0.01;

float Pick(const FloatRange& range) {
  // A range of one value uses no random draw, so widening it shifts all later draws of a seeded
  // run.
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Playback state keeps its initial values in the copy. A new setting has to be added to this list,
// or copies silently get its default.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : Cloneable<ParticleEmitter>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      simulationSpeed(other.simulationSpeed),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      colorOverLifetime(other.colorOverLifetime),
      gravity(other.gravity),
      coneAngle(other.coneAngle),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      maxParticles(other.maxParticles) {}

void ParticleEmitter::Play() {
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  cycleStart_ = true;
}

void ParticleEmitter::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleEmitter::StopAndClear() {
  Stop();
  Clear();
}

void ParticleEmitter::Clear() {
  particles_.clear();
}

void ParticleEmitter::OnEnable() {
  if (!playOnAwake) return;
  // Play does nothing while emitting, so the stop is what makes the restart begin at time 0.
  StopAndClear();
  Play();
}

void ParticleEmitter::OnDisable() {
  StopAndClear();
}

void ParticleEmitter::Update() {
  if (!isAlive()) return;
  Simulate(static_cast<double>(Time::deltaTime()) * std::max(0.f, simulationSpeed));
}

void ParticleEmitter::Simulate(double seconds) {
  if (seconds <= 0) return;
  const float dt = static_cast<float>(seconds);
  for (Particle& p : particles_) p.age += dt;
  // Removing the dead first leaves lifetime above age, so the division below never has a zero
  // divisor.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.color = Multiply(p.startColor, colorOverLifetime.Evaluate(p.age / p.lifetime));
  }
  // New particles come after the ageing pass, so they are shown once at their origin with age 0.
  if (emitting_) EmitOver(cycleTime_, cycleTime_ + seconds, seconds);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::EmitOver(double from, double to, double seconds) {
  const double cycle = std::max(kMinCycle, static_cast<double>(duration));
  double start = from;
  double end = to;
  while (true) {
    double segmentEnd = std::min(end, cycle);
    for (const ParticleBurst& burst : bursts) {
      // Burst times exclude the segment's start, because the previous step already included it as
      // its end. Only a fresh cycle includes it, or a burst at 0 would never fire.
      bool after = cycleStart_ ? burst.time >= start : burst.time > start;
      if (after && burst.time <= segmentEnd) Emit(burst.count);
    }
    cycleStart_ = false;
    // The fraction carries over: a rate of 10 over 0.25 s owes 2.5, so 2 are emitted now and 0.5
    // is kept.
    rateCarry_ += std::max(0.f, rateOverTime) * (segmentEnd - start);
    int owed = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= owed;
    Emit(owed);
    if (end < cycle) {
      cycleTime_ = end;
      return;
    }
    if (!loop) {
      cycleTime_ = cycle;
      emitting_ = false;
      return;
    }
    start = 0;
    // The overshoot runs on in the next cycle: with a duration of 5, a step from 4.9 to 5.2 covers
    // 4.9 to 5, then 0 to 0.2. A long step can pass several cycles.
    end -= cycle;
    cycleStart_ = true;
  }
}

void ParticleEmitter::Emit(int count) {
  // Particles above the limit are dropped, not owed for later.
  count = std::min(count, maxParticles - particleCount());
  if (count <= 0) return;
  const Vec3 origin = transform().position();
  // Angles count from the x axis, so 90 is added: an unrotated object emits along +y.
  const float up = transform().rotation() + 90;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    double angle = (up + Random::Range(-coneAngle, coneAngle)) * kPi / 180;
    float speed = Pick(startSpeed);
    p.velocity = Vec3(static_cast<float>(std::cos(angle)) * speed,
                      static_cast<float>(std::sin(angle)) * speed, 0);
    p.size = Pick(startSize);
    p.lifetime = Pick(startLifetime);
    p.startColor = startColor;
    p.color = Multiply(startColor, colorOverLifetime.Evaluate(0));
    particles_.push_back(p);
  }
}

}  // namespace engine
