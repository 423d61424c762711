#pragma once

#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Image;
}

// The black cover over the battlefield with which the stage darkens between phases: it fades
// in, stays black, and fades out again. Darkenings started together share the cover; the
// darkest of them shows. Inactive while none runs.
class UI_BlackCover : public engine::Component {
 public:
  engine::Image* imgCover = nullptr;

  void Build(ScreenBuilder& ui);
  // Starts a darkening at the battle's time now: fadeIn seconds to black, hold black, fadeOut
  // seconds back to clear.
  void Dissolve(float now, float fadeIn, float hold, float fadeOut);
  // The cover's opacity at the battle's time now; ended darkenings are dropped.
  void Step(float now);
  float alpha() const { return alpha_; }

 private:
  struct Darkening {
    float start = 0, fadeIn = 0, hold = 0, fadeOut = 0;
  };
  static float AlphaOf(const Darkening& d, float now);

  std::vector<Darkening> running_;
  float alpha_ = 0;
};
