#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
class Sprite;
}

// Texts the card screens share: local texts by id, toasts, the six-digit
// hex of a grade or attribute colour for markup, and the tap sound.
class UserInfo;

class CardScreenText {
 public:
  // The loaded record; null while none is.
  static UserInfo* Record();
  static std::string Get(int textIdx);
  static std::string Get(int textIdx, const std::vector<std::string>& values);
  static void Toast(int textIdx);
  static std::string Hex6(engine::Color color);
  static std::string GradeHex(int grade);
  static std::string AttributeHex(int attribute, bool isOff);
  static std::string GradeName(int grade);
  static void Tap();
  // A skill's icon; the burst icon while no picture of that name exists.
  static std::shared_ptr<const engine::Sprite> SkillIcon(const std::string& name);
};
