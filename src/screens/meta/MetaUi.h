#pragma once

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// What the shop and greeting screens share: their texts from the string
// table and toasts, each a no-op with a logged error where its manager is
// missing. Their life cycle (back key, tap, gate) is the modal-screen base's.
class MetaUi {
 public:
  static std::string Text(int textId);
  static std::string Text(int textId, const std::vector<std::string>& values);
  static std::string ItemName(int itemIdx);
  static void Toast(int textId);
  // An animator on the object answering the screens' cell parameters (the
  // triggers "Show", "reward", "afterreward", "notreward" and the bool
  // "isActive").
  static engine::Animator* AddAnimator(engine::GameObject* object);
  // Puts the title of a window with a currency row at the left of its bar.
  static void TitleLeft(engine::GameObject* screen);
  // A float as plain text: "50", "50.5".
  static std::string FloatText(float value);
  // "#,##0": a comma every three digits.
  static std::string Grouped(long long value);
};
