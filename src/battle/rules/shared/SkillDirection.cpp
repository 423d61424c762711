/*
 * Maps an effect kind's number to a fixed place on the field, using its hundreds as colour and its
 * last two digits as the skill's number. Only the rain, number 11, draws its place at random.
 */
#include "battle/rules/shared/SkillDirection.h"

int SkillDirection::SkillNumber(E_Effect type) {
  const int kind = static_cast<int>(type);
  // Kinds 31xx, 32xx and 33xx give colours 1 to 3, so 3204 is colour 2, number 4.
  const int colour = kind / 100 - 30;
  if (kind < 3101 || colour < 1 || colour > 3) return 0;
  return kind % 100;
}

SkillDirection::Position SkillDirection::GetSpawnPos(E_Effect type, std::mt19937& cosmetic,
                                                     bool isRaid) {
  const int kind = static_cast<int>(type);
  // These three lie outside the colours, so SkillNumber would give 0 and the switch the origin.
  if (kind == 3601) return {5.7f, 0.22f};
  if (kind == 3602) return {6.7f, -1.57f};
  if (kind == 3603) return {6.9f, -1.9f};
  const bool blue = kind / 100 == 32;
  const bool green = kind / 100 == 33;
  switch (SkillNumber(type)) {
    case 2:
      return {3.53f, 0.75f};
    case 5:
      return {4, -1};
    case 6:
      return {2.62f, 0.19f};
    case 7:
      return {1.82f, -1.38f};
    case 8:
      return blue ? Position{0.4f, -1.6f} : Position{0.51f, -1.82f};
    case 9:
      return {2.73f, -1.8f};
    case 10:
      if (blue) return {0, 0};
      return green ? Position{3.08f, -1.93f} : Position{-0.58f, -1.81f};
    case 11: {
      std::uniform_real_distribution<float> x(1.5f, 11.0f);
      std::uniform_real_distribution<float> y(-1.0f, 2.0f);
      // x is drawn before y; swapping the draws would change the places a given seed produces.
      const float px = x(cosmetic);
      return {px, y(cosmetic)};
    }
    case 12:
      return {3.92f, isRaid ? -1.94f : -1.55f};
    case 13:
      return {3, -3.76f};
    default:
      return {0, 0};
  }
}

bool SkillDirection::HasExtraDirection(E_Effect type) {
  const int number = SkillNumber(type);
  return number == 1 || number == 4 || number == 11;
}
