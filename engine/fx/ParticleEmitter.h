#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec3.h"
#include "engine/fx/Gradient.h"

namespace engine {

// A value drawn uniformly between min and max for each new particle.
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A number of particles emitted at once, at a time of each emission cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// One live particle, in world space. color is its current colour (start
// colour times colour over life); the renderer draws what it finds here.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 1;
  Color startColor;
  Color color;
  float age = 0;
  float lifetime = 1;
};

// A small particle system. While playing it emits at rateOverTime and in
// bursts over cycles of `duration` seconds (repeated when it loops), from its
// object's position into a cone around the object's up direction. Particles
// move in world space under gravity, take their colour over life, and die
// after their lifetime. Everything runs on scaled time times
// simulationSpeed; draws come from engine::Random, so a seeded run repeats.
class ParticleEmitter : public Cloneable<ParticleEmitter> {
 public:
  ParticleEmitter() = default;
  // A copy has the settings, not the particles.
  ParticleEmitter(const ParticleEmitter& other);

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;  // plays each time the object becomes active
  float simulationSpeed = 1;
  FloatRange startLifetime = 5;
  FloatRange startSpeed = 5;
  FloatRange startSize = 1;
  Color startColor;
  Gradient colorOverLifetime;
  Vec3 gravity;          // acceleration, world units per second squared
  float coneAngle = 25;  // half-angle of the emission cone, degrees
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  // Starts emitting; after a Stop the cycle starts again from 0.
  void Play();
  // Stops emitting; the live particles finish their lives.
  void Stop();
  // Stops emitting and removes every particle.
  void StopAndClear();
  void Clear();

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Playing or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current emission cycle.
  float time() const { return static_cast<float>(cycleTime_); }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(double seconds);
  void Emit(int count);
  void EmitOver(double from, double to, double seconds);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double cycleTime_ = 0;
  double rateCarry_ = 0;     // fraction of a particle owed by the rate
  bool cycleStart_ = false;  // bursts at time 0 are still due
};

}  // namespace engine
