#pragma once

#include <vector>

#include "core/BigInteger.h"
#include "core/E_Status.h"
#include "engine/Component.h"

class HoldToRepeat;
class Popup_Training;
class ScreenBuilder;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the training screen: a stat trained with gold or grown with
// stat points, its level, the bonus now and after the next level, and the
// button that pays for that level. The rules (price, lock, spend) are
// TrainingRules'; the row shows them and answers with the toasts.
class UI_TrainingItem : public engine::Component {
 public:
  static constexpr int kMaxLevelText = 20019;
  static constexpr int kNoGoldText = 40004;
  static constexpr int kNoStatPointText = 40005;

  E_Status type = E_Status::NONE;
  bool isTraining = true;
  bool isLocked = false;
  int level = 0;
  BigInteger price;
  bool isMaxLevel = false;

  engine::Image* imgIcon = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textFromValue = nullptr;
  engine::Text* textToValue = nullptr;
  engine::Text* textPrice = nullptr;
  engine::Image* imgIconCurrency = nullptr;
  engine::Button* activeBtn = nullptr;
  engine::GameObject* goLock = nullptr;
  std::vector<engine::Image*> forGrays;
  Popup_Training* owner = nullptr;
  HoldToRepeat* hold = nullptr;

  void Build(ScreenBuilder& ui);

  void Set(E_Status type, bool isTraining, bool isLocked);
  void Refresh();
  // Buys count levels; false when it refused (top level, locked, cannot
  // pay), which ends a held press.
  bool LevelUp(int count = 1);
};
