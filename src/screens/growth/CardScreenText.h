#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

// Texts the card screens share: local texts by id, toasts, the six-digit
// hex of a grade or attribute colour for markup, and the tap sound.
class CardScreenText {
 public:
  static std::string Get(int textIdx);
  static std::string Get(int textIdx, const std::vector<std::string>& values);
  static void Toast(int textIdx);
  static std::string Hex6(engine::Color color);
  static std::string GradeHex(int grade);
  static std::string AttributeHex(int attribute, bool isOff);
  static std::string GradeName(int grade);
  static void Tap();
};
