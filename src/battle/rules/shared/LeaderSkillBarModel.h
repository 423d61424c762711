#pragma once

#include <array>
#include <memory>

#include "core/E_Status.h"
#include "engine/Random.h"

class BattleMode;
class LeaderInfo;
class UserInfo;
namespace DatabaseSkill {
class LeaderSkillData;
}

// The leader skill bar's state: up to three active skills with their cool-downs, the rate
// passive rolled on the leader's swings (with its own cool-down) and the buff passive the stat
// calculation reads. The bar widget draws it. Time is passed in.
class LeaderSkillBarModel {
 public:
  struct Card {
    std::shared_ptr<DatabaseSkill::LeaderSkillData> data;
    bool isOn = false;
    bool isAvailable = false;
    float timeStartCool = 0;
    float timeEndCool = 0;
    bool cooling = false;
    // The leader's buff running on this button: from buffStart to buffEnd; buffCount counts the
    // buffs started, so the top bar's buff box is shown once for each.
    bool isNowBuff = false;
    float buffStart = 0;
    float buffEnd = 0;
    int buffCount = 0;
    // The button's activation after a tier promotion unlocked it: dark until activateStart + 1,
    // lit until activateStart + 2, then ready.
    bool activating = false;
    float activateStart = 0;
  };
  static constexpr float kBuffShowDelay = 0.2f;
  static constexpr float kActivateStep = 1.0f;
  std::array<Card, 3> skillCards;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> ratePassiveSkillData;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> buffPassiveSkillData;
  float ratePassiveAvailableTime = 0;

  // Sorts the leader's five skills; nothing shows before leader skills are unlocked.
  void SetSkillCards(const LeaderInfo& leader, bool unlocked);
  std::shared_ptr<DatabaseSkill::LeaderSkillData> GetActiveSkill(float range, float now,
                                                                 bool isGaming,
                                                                 const BattleMode& mode) const;
  bool CanUseSkill(int num, float now, bool isGaming) const;
  void SetCoolTimeActive(int idx, float now);
  void SetCoolTimeAgain(float now);
  void SetCoolTimeAsUsable(float now);
  std::array<float, 3> GetCoolTimeList(float now) const;
  // The buff passive's value for a stat, at the level of the leader's fifth skill.
  float GetPassiveSkill(E_Status type, const UserInfo& record) const;
  // Rolls the rate passive with the rules' random source; a success starts its cool-down.
  bool CanRatePassive(float now, engine::Random::Source& random);
  // The leader's buff skill shows its time on button num, when its row has a buff duration.
  void WingBuff(int num, float duration, float now);
  // Plays the activation of button num after a tier promotion unlocked it.
  void SetAfterTierBattleActivateSkill(int num, float now);
  void Update(float now);

  // Fill of a cooling card's count-down (1 full, 0 ready); negative when not cooling.
  static float CoolFill(const Card& card, float now);

 private:
  static bool CardCanUse(const Card& card, float now, bool isGaming);
  static void SetSkillTime(Card& card, float remaining, float now);
};
