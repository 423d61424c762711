#pragma once

namespace engine {

// The shape of a tween over its duration. The Penner curves, plus the Flash
// family, which swings back and forth a number of times (see EaseValue).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// The eased fraction at t in [0, 1], with the curve's own default
// parameters. Every curve gives 0 at 0 and 1 at 1 with its defaults.
float EaseValue(Ease ease, float t);

// The eased fraction with explicit parameters:
// - Back: overshootOrAmplitude is the overshoot (default 1.70158).
// - Elastic: the amplitude (default 1, values below 1 count as 1) and the
//   period (default 0.3, 0.45 for InOut; 0 means the default).
// - Flash: overshootOrAmplitude is the number of swings, rounded, at least 1
//   (default 1). An odd count ends at 1, an even count back at 0. The period,
//   from -1 to 1, weights the swings: 0 keeps them all full, towards 1 they
//   weaken as time goes on (the turning points close in on the final value),
//   towards -1 they start weak and grow.
// Other curves ignore both parameters.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

// The parameters EaseValue(ease, t) uses.
float DefaultEaseOvershoot(Ease ease);
float DefaultEasePeriod(Ease ease);

}  // namespace engine
