/*
 * Keeps the leader's skill buttons and passive skills as plain data on a clock the caller passes
 * in. SetSkillCards fills them from the leader's row, and the other methods work on what it left.
 * GetActiveSkill and CanUseSkill only answer and change nothing; a use is reported separately
 * through SetCoolTimeActive, and Update ends cool-downs, buffs and activations once their time is
 * over. The rate passive keeps its own cool-down, which Update does not touch.
 */
#include "battle/rules/shared/LeaderSkillBarModel.h"

#include "battle/rules/shared/BattleMode.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/TableDataManager.h"
#include "engine/Random.h"
#include "player/LeaderInfo.h"
#include "player/UserInfo.h"

void LeaderSkillBarModel::SetSkillCards(const LeaderInfo& leader, bool unlocked) {
  for (Card& card : skillCards) card = Card{};
  // Both passives belong to the leader being sorted: a rate passive left from the leader
  // before would keep rolling on a leader that has none.
  buffPassiveSkillData.reset();
  ratePassiveSkillData.reset();
  if (!unlocked) return;
  auto row = leader.data();
  if (!row) return;
  size_t next = 0;
  // Buttons fill in row order without gaps: with types 2, 3, 2 the first and third skills take
  // buttons 0 and 1. An active skill beyond the last button is dropped, and of two passives of one
  // kind the later replaces the earlier.
  for (int id :
       {row->skill1_idx, row->skill2_idx, row->skill3_idx, row->skill4_idx, row->skill5_idx}) {
    if (id == 0) continue;
    auto skill = TableDataManager::Instance()->GetLeaderSkillData(id);
    if (!skill) continue;
    if (skill->type == 2) {
      if (next < skillCards.size()) {
        skillCards[next].data = skill;
        skillCards[next].isOn = true;
        skillCards[next].isAvailable = true;
        ++next;
      }
    } else if (skill->type == 3) {
      ratePassiveSkillData = skill;
    } else {
      buffPassiveSkillData = skill;
    }
  }
}

bool LeaderSkillBarModel::CardCanUse(const Card& card, float now, bool isGaming) {
  // The flag alone is enough because SetSkillTime with 0 frees a card but leaves its old end time
  // standing. isOn has to be tested too, since an empty card's end time is 0 and would count as
  // over.
  return isGaming && card.isOn && (card.timeEndCool <= now || card.isAvailable);
}

std::shared_ptr<DatabaseSkill::LeaderSkillData> LeaderSkillBarModel::GetActiveSkill(
    float range, float now, bool isGaming, const BattleMode& mode) const {
  for (const Card& card : skillCards) {
    if (!card.data || !CardCanUse(card, now, isGaming)) continue;
    // A condition_range other than 0 only switches the range test on; the distance itself comes
    // from the mode, asked with a fixed 1, where 0 again means no limit.
    if (card.data->condition_range == 0) return card.data;
    float r = mode.GetRange(1);
    if (r == 0 || r > range) return card.data;
  }
  return nullptr;
}

bool LeaderSkillBarModel::CanUseSkill(int num, float now, bool isGaming) const {
  if (num < 0 || num >= static_cast<int>(skillCards.size())) return false;
  return CardCanUse(skillCards[static_cast<size_t>(num)], now, isGaming);
}

void LeaderSkillBarModel::SetSkillTime(Card& card, float remaining, float now) {
  if (remaining == 0) {
    card.cooling = false;
    card.isAvailable = true;
    return;
  }
  card.isAvailable = false;
  card.timeStartCool = now;
  card.timeEndCool = now + remaining;
  card.cooling = true;
}

void LeaderSkillBarModel::SetCoolTimeActive(int idx, float now) {
  for (Card& card : skillCards)
    if (card.isOn && card.data && card.data->idx == idx)
      SetSkillTime(card, card.data->cooltime_second, now);
}

void LeaderSkillBarModel::SetCoolTimeAgain(float now) {
  for (Card& card : skillCards)
    if (card.isOn && card.data) SetSkillTime(card, card.data->cooltime_second, now);
}

void LeaderSkillBarModel::SetCoolTimeAsUsable(float now) {
  for (Card& card : skillCards)
    if (card.isOn && card.data && (card.data->type == 2 || card.data->type == 3))
      SetSkillTime(card, 0, now);
}

std::array<float, 3> LeaderSkillBarModel::GetCoolTimeList(float now) const {
  std::array<float, 3> list{};
  for (size_t i = 0; i < skillCards.size(); ++i)
    if (skillCards[i].isOn) list[i] = std::max(0.0f, skillCards[i].timeEndCool - now);
  return list;
}

float LeaderSkillBarModel::GetPassiveSkill(E_Status type, const UserInfo& record) const {
  if (!buffPassiveSkillData) return 0;
  const auto& row = *buffPassiveSkillData;
  // The row's lists run in parallel and the first match decides; a coefficient missing from a
  // shorter list counts as 0. With 0.1, 0.02 per level and level 5 the result is 0.2.
  for (size_t i = 0; i < row.buff_idx.size(); ++i) {
    if (row.buff_idx[i] != static_cast<int>(type)) continue;
    float coefficient = i < row.skill_coefficient.size() ? row.skill_coefficient[i] : 0;
    float levelUp = i < row.levelup_coefficient.size() ? row.levelup_coefficient[i] : 0;
    int level =
        record.training.leaderSkillLevels.size() > 4 ? record.training.leaderSkillLevels[4] : 0;
    return coefficient + levelUp * static_cast<float>(level);
  }
  return 0;
}

bool LeaderSkillBarModel::CanRatePassive(float now, engine::Random::Source& random) {
  if (!ratePassiveSkillData) return false;
  if (!(now > ratePassiveAvailableTime)) return false;
  // The roll is drawn only once the cool-down is over, so calls during it leave the random stream
  // where it was. A probability of 2500 succeeds on rolls 0 to 2499.
  int roll = engine::Random::Range(random, 0, 10000);
  if (!(ratePassiveSkillData->probability_10000 > static_cast<float>(roll))) return false;
  ratePassiveAvailableTime = now + ratePassiveSkillData->cooltime_second;
  return true;
}

float LeaderSkillBarModel::CoolFill(const Card& card, float now) {
  // The length test keeps the division below from dividing by zero. For a cool-down from 10 to 30,
  // the fill at 25 is 5 / 20 = 0.25.
  if (!card.cooling || card.timeEndCool <= card.timeStartCool) return -1;
  return (card.timeEndCool - now) / (card.timeEndCool - card.timeStartCool);
}

void LeaderSkillBarModel::WingBuff(int num, float duration, float now) {
  if (num < 0 || num >= static_cast<int>(skillCards.size())) return;
  Card& card = skillCards[static_cast<size_t>(num)];
  // The row only decides whether a buff is shown; its length is the caller's duration, and a
  // second call restarts it.
  if (!card.data || card.data->buff_duration_time <= 0) return;
  card.isNowBuff = true;
  card.buffStart = now;
  card.buffEnd = now + duration;
  ++card.buffCount;
}

void LeaderSkillBarModel::SetAfterTierBattleActivateSkill(int num, float now) {
  if (num < 0 || num >= static_cast<int>(skillCards.size())) return;
  Card& card = skillCards[static_cast<size_t>(num)];
  card.activating = true;
  card.activateStart = now;
}

void LeaderSkillBarModel::Update(float now) {
  for (Card& card : skillCards) {
    if (card.cooling && card.timeEndCool <= now) {
      card.cooling = false;
      card.isAvailable = true;
      card.timeEndCool = 0;
    }
    if (card.isNowBuff && now >= card.buffEnd) card.isNowBuff = false;
    // Started at 50, the button becomes ready at 52, after one dark and one lit step.
    if (card.activating && now >= card.activateStart + 2 * kActivateStep) {
      card.activating = false;
      card.isAvailable = true;
    }
  }
}
