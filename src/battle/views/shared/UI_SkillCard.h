#pragma once

#include <string>

#include "battle/rules/shared/SkillBarModel.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One slot of the hero skill bar: the hero's card with its level, the cool-down overlay, the
// plus button of an open empty slot (to the troop formation) and the lock of a closed one
// (its open level; a tap offers to open the next slot for Pearl). It draws one slot of the
// running battle's SkillBarModel and plays "Show" when the skill fires and "open" when the
// slot opens; the rules stay in the model.
class UI_SkillCard : public engine::Component {
 public:
  static constexpr int kOpenLevelText = 10029;
  static constexpr int kTroopLimit = 4;
  static constexpr float kFlashSeconds = 0.6f;

  int index = 0;
  engine::Animator* ani = nullptr;
  UI_CardFace* smallCard = nullptr;
  engine::Image* imgTimeCount = nullptr;
  engine::Image* imgFlash = nullptr;
  engine::GameObject* goPlusBtn = nullptr;
  engine::GameObject* goLockBtn = nullptr;
  engine::Text* textOpenLevel = nullptr;

  void Build(ScreenBuilder& ui);
  void Draw(const SkillBarModel::Slot& slot, float now);
  void PlayAni();
  void PlayOpenAni();

  // A tap on the card does nothing: hero skills fire by the battle's routine.
  void OnClick() {}
  void OnClickTroopBtn();
  void OnClickLock();

  // The state the animator plays ("Idle", "Show" or "open").
  std::string aniState() const;

 protected:
  void LateUpdate() override;

 private:
  void ShowCard(int cardIdx, int level);

  int shownCard_ = -1;
  int shownLevel_ = -1;
  int shownOpenLevel_ = -1;
  int shownFired_ = 0;
};
