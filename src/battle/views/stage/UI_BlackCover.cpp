/*
 * Keeps a list of timed darkenings and paints their strongest opacity on one black image. Dissolve
 * adds an entry; Step must then be called with the same clock to advance the fades and switch the
 * object off.
 */
#include "battle/views/stage/UI_BlackCover.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/ScreenBuilder.h"

void UI_BlackCover::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1280, 720).Raycast(false);
  ui.Image("Cover").Fill().Color(engine::Color(0, 0, 0, 0)).Raycast(false)
      .Bind("imgCover", imgCover);
}

void UI_BlackCover::Dissolve(float now, float fadeIn, float hold, float fadeOut) {
  running_.push_back({now, fadeIn, hold, fadeOut});
  gameObject()->SetActive(true);
  Step(now);
}

// With times 0.5, 1 and 0.5, t = 0.25 gives 0.5 and t = 1.75 gives 0.5 again. Zero-length phases
// are skipped before their division.
float UI_BlackCover::AlphaOf(const Darkening& d, float now) {
  const float t = now - d.start;
  if (t < 0) return 0;
  if (t < d.fadeIn) return t / d.fadeIn;
  if (t < d.fadeIn + d.hold) return 1;
  if (t < d.fadeIn + d.hold + d.fadeOut) return 1 - (t - d.fadeIn - d.hold) / d.fadeOut;
  return -1;  // ended
}

void UI_BlackCover::Step(float now) {
  alpha_ = 0;
  // Starting from 0 keeps the -1 of an ended darkening out of the opacity.
  for (const Darkening& d : running_) alpha_ = std::max(alpha_, AlphaOf(d, now));
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [now](const Darkening& d) { return AlphaOf(d, now) < 0; }),
                 running_.end());
  if (imgCover) imgCover->SetColor(engine::Color(0, 0, 0, alpha_));
  if (running_.empty() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}
