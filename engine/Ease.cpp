/*
 * Turns a tween's progress into an eased fraction. The short EaseValue looks up the curve's
 * default parameters and calls the long one, which hands the flash curves to Flash and works out
 * the others in a single switch, with the longer formulas in helpers. Nothing here keeps state, so
 * a result depends on its arguments alone. Back and Elastic can leave the range 0 to 1 on the way.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return -t * (t - 2);
}
float InOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}

// Four parabolas that each peak at 1. 7.5625 is 2.75 squared, so the first reaches 1 at t =
// 1/2.75. The second is centred on 1.5/2.75 with half width 0.5/2.75: it rises 0.25 above its lift
// of 0.75, so it meets its neighbours at 1.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}

// Penner's elastic: a decaying sine whose phase is set so the curve meets
// its endpoint.
float ElasticShift(float amplitude, float period) {
  // The shift s solves amplitude * sin(2 * pi * s / period) = 1. The first branch also keeps asin
  // from getting an argument above 1, which would give NaN.
  return amplitude <= 1 ? period / 4 : period / (2 * kPi) * std::asin(1 / amplitude);
}
float InElastic(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.f);
  float s = ElasticShift(amplitude, period);
  t -= 1;
  return -(amplitude * std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}
float OutElastic(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.f);
  float s = ElasticShift(amplitude, period);
  return amplitude * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float InOutElastic(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.f);
  float s = ElasticShift(amplitude, period);
  // Now t runs from -1 to 1. At 0 the wave is -1/amplitude, so both halves give 0.5 and join
  // without a jump.
  t = t * 2 - 1;
  float wave = std::sin((t - s) * 2 * kPi / period);
  if (t < 0) return -0.5f * amplitude * std::pow(2.f, 10 * t) * wave;
  return 0.5f * amplitude * std::pow(2.f, -10 * t) * wave + 1;
}

float FlashShape(Ease ease, float u) {
  switch (ease) {
    case Ease::InFlash:
      return InQuad(u);
    case Ease::OutFlash:
      return OutQuad(u);
    case Ease::InOutFlash:
      return InOutQuad(u);
    default:
      return u;
  }
}

// Turning point k of a flash of n swings: 0 at the start, the final value at
// the end, 1 and 0 in turn between them, pulled towards the final value by
// the period's weighting.
float FlashPoint(int k, int n, float period) {
  float finalValue = (n % 2 == 1) ? 1.f : 0.f;
  if (k == 0) return 0;
  if (k == n) return finalValue;
  float full = (k % 2 == 1) ? 1.f : 0.f;
  // With n = 4 and period 0.5, peaks 1 and 3 are pulled by 0.125 and 0.375 towards 0, giving 0.875
  // and 0.625. With -0.5 the two values change places.
  float pull = period >= 0 ? period * k / n : -period * (1 - static_cast<float>(k) / n);
  return full + (finalValue - full) * pull;
}

// Swing k rises on odd k and falls on even k; a falling swing is the rising
// curve played backwards, so every swing keeps the curve's character at the
// low end.
float Flash(Ease ease, float t, float count, float period) {
  int n = std::max(1, static_cast<int>(std::lround(count)));
  period = std::clamp(period, -1.f, 1.f);
  // For t = 0.3 and n = 4, t * n is 1.2, so this is swing 2 with u = 0.2. At t = 0 ceil gives 0,
  // which the clamp raises to swing 1.
  int k = std::clamp(static_cast<int>(std::ceil(t * n)), 1, n);
  float u = std::clamp(t * n - (k - 1), 0.f, 1.f);
  float from = FlashPoint(k - 1, n, period);
  float to = FlashPoint(k, n, period);
  if (k % 2 == 1) return u >= 1 ? to : from + (to - from) * FlashShape(ease, u);
  return to + (from - to) * FlashShape(ease, 1 - u);
}

bool IsFlash(Ease ease) {
  return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash ||
         ease == Ease::InOutFlash;
}

}  // namespace

float DefaultEaseOvershoot(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return kBackOvershoot;
    default:
      return 1;
  }
}

float DefaultEasePeriod(Ease ease) {
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
      return 0.3f;
    case Ease::InOutElastic:
      return 0.45f;
    default:
      return 0;
  }
}

float EaseValue(Ease ease, float t) {
  return EaseValue(ease, t, DefaultEaseOvershoot(ease), DefaultEasePeriod(ease));
}

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Must come before the end checks below: a flash with an even count ends at 0, not 1, and its
  // period of 0 means no weighting.
  if (IsFlash(ease)) return Flash(ease, std::clamp(t, 0.f, 1.f), overshootOrAmplitude, period);
  // The ends are returned exactly because some formulas miss them: OutExpo at 1 would give 1 -
  // 2^-10, about 0.999.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The elastic helpers divide by the period, so 0 must be replaced before they run.
  if (period == 0) period = DefaultEasePeriod(ease);
  float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return OutQuad(t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InExpo:
      return std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.f, 20 * t - 10);
      return 1 - 0.5f * std::pow(2.f, -20 * t + 10);
    case Ease::InBack:
      // Dips below 0 first: at t = 0.5 with the default overshoot it gives about -0.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged to make up for it: 1.70158
      // becomes about 2.595, and the dip stays near 0.1.
      s *= 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * InBounce(t * 2) : 0.5f * OutBounce(t * 2 - 1) + 0.5f;
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return InOutElastic(t, s, period);
    default:
      return t;
  }
}

}  // namespace engine
