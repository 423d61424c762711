/*
 * Lays the leader skill buttons out in a row and redraws them each frame from a
 * LeaderSkillBarModel. Awake claims instance_ for the panel sitting in the bottom bar's place, and
 * LateUpdate works for that panel alone; another one is drawn only when someone calls Draw. The
 * model is the running battle's once its leader card exists, and RecordPreview's before that.
 */
#include "battle/views/shared/UI_LeaderSkillPanel.h"

#include <string>

#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "core/E_Leader.h"
#include "engine/GameObject.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigations.h"
#include "player/LeaderInfo.h"
#include "player/LimitationManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

void UI_LeaderSkillPanel::Build(ScreenBuilder& ui) {
  constexpr float kSize = 88, kGap = 8;
  // Three cards and two gaps: 3 * 96 - 8 = 280. The cards start at 0, 96 and 192, so the last ends
  // at 280.
  ui.Root().At(UiAlign::Center).Size(3 * (kSize + kGap) - kGap, kSize);
  for (size_t i = 0; i < skillCards.size(); ++i) {
    ui.Widget<UI_LeaderSkillCard>("UI_LeaderSkillCard" + std::to_string(i))
        .At(UiAlign::Left, static_cast<float>(i) * (kSize + kGap), 0).Size(kSize, kSize)
        .Bind("skillCards" + std::to_string(i), skillCards[i]);
    // The card uses num to find its own entry in the battle's skillCards, so it has to match the
    // position here.
    skillCards[i]->num = static_cast<int>(i);
  }
}

void UI_LeaderSkillPanel::Awake() {
  // Only the bar in the bottom bar's place is the bar; another (a screen preview) just draws.
  Navigation_BottomCanvas* bottom = Navigations::bottom();
  if (!instance_ && bottom && gameObject()->parent() == bottom->leaderSkillPanel) instance_ = this;
}

void UI_LeaderSkillPanel::OnDestroy() {
  // Only the owner gives up the place; destroying a preview leaves the real bar registered.
  if (instance_ == this) instance_ = nullptr;
}

void UI_LeaderSkillPanel::Draw(const LeaderSkillBarModel& model, float now) {
  for (size_t i = 0; i < skillCards.size(); ++i)
    if (skillCards[i]) skillCards[i]->Draw(model.skillCards[i], now);
}

void UI_LeaderSkillPanel::LateUpdate() {
  if (instance_ != this) return;
  BattleManager* battle = BattleManager::nowBattle();
  if (!battle) return;
  // Until the leader is on the field its bar is still empty: show the leader's skills.
  if (!battle->leaderCard())
    Draw(RecordPreview(), static_cast<float>(battle->now()));
  else
    Draw(battle->leaderSkillPanel, static_cast<float>(battle->now()));
}

// Makes a new model on each call, so a changed leader shows on the next frame. Without a user
// record the model stays as constructed, and a missing LimitationManager counts as leader skills
// not unlocked.
LeaderSkillBarModel UI_LeaderSkillPanel::RecordPreview() {
  LeaderSkillBarModel leader;
  UserInfoManager* records = UserInfoManager::Instance();
  if (!records || !records->userInfo()) return leader;
  LeaderInfo info(static_cast<E_Leader>(records->userInfo()->inventory.GetNowTroop().leader));
  LimitationManager* limits = LimitationManager::Instance();
  leader.SetSkillCards(info, limits && limits->leaderSkill);
  return leader;
}
