/*
 * Draws one tier of the tier battle list: its name, three leader cards with a skill icon each, its
 * bonus, and a marker for where the player stands. Build makes the widgets once, and Set can then
 * refill them for any tier row and move the box to a new position. Set compares the tier's index
 * with the current goal and stores the result in state_, which picks the marker and later decides
 * whether a tap starts a battle through onBattle.
 */
#include "screens/growth/UI_TierBattleStageBox.h"

#include <string>

#include "core/NumberText.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/E_Grade.h"
#include "data/RowLookup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/UI_BigCard.h"
#include "player/RecordTables.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/GrowthText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

namespace {

// The big cards are built at their own size and drawn small in the row.
constexpr float kCardScale = 0.4f;

// The slot must be 0 to 4; it indexes the array directly with no range check. The value returned
// may be 0, which marks an unfilled slot.
int SkillInSlot(const DatabaseUser::LeaderData& leader, int slot) {
  const int skills[] = {leader.skill1_idx, leader.skill2_idx, leader.skill3_idx, leader.skill4_idx,
                        leader.skill5_idx};
  return skills[slot];
}

// The highest filled skill slot of a leader, counting from 0; slot 0 when none is.
int TopSkillSlot(const DatabaseUser::LeaderData& leader) {
  // The search runs from the top down, so gaps lower in the list do not matter. Skills 11, 12, 0,
  // 0, 0 give slot 1, while 11, 0, 13, 0, 0 give slot 2. Slot 0 is not tested, because it is the
  // fallback anyway.
  for (int slot = 4; slot > 0; --slot)
    if (SkillInSlot(leader, slot) != 0) return slot;
  return 0;
}

}  // namespace

void UI_TierBattleStageBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::TopLeft).Size(kWidth, kHeight);
  // Kept so that Set can move the whole box without looking the transform up again.
  rt = &ui.Root().object()->transform();
  ui.Image("Back", "panel_dark").Fill(0, 0, 0, 6).Raycast(false);
  // The player's own tier is marked with a gold bar down its side.
  ui.Image("BtnNow").At(UiAlign::Left, 0, 3).Size(6, kHeight - 30).Color(Palette::Gold()).Raycast(false)
      .Bind("goBtnNow", goBtnNow);
  ui.Label("Grade", "", Palette::kBodySize).At(UiAlign::TopLeft, 12, -6).Size(200, 34).Bold()
      .Align(engine::TextAnchor::MiddleLeft).BestFit(12, Palette::kBodySize).Bind("textGrade", textGrade);
  ui.Label("Buff", "", Palette::kSmallSize).At(UiAlign::TopRight, -12, -6).Size(210, 34)
      .Align(engine::TextAnchor::MiddleRight).TextColor(Palette::Gold()).BestFit(10, Palette::kSmallSize)
      .Bind("textBuff", textBuff);
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    // Cards start at 12, 112 and 212, and their icons 64 further right, at 76, 176 and 276.
    float x = 12 + 100.0f * i;
    UI_BigCard* card = ui.Widget<UI_BigCard>("Card" + n).At(UiAlign::TopLeft, x, -44)
                           .object()->GetComponent<UI_BigCard>();
    card->gameObject()->transform().SetLocalScale({kCardScale, kCardScale, 1});
    bigCards[i] = card;
    ui.NoteBinding("bigCards" + n, card->gameObject());
    // Over the art's corner, clear of the card's name.
    ui.Image("Icon" + n, "").At(UiAlign::TopLeft, x + 64, -98).Size(30, 30).Raycast(false)
        .Bind("imgIcons" + n, imgIcons[i]);
  }
  ui.Label("Skill", "", 12).At(UiAlign::TopLeft, 12, -182).Size(290, 20).Active(false)
      .Bind("textSkill", textSkill);
  ui.Label("Description", "", 14).At(UiAlign::TopRight, -8, -44).Size(124, 92)
      .TextColor(Palette::Muted()).BestFit(9, 14).Bind("textDescription", textDescription);
  // One of the four markers shows; only the tier to fight for can be tapped.
  ui.Button("BtnOn", FrameText::Get(GrowthText::kTierBattle), ButtonStyle::Red)
      .At(UiAlign::BottomRight, -8, 14).Size(124, 56).NoWrap().BestFit(12, Palette::kBodySize)
      .OnClick([this] { OnClickBattleBtn(); })
      .Bind("goBtnOn", goBtnOn);
  ui.Image("BtnOff", "icon_lock").At(UiAlign::BottomRight, -50, 18).Size(40, 48).Raycast(false)
      .Bind("goBtnOff", goBtnOff);
  ui.Image("BtnDone", "icon_check").At(UiAlign::BottomRight, -46, 16).Size(48, 48).Raycast(false)
      .Bind("goBtnDone", goBtnDone);
}

UI_TierBattleStageBox::State UI_TierBattleStageBox::StateOf(int idx, int nowGoalIdx) {
  // With a goal of 8, tier 8 is On, 9 and above are Off, 7 is Now, and 6 and below are Done. Now
  // has to be tested before the final return, or the player's own tier would count as Done.
  if (idx == nowGoalIdx) return State::On;
  if (idx > nowGoalIdx) return State::Off;
  if (idx + 1 == nowGoalIdx) return State::Now;
  return State::Done;
}

void UI_TierBattleStageBox::Set(const DatabaseUser::UserTierData& tierData, float x, float y, int nowGoalIdx,
                                int shownRow) {
  row = shownRow;
  rt->SetAnchoredPosition({x, y});
  textGrade->SetText(FrameText::Get(tierData.name_idx));
  // Six tiers share a grade colour: indexes 0 to 5 give grade 1, 6 to 11 give grade 2, and index
  // 13 gives grade 3. Without a style manager the text keeps its current colour.
  if (StyleManager* style = StyleManager::Instance())
    textGrade->SetColor(style->GetColorByGrade(static_cast<E_Grade>(tierData.idx / 6 + 1)));
  const int leaders[] = {tierData.leader1_idx, tierData.leader2_idx, tierData.leader3_idx};
  // All three cards are drawn at the tier's one star level.
  for (int i = 0; i < 3; ++i) bigCards[i]->SetCardByLeaderIdx(leaders[i], tierData.starlevel);
  // Has to be set before the markers below, which are switched from it so that exactly one is
  // active.
  state_ = StateOf(tierData.idx, nowGoalIdx);
  goBtnNow->SetActive(state_ == State::Now);
  goBtnOn->SetActive(state_ == State::On);
  goBtnOff->SetActive(state_ == State::Off);
  goBtnDone->SetActive(state_ == State::Done);
  // The same two formatted values fill both the bonus line and the description, so the numbers in
  // the two texts agree.
  std::vector<std::string> values = {Tabrel::QX::NumberText::Format(tierData.value1),
                                     Tabrel::QX::NumberText::Format(tierData.value2)};
  textBuff->SetText(FrameText::Get(kBuffFormat, values));
  textDescription->SetText(FrameText::Get(tierData.explain_idx, values));
  SetIcons(tierData);
}

void UI_TierBattleStageBox::SetIcons(const DatabaseUser::UserTierData& tierData) {
  const int leaders[] = {tierData.leader1_idx, tierData.leader2_idx, tierData.leader3_idx};
  auto first = RecordTables::Leader(leaders[0]);
  // The slot is chosen from the first leader and used for all three, so the icons compare the same
  // skill position. If that leader is not found, slot 0 is used.
  int slot = first ? TopSkillSlot(*first) : 0;
  for (int i = 0; i < 3; ++i) {
    auto leader = RecordTables::Leader(leaders[i]);
    // A leader that is not found skips the skill lookup and leaves the pointer null.
    auto skill = leader ? Tabrel::QX::RowLookup::Find(DatabaseSkill::LeaderSkillData::LeaderSkillDataMap,
                                                      SkillInSlot(*leader, slot))
                        : nullptr;
    // The icon is hidden when no skill was found and shown again otherwise, since the box may be
    // refilled with another tier. The sprite is set only when there is a row to read it from.
    imgIcons[i]->gameObject()->SetActive(skill != nullptr);
    if (skill) imgIcons[i]->SetSprite(CardScreenText::SkillIcon(skill->skill_icon));
  }
}

void UI_TierBattleStageBox::OnClickBattleBtn() {
  // Checks the state stored by the last Set, so a call for any other tier does nothing even if it
  // does not come from the visible button.
  if (state_ != State::On) return;
  if (onBattle) onBattle();
}
