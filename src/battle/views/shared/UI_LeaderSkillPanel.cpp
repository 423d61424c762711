#include "battle/views/shared/UI_LeaderSkillPanel.h"

#include <string>

#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "engine/GameObject.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigations.h"
#include "ui/ScreenBuilder.h"

void UI_LeaderSkillPanel::Build(ScreenBuilder& ui) {
  constexpr float kSize = 88, kGap = 8;
  ui.Root().At(UiAlign::Center).Size(3 * (kSize + kGap) - kGap, kSize);
  for (size_t i = 0; i < skillCards.size(); ++i) {
    ui.Widget<UI_LeaderSkillCard>("UI_LeaderSkillCard" + std::to_string(i))
        .At(UiAlign::Left, static_cast<float>(i) * (kSize + kGap), 0).Size(kSize, kSize)
        .Bind("skillCards" + std::to_string(i), skillCards[i]);
    skillCards[i]->num = static_cast<int>(i);
  }
}

void UI_LeaderSkillPanel::Awake() {
  // Only the bar in the bottom bar's place is the bar; another (a screen preview) just draws.
  Navigation_BottomCanvas* bottom = Navigations::bottom();
  if (!instance_ && bottom && gameObject()->parent() == bottom->leaderSkillPanel) instance_ = this;
}

void UI_LeaderSkillPanel::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void UI_LeaderSkillPanel::Draw(const LeaderSkillBarModel& model, float now) {
  for (size_t i = 0; i < skillCards.size(); ++i)
    if (skillCards[i]) skillCards[i]->Draw(model.skillCards[i], now);
}

void UI_LeaderSkillPanel::LateUpdate() {
  if (instance_ != this) return;
  if (BattleManager* battle = BattleManager::nowBattle())
    Draw(battle->leaderSkillPanel, static_cast<float>(battle->now()));
}
