/*
 * Runs the raid as a timed score attack. Begin picks the day's boss and schedules the party, the
 * boss and the start of the fight one after the other; the boss then keeps its own attack loop
 * going by rescheduling itself. Damage to the boss is turned into score in OnEnemyHpChanged, and
 * its HP is refilled on the spot. The clock and the leader's death both lead to GameOver, which
 * acts once and submits the score after a pause. Scheduled work is grouped by owner, so each group
 * can be cancelled separately.
 */
#include "battle/rules/modes/RaidManager.h"

#include <algorithm>
#include <cmath>

#include "core/BigNumber.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/Log.h"
#include "player/QuestManager.h"
#include "player/ActionData.h"
#include "player/IBattleBackEnd.h"
#include "player/NeighbourServices.h"
#include "player/RaidSchedule.h"
#include "player/StatusManager.h"

namespace {

// The raid boss's HP: 2^96 - 1, which no raid empties.
BigInteger EndlessHp() {
  return BigInteger::Pow(BigInteger(2), 96) - BigInteger(1);
}

// Returns null when no row has the index; the skill attack then uses a coefficient of 1 and plays
// no sound.
std::shared_ptr<DatabaseSkill::SkillData> SkillRow(int idx) {
  for (const auto& row : DatabaseSkill::SkillData::SkillDataList)
    if (row && row->idx == idx) return row;
  return nullptr;
}

}  // namespace

RaidManager::RaidManager() {
  mode.battleType = E_Battle::raid;
  mode.measuresFromContact = false;
  // The leader swings at what stands before x 3, and the boss attacks from there.
  settings.enemyAttackAreaXPos = kLeaderAttackX;
}

bool RaidManager::Begin(const DateTime& now) {
  if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorialOff();
  nowEnemyData = RaidSchedule::GetTodayRaid(now);
  if (!nowEnemyData) return false;
  timeDuration = kTimeDuration;
  RefreshStatus();
  AddScore(BigInteger(0));
  gameState = 0;
  if (StatusManager* s = Status()) s->UpdateStatus();
  ReturnAllCards();
  schedule_.CancelOwner(kMainSlot);
  // The multiplier is taken once, so all three steps keep the same pace. At 1 the party appears
  // after 0.5, the boss after 1.5 and the fight starts after 2.5. All steps belong to kMainSlot,
  // so one cancel stops whichever is pending.
  const float m = timeMultiplier();
  At(m * 0.5f, kMainSlot, [this, m] {
    SpawnMyCards();
    At(m, kMainSlot, [this, m] {
      SpawnBossCard();
      At(m, kMainSlot, [this] { StartBattle(); });
    });
  });
  return true;
}

void RaidManager::StartBattle() {
  ResetAllSkill();
  routines_.leaderAttack = true;
  routines_.leaderAttackFrame = 0;
  routines_.leaderSkill = isAutoBattle();
  routines_.leaderSkillNext = 0;
  routines_.heroSkill = true;
  routines_.heroSkillNext = 0;
  // The clock starts here, after the entrances. RestTime shows the full duration as long as
  // gameState is 0.
  startTime = nowF();
  gameState = 1;
  routines_.time = true;
  routines_.timeStart = nowF();
  isGaming = true;
}

void RaidManager::SpawnBossCard() {
  if (!nowEnemyData) return;
  BattleCard* card = TakeEnemy();
  card->Reset(E_Card::raidBoss);
  card->baseData = CardBaseData(*nowEnemyData);
  // At 2.9 the boss stands just inside the attack line of 3.0, which BossAttackTick checks before
  // it swings.
  card->x = kBossX;
  card->y = 0;
  card->defaultAttackPower = BigInteger(nowEnemyData->base_atk);
  card->defaultHealthPower = EndlessHp();
  card->maxHp = card->defaultHealthPower;
  card->nowHp = card->defaultHealthPower;
  card->spd = nowEnemyData->atk_spd;
  boss_ = card;
  SetUnbeatable(*card, 0.5f);
  // The raid's boss enters larger than a stage boss.
  ShowBossEntrance(*card, 1.5f, 3);
  view().Sound("Effect_BossAppear");
  At(0.25f, CardOwner(*card), [this] { view().ShakeCamera(false, true); });
  BattleCard* boss = card;
  // The entrance takes 0.85 s; then the attack loop begins, and it waits one interval first.
  const float firstSwing = 0.85f + std::max(0.05f, card->spd);
  At(firstSwing, AttackOwner(*card), [this, boss] { BossAttackTick(*boss); });
  view().CardShown(*card);
}

void RaidManager::BossAttackTick(BattleCard& boss) {
  BattleCard* card = &boss;
  const float spd = std::max(0.05f, boss.spd);
  if (settings.enemyAttackAreaXPos > boss.nowPosition() && leader().active) {
    AttackTargetForRaid(boss);
    At(spd, AttackOwner(boss), [this, card] { BossAttackTick(*card); });
  } else {
    At(spd * 2, AttackOwner(boss), [this, card] { BossAttackTick(*card); });
  }
}

void RaidManager::AttackTargetForRaid(BattleCard& boss) {
  ++attackCount_;
  // Zero stands for "no attack yet", so the first attack takes the boss's base power and later
  // ones build on the grown value.
  if (nowAttackPower_ == BigInteger(0)) nowAttackPower_ = boss.defaultAttackPower;
  view().CardAttacks(boss);
  BattleCard* card = &boss;
  // Attacks 4, 8, 12 and so on are skills. With power 1000 and an atk_increase of 1.5, three
  // landed melee hits deal 1000, 1500 and 2250; a skill with coefficient 2 then deals 6750 from a
  // power of 3375.
  if (attackCount_ % 4 == 0) {
    isAfterSkill = true;
    auto skill = SkillRow(nowEnemyData->skill_idx);
    At(0.3f * timeMultiplier(), CardOwner(boss), [this, card, skill] {
      // Checked when the blow lands, not when it starts, as the leader may have fallen or the
      // fight ended in between. A blow that is dropped here does not raise the power either.
      if (!leader().CanDamage() || !isGaming) return;
      ActionData data;
      data.actionCard = card;
      data.targetCard = &leader();
      data.attackType = E_Attack::raidEnemySkill;
      data.skillData = skill;
      float coefficient = skill ? skill->skill_coefficient : 1.0f;
      data.targetChangedHealthPowerValue = -BigNumber::MultiplyWithFloat(nowAttackPower_, coefficient);
      // The coefficient affects only this hit, while the increase stays for later attacks. Its
      // fraction is cut off: 2.7 counts as 2.
      nowAttackPower_ = nowAttackPower_ *
                        BigInteger(static_cast<long long>(std::floor(nowEnemyData->skill_increase)));
      if (skill) view().Sound(skill->sound_name);
      LeaderGetDamage(data);
    });
    return;
  }
  view().Sound("Skill_Normal_1");
  At(MeleeDelay() * timeMultiplier(), CardOwner(boss), [this, card] {
    if (!leader().active || !leader().IsLivingState() || !isGaming) return;
    ActionData data;
    data.actionCard = card;
    data.targetCard = &leader();
    data.attackType = E_Attack::raidEnemy;
    data.targetChangedHealthPowerValue = -nowAttackPower_;
    nowAttackPower_ = BigNumber::MultiplyWithFloat(nowAttackPower_, nowEnemyData->atk_increase);
    LeaderGetDamage(data);
  });
}

void RaidManager::AddScore(const BigInteger& damage) {
  score = score + damage;
}

void RaidManager::OnEnemyHpChanged(BattleCard& card) {
  if (card.cardType != E_Card::raidBoss) return;
  // The boss never loses HP: what a hit took becomes score.
  AddScore(card.maxHp - card.nowHp);
  card.nowHp = card.maxHp;
  card.willDead = false;
}

float RaidManager::RestTime() const {
  if (gameState == 0) return timeDuration;
  // After the end the clock stands still at endTime instead of running on behind the result.
  float end = isEnded ? endTime : nowF();
  return std::max(0.0f, timeDuration - (end - startTime));
}

void RaidManager::StepTimeLimit() {
  if (timeDuration - (nowF() - startTime) < 0) GameOver(E_FailReason::time);
}

void RaidManager::GameOver(E_FailReason /*type*/) {
  if (isEnded) return;
  isEnded = true;
  StopBattleRoutines();
  // Must come before the result is scheduled below, since that uses the same slot and would be
  // cancelled too. The boss's attack loop has its own owner and needs its own cancel.
  schedule_.CancelOwner(kMainSlot);
  if (boss_) schedule_.CancelOwner(AttackOwner(*boss_));
  endTime = nowF();
  view().Music("");
  At(timeMultiplier(), kMainSlot, [this] {
    if (IBattleBackEnd* backEnd = NeighbourServices::battleBackEnd())
      backEnd->SendMyWorldRanking(score);
    else
      engine::Log::Error("raid score not submitted: no back-end client");
    nlohmann::ordered_json log;
    log["battle_type"] = 5;
    log["battle_stage"] = nowEnemyData ? nowEnemyData->idx : 0;
    log["is_win"] = 1;
    log["reward_count"] = score.ToString();
    LogPlayData(std::move(log));
    view().Sound("Effect_BossFail");
    isResultShown = true;
  });
}
