/*
 * Runs a battle on its own clock: Step advances time, fires the due delayed actions, then lets the
 * routines that are switched on act. Attacks and skills pick targets by position, wait out a delay
 * on the schedule and end in Hit, which works out the damage and passes it to GetDamageNow for the
 * HP change and any death. Delayed actions belong to an owner number, so returning a card to its
 * pool or stopping the fight can cancel them. StartFightRoutines must have set isGaming before
 * damage to enemies counts, and the view is only told what to show.
 */
#include "battle/rules/shared/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/rules/shared/PlayDataRecord.h"
#include "battle/rules/shared/SkillDirection.h"
#include "core/BigNumber.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/GameConfig.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "player/ActionData.h"
#include "player/IBattleBackEnd.h"
#include "player/IBattleHost.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

// A shared do-nothing view lets the rules call view() without a null check when no view is
// attached.
IBattleView& NoView() {
  static IBattleView none;
  return none;
}

}  // namespace

BattleManager::BattleManager() {
  // Scheduled actions hold raw card pointers, so both of the card's owners are cancelled on its
  // return; otherwise an old action would act on the card's next life. boss_ is dropped for the
  // same reason.
  cards_.SetReturnHook([this](BattleCard& card) {
    schedule_.CancelOwner(CardOwner(card));
    schedule_.CancelOwner(AttackOwner(card));
    if (boss_ == &card) boss_ = nullptr;
    view().CardReturned(card);
  });
}

BattleManager::~BattleManager() {
  BattleManager::Uninstall();
}

void BattleManager::Uninstall() {
  // The flag makes a second call do nothing, such as the destructor's after an explicit Uninstall.
  if (!installed_) return;
  NeighbourServices::SetBattle(nullptr);
  installed_ = false;
  // A battle of the next scene may have installed itself already; only our own commands go.
  SceneCommands::UninstallBattle(this);
  // nowBattle_ is cleared only while it still points here, so a battle installed later keeps its
  // place.
  if (nowBattle_ != this) return;
  nowBattle_ = nullptr;
}

StatusManager* BattleManager::Status() {
  return StatusManager::Exists() ? StatusManager::Instance() : nullptr;
}

// Without a loaded config the delay comes from a default-constructed GameConfig, so callers get a
// value either way.
float BattleManager::MeleeDelay() {
  return GameConfig::Exists() ? GameConfig::Instance()->timeMeleeDelay
                              : GameConfig().timeMeleeDelay;
}

// No status manager means no bonus: 0 leaves damage reduction without effect.
float BattleManager::Buff(E_Status status) {
  StatusManager* s = Status();
  return s ? s->GetBuffValue(status) : 0.0f;
}

float BattleManager::Buff(E_CalculatedStatus status) {
  StatusManager* s = Status();
  return s ? s->GetBuffValue(status) : 0.0f;
}

// The record is taken by value because Complete adds to it before it is moved to the back end.
// Without a back end nothing is logged.
void BattleManager::LogPlayData(nlohmann::ordered_json data) {
  IBattleBackEnd* backEnd = NeighbourServices::battleBackEnd();
  if (!backEnd) return;
  PlayDataRecord::Complete(data, backEnd->UserId());
  backEnd->LogPlayData(std::move(data));
}

void BattleManager::Install() {
  NeighbourServices::SetBattle(this);
  // The top bar's automatic-play button and the watchdog reach whichever battle runs its scene.
  SceneCommands::InstallBattle(this);
  installed_ = true;
  nowBattle_ = this;
}

IBattleView& BattleManager::view() {
  return view_ ? *view_ : NoView();
}

UserInfo& BattleManager::record() {
  return *UserInfoManager::Instance()->userInfo();
}

float BattleManager::timeMultiplier() const {
  const IBattleHost* host = NeighbourServices::battleHost();
  return host ? host->TimeMultiplier() : 1.0f;
}

float BattleManager::timeScale() const {
  const IBattleHost* host = NeighbourServices::battleHost();
  return host ? host->TimeScale() : 1.0f;
}

// Delays count from the battle's clock, not from real time, so an action waits for as long as Step
// is not called.
void BattleManager::At(float delay, int owner, BattleSchedule::Action action) {
  schedule_.At(now_ + static_cast<double>(delay), owner, std::move(action));
}

// The main slot holds one pending step: starting another cancels the one still waiting, so two
// flows of the battle cannot run side by side.
void BattleManager::StartBattleCoroutine(float delay, BattleSchedule::Action step) {
  schedule_.CancelOwner(kMainSlot);
  At(delay, kMainSlot, std::move(step));
}

void BattleManager::ReportQuest(E_Quest kind, int value) {
  NeighbourServices::quests().SetQuestData(kind, value);
}

void BattleManager::Step(float deltaTime) {
  now_ += static_cast<double>(deltaTime);
  ++frame_;
  // A hardware keyboard's D key makes every skill usable at once.
  if (ListensForSkillResetKey() && engine::Input::GetKeyDown(engine::KeyCode::D)) ResetAllSkill();
  // Due actions run before the routine flags are read, so an action that stops the battle also
  // keeps the routines from acting in this same frame.
  schedule_.RunDue(now_);
  if (routines_.march) StepMarch(deltaTime);
  if (routines_.leaderAttack) StepLeaderAttack();
  if (routines_.heroSkill) StepHeroSkill();
  if (routines_.leaderSkill) StepLeaderSkill();
  if (routines_.time) StepTimeLimit();
  StepProjectiles(deltaTime);
  skillPanel.Update(nowF());
  leaderSkillPanel.Update(nowF());
}

// Buffs with a time limit are ended along with the cooldowns.
void BattleManager::ResetAllSkill() {
  leaderSkillPanel.SetCoolTimeAsUsable(nowF());
  skillPanel.SetSkillCoolTimeAsUsable();
  if (StatusManager* s = Status()) s->StopAllTimeBuff();
}

std::array<std::array<float, 2>, 9> BattleManager::PartyPositions(int count) const {
  std::array<std::array<float, 2>, 9> positions{};
  const float a = settings.xAddValue;
  positions[0] = {a + settings.posXLeader, 0};
  for (int k = 1; k <= 8; ++k) {
    // Heroes stand in pairs: k = 1 and 2 share column 0, 3 and 4 column 1, and so on, the odd one
    // at +posYHero and the even one at -posYHero.
    int column = (k - 1) / 2;
    float y = (k % 2 == 1) ? settings.posYHero : -settings.posYHero;
    positions[static_cast<size_t>(k)] = {
        a + settings.posXFirstHero + static_cast<float>(column) * settings.intervalXHero, y};
  }
  // An odd party leaves its last hero without a partner, so that hero moves to the middle row.
  // With count 5, hero 5 stands alone in column 2 at y 0.
  if (count % 2 == 1 && count >= 1 && count <= 8) positions[static_cast<size_t>(count)][1] = 0;
  return positions;
}

// The filled slots are counted in a first pass because the layout depends on the party's size, and
// the old followers go back to the pool before new ones are taken.
void BattleManager::SpawnMyCards() {
  UserInfo& info = record();
  int count = 0;
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot)
    if (info.inventory.GetCardInNowTroop(slot)) ++count;
  SetPosition(count);
  ReturnMyCards();

  // Layout x values are mirrored onto the left side by the minus sign. The position is set before
  // InitLeader because that call ends by showing the leader.
  leader().x = -arrayPosNow[0][0];
  leader().y = arrayPosNow[0][1];
  InitLeader();

  int k = 0;
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot) {
    CardInfo* card = info.inventory.GetCardInNowTroop(slot);
    if (!card) continue;
    // Empty slots leave no gap in the formation: cards in slots 0, 3 and 4 take positions 1, 2 and
    // 3. Position 0 is the leader's.
    ++k;
    BattleCard* follower = cards_.SpawnFollowerCard();
    follower->Reset(E_Card::myFollower);
    follower->active = true;
    follower->item = *card;
    follower->level = card->level;
    follower->baseData = CardBaseData(*card);
    follower->x = -arrayPosNow[static_cast<size_t>(k)][0];
    follower->y = arrayPosNow[static_cast<size_t>(k)][1];
    cards_.followerCards.push_back(follower);
    view().CardShown(*follower);
  }
  bool unlocked = LimitationManager::Instance() && LimitationManager::Instance()->leaderSkill;
  leaderSkillPanel.SetSkillCards(leaderInfo_, unlocked);
  skillPanel.SetCards(info);
}

// leaderInfo_ is filled here from the current troop, and the skill panel and cut-ins read it
// later. Without a status manager the leader starts with 0 HP.
void BattleManager::InitLeader() {
  cards_.SpawnLeaderCard().Reset(E_Card::myLeader);
  leaderInfo_ = LeaderInfo(static_cast<E_Leader>(record().inventory.GetNowTroop().leader));
  leader().baseData = CardBaseData(leaderInfo_);
  BigInteger hp = Status() ? Status()->nowHealthPowerReal : BigInteger(0);
  leader().maxHp = hp;
  leader().nowHp = hp;
  view().CardShown(leader());
}

// The card joins enemyCards at once, so the range searches can see it. Its kind, HP and position
// are not set here and are the caller's to fill in.
BattleCard* BattleManager::TakeEnemy() {
  BattleCard* card = cards_.SpawnEnemyCard(false);
  card->active = true;
  cards_.enemyCards.push_back(card);
  return card;
}

BattleCard* BattleManager::CardById(int id) {
  return cards_.CardById(id);
}

void BattleManager::ReturnCard(BattleCard& card) {
  cards_.Return(card);
}

void BattleManager::ReturnEnemyCards() {
  cards_.ReturnEnemyCards();
}

void BattleManager::ReturnMyCards() {
  cards_.RetrunFollwerCardAll();
}

void BattleManager::ReturnAllCards() {
  ReturnEnemyCards();
  ReturnMyCards();
  cards_.ReturnLeaderCard();
}

// The timer belongs to the card, so if the card is returned first the flag is not cleared on its
// next life.
void BattleManager::SetUnbeatable(BattleCard& card, float seconds) {
  card.isUnbeatable = true;
  BattleCard* target = &card;
  At(seconds, CardOwner(card), [target] { target->isUnbeatable = false; });
}

// Cancelling first keeps one attack chain per card. The first look for a target comes a full spd
// after this call, not at once.
void BattleManager::StartEnemyAttack(BattleCard& card) {
  schedule_.CancelOwner(AttackOwner(card));
  BattleCard* enemy = &card;
  At(card.spd, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
}

// The blow and the next tick have different owners: the blow belongs to the card, the chain to its
// attack owner. Stopping the chain therefore leaves a blow already under way, which checks for
// itself whether it may land.
void BattleManager::EnemyAttackTick(BattleCard& card) {
  BattleCard* enemy = &card;
  if (settings.enemyAttackAreaXPos > card.nowPosition() && leader().active) {
    view().CardAttacks(card);
    view().Sound("Skill_Normal_1");
    const float delay = MeleeDelay() * timeMultiplier();
    At(delay, CardOwner(card), [this, enemy] {
      // Either side can die during the melee delay, so both are checked again when the blow lands.
      if (!leader().active || !leader().IsLivingState() || !enemy->IsLivingState()) return;
      ActionData data;
      data.actionCard = enemy;
      data.targetCard = &leader();
      data.attackType = E_Attack::normal;
      LeaderGetDamage(data);
    });
    At(card.spd, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
  } else {
    // With nobody to hit, the next look comes after twice the interval: a card with spd 1.5 waits
    // 3 seconds.
    At(card.spd * 2, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
  }
}

// Takes a signed HP change, negative for damage, and sends it to the leader, the camp or an enemy.
// Cards already dead or about to die ignore further hits, so a kill is not handled twice.
void BattleManager::GetDamageNow(BattleCard& target, ActionData& data) {
  if (target.cardType == E_Card::myLeader) {
    LeaderGetDamage(data);
    return;
  }
  if (!target.IsLivingState()) return;
  BigInteger change = data.targetChangedHealthPowerValue;
  // The rate passive adds its share on top of the hit: a change of -100 with a coefficient of 0.5
  // becomes -150.
  if (data.attackType == E_Attack::rateAttack && leaderSkillPanel.ratePassiveSkillData &&
      !leaderSkillPanel.ratePassiveSkillData->skill_coefficient.empty())
    change = change + BigNumber::MultiplyWithFloat(
                          change, leaderSkillPanel.ratePassiveSkillData->skill_coefficient[0]);
  // A hit that cannot land (the battle is not in play) must not leave the card marked as about
  // to die: it would stay on the field alive and unbeatable.
  const bool lands = isGaming && !target.isDead;
  // willDead is set before the HP changes, so the death handling that follows already finds the
  // card out of the living state.
  if (lands && target.nowHp + change <= BigInteger(0)) target.willDead = true;
  if (target.cardType == E_Card::camp)
    ChangeCampHp(change);
  else
    ChangeEnemyHp(target, change);
  // Only hits that the card survives are counted.
  if (target.IsLivingState()) ++target.damageCount;
  view().CardHit(target, change, data.attackType, data.criticalType);
}

// HP stops at zero however large the hit, and outside play the amount is dropped.
void BattleManager::ChangeEnemyHp(BattleCard& card, const BigInteger& amount) {
  if (!isGaming || card.isDead) return;
  card.nowHp = BigInteger::Max(BigInteger(0), card.nowHp + amount);
  OnEnemyHpChanged(card);
}

void BattleManager::OnEnemyHpChanged(BattleCard& card) {
  const int kind = static_cast<int>(card.cardType);
  // The test relies on the numeric order of E_Card: a kind placed between destructionGold and
  // attributeGreen also dies at zero HP here. For a kind outside that span this method does
  // nothing.
  const bool target = kind >= static_cast<int>(E_Card::destructionGold) &&
                      kind <= static_cast<int>(E_Card::attributeGreen);
  if (target && card.nowHp <= BigInteger(0)) EnemyDead(card);
}

void BattleManager::EnemyDead(BattleCard& card) {
  if (card.isDead) return;
  // Set before any handler runs, so a call that comes back here for the same card ends at the
  // check above.
  card.isDead = true;
  schedule_.CancelOwner(AttackOwner(card));
  if (card.cardType == E_Card::bossEnemy || card.cardType == E_Card::tierBoss) {
    OnBossDead(card);
    return;
  }
  // Raid bosses and camps stop here: they report no kill and are not sent back to the pool by this
  // path.
  if (card.cardType == E_Card::raidBoss || card.cardType == E_Card::camp) return;
  // isSendData lets one life of a card report one kill. Reset clears it for the next life.
  if (!card.isSendData) {
    card.isSendData = true;
    ReportQuest(E_Quest::killEnemy, 1);
    ++report.kills;
    OnNormalEnemyKilled(card);
  }
  ExhaustEnemy(card);
}

// The card stays on the field for one more second before it returns to the pool. The delay belongs
// to the card, so an earlier return cancels it.
void BattleManager::ExhaustEnemy(BattleCard& card) {
  OnEnemyExhausted(card);
  BattleCard* target = &card;
  At(1.0f, CardOwner(card), [this, target] { ReturnCard(*target); });
}

void BattleManager::ChangeCampHp(const BigInteger& amount) {
  if (!isGaming) return;
  camp().nowHp = BigInteger::Max(BigInteger(0), camp().nowHp + amount);
  OnCampHpChanged();
}

// Raid hits bring their own value in the action data; other hits are worked out from the enemy's
// defaultAttackPower, and a missing enemy deals 0. With attack 100 and a reduction of 0.2 the
// change is about -80, or about -104 with the upper advantage.
void BattleManager::LeaderGetDamage(ActionData& data) {
  if (!leader().active || !leader().IsLivingState()) return;
  const float reduce = Buff(E_Status::attackDamageReduce);
  // The cast is unchecked, so actionCard must be a BattleCard or null.
  BattleCard* enemy = static_cast<BattleCard*>(data.actionCard);
  BigInteger change;
  if (data.attackType == E_Attack::raidEnemy || data.attackType == E_Attack::raidEnemySkill)
    change = BigNumber::MultiplyWithFloat(data.targetChangedHealthPowerValue, 1 - reduce);
  else
    change = BigNumber::MultiplyWithFloat(-(enemy ? enemy->defaultAttackPower : BigInteger(0)),
                                          1 - reduce);
  if (data.advantage() == E_Advantage::upper) change = BigNumber::MultiplyWithFloat(change, 1.3f);
  // The final amount is written back, so the caller's data holds what was really applied.
  data.targetChangedHealthPowerValue = change;
  if (leader().nowHp + change <= BigInteger(0)) leader().willDead = true;
  leader().nowHp = BigInteger::Max(BigInteger(0), leader().nowHp + change);
  view().CardHit(leader(), change, data.attackType, data.criticalType);
  if (leader().nowHp <= BigInteger(0)) LeaderDead();
}

// The check on isDead makes OnLeaderDead run once per life, even if more HP changes follow.
void BattleManager::LeaderDead() {
  if (leader().isDead) return;
  leader().isDead = true;
  OnLeaderDead();
}

// A new mark replaces the one showing and starts its time afresh.
void BattleManager::SetBuffAni(BattleCard& card, E_StatusEffect kind) {
  card.statusEffect = kind;
  card.statusEffectUntil = nowF() + kStatusMarkTime;
}

// The heal is cut to what is missing: at 90 of 100 HP a heal of 30 adds 10. The mark shows even at
// full HP, and the result is true in every case.
bool BattleManager::LeaderRecoverHp(const BigInteger& value) {
  SetBuffAni(leader(), E_StatusEffect::heal);
  BigInteger heal = value;
  if (leader().nowHp + heal > leader().maxHp) heal = leader().maxHp - leader().nowHp;
  // If HP stands above the maximum the cut amount is negative, and this check keeps the heal from
  // taking HP away.
  if (leader().maxHp > leader().nowHp) leader().nowHp = leader().nowHp + heal;
  return true;
}

// A strict comparison keeps the earlier card on a tie, and null comes back only for an empty list.
BattleCard* BattleManager::FindLastEnemy() {
  if (cards_.enemyCards.empty()) return nullptr;
  BattleCard* held = cards_.enemyCards.front();
  for (BattleCard* card : cards_.enemyCards)
    if (card->nowPosition() > held->nowPosition() && card->CanDamage()) held = card;
  return held;
}

// Enemies count from the right, so a smaller position is nearer. Unbeatable cards count here too,
// although FindEnemiesInAttackRange leaves them out: the leader may swing at a card still entering
// and hit nothing.
bool BattleManager::EnemyInRange(float myRange) const {
  for (const BattleCard* card : cards_.enemyCards)
    if (card->IsLivingState() && card->nowPosition() < myRange) return true;
  return camp().active && camp().IsLivingState() && camp().nowPosition() < myRange;
}

// A living camp answers for the whole field, even with an enemy nearer. With nothing alive the
// result is 999, a position beyond the field.
float BattleManager::GetNowEnemyFirstPosX() const {
  if (camp().active && camp().IsLivingState()) return camp().nowPosition();
  float first = 999;
  for (const BattleCard* card : cards_.enemyCards)
    if (card->IsLivingState()) first = std::min(first, card->nowPosition());
  return first;
}

// The offset of the card's kind counts: a boss at x 6 measures as 4.5 and is hit at a range of 5.
// The camp comes last in the list.
std::vector<BattleCard*> BattleManager::FindEnemiesInAttackRange(float xPos) {
  std::vector<BattleCard*> found;
  for (BattleCard* card : cards_.enemyCards)
    if (card->nowPosition() < xPos && card->CanDamage()) found.push_back(card);
  if (camp().active && camp().CanDamage() && camp().nowPosition() < xPos) found.push_back(&camp());
  return found;
}

// Rows are matched by pointer, not by content, so the skill must be the very object the table
// hands out. Null means no follower on the field owns it.
BattleCard* BattleManager::GetCardObjectByInfo(
    const std::shared_ptr<DatabaseSkill::SkillData>& skill) {
  if (!skill) return nullptr;
  for (BattleCard* card : cards_.followerCards)
    if (card->item &&
        TableDataManager::Instance()->GetSkillDataWithCardIdx(card->item->idx) == skill)
      return card;
  return nullptr;
}

// Delays only extend: if movement resumes at 12 and a delay of 1 is asked for at 10, it still
// resumes at 12.
void BattleManager::SetMoveDelay(float time) {
  resumeMoveTime = std::max(resumeMoveTime, nowF() + time);
}

void BattleManager::SetActionDelay(float time) {
  resumeActionTime = std::max(resumeActionTime, nowF() + time);
}

// A stat of 2 gives 40. Stats of 1 or less give the floor of 20, and stats of 5 or more the cap of
// 100.
float BattleManager::ConverToMoveSpeed(float stat) {
  return std::clamp(stat * 20, 20.0f, 100.0f);
}

// Turns attacks per second into seconds between swings: 2 gives 0.5. Below 1.25 the wait stays at
// 0.8, and a stat of 0 divides to infinity, which the clamp also brings to 0.8.
float BattleManager::ConverToAttackSpeed(float stat) {
  return std::clamp(1 / stat, 0.15f, 0.8f);
}

// moveSpeed and attackDelay are stored copies, so a changed buff has no effect on them until this
// is called; the buff skills call it right after SetTimeBuff.
void BattleManager::RefreshStatus() {
  moveSpeed = ConverToMoveSpeed(Buff(E_CalculatedStatus::moveSpeed));
  attackDelay = ConverToAttackSpeed(Buff(E_CalculatedStatus::attackSpeed));
}

// leaderInfo_ is filled when the leader spawns, so there is nothing to show before that.
void BattleManager::RefreshLeaderSkillPanel() {
  if (!leader().active) return;
  bool unlocked = LimitationManager::Instance() && LimitationManager::Instance()->leaderSkill;
  leaderSkillPanel.SetSkillCards(leaderInfo_, unlocked);
}

void BattleManager::StepLeaderAttack() {
  if (resumeActionTime > nowF()) return;
  if (frame_ < routines_.leaderAttackFrame) return;
  if (EnemyInRange(settings.enemyAttackAreaXPos)) {
    LeaderSwing();
    // Movement is held for half of the swing interval and the next swing for all of it: at 0.8 the
    // holds are 0.4 and 0.8 seconds.
    SetMoveDelay(attackDelay * 0.5f);
    SetActionDelay(attackDelay);
  } else {
    // Without a target the search rests for three frames: one that fails at frame 100 runs again
    // at frame 103.
    routines_.leaderAttackFrame = frame_ + 3;
  }
}

void BattleManager::LeaderSwing() {
  if (!leader().active) return;
  leader().attackCount = (leader().attackCount + 1) % 3;
  view().CardAttacks(leader());
  view().Sound("Skill_Normal_1");
  const float delay = MeleeDelay() * timeMultiplier();
  At(delay, CardOwner(leader()), [this] {
    if (!leader().IsLivingState()) return;
    // Targets are picked when the blow lands, not when the swing starts, so an enemy that steps
    // into range during the delay is hit as well.
    std::vector<BattleCard*> targets = FindEnemiesInAttackRange(settings.enemyAttackAreaXPos);
    E_Attack type = E_Attack::normal;
    if (settings.criticalSkillNum >= 0 && leaderSkillPanel.CanRatePassive(nowF(), random()))
      type = E_Attack::rateAttack;
    // One roll serves the whole swing: all its targets take a critical hit or none does.
    E_Critical critical = Status() ? Status()->RollCritical(random()) : E_Critical::normal;
    if (critical != E_Critical::normal) view().ShakeCamera(leader().x < 0, false);
    for (BattleCard* target : targets)
      if (target->CanDamage()) Hit(leader(), *target, type, critical, nullptr, nullptr, 0);
  });
}

void BattleManager::Hit(BattleCard& attacker, BattleCard& target, E_Attack type,
                        E_Critical critical, const std::shared_ptr<DatabaseSkill::SkillData>& skill,
                        const std::shared_ptr<DatabaseSkill::LeaderSkillData>& leaderSkill,
                        int level) {
  ActionData data;
  data.actionCard = &attacker;
  data.targetCard = &target;
  data.attackType = type;
  data.criticalType = critical;
  data.skillData = skill;
  data.leaderSkillData = leaderSkill;
  data.level = level;
  // GetDamageNow reads the amount from data, so the damage has to be worked out before it is
  // called.
  if (StatusManager* s = Status()) s->CalculateMyAttackDamage(data);
  GetDamageNow(target, data);
  if (attacker.baseData.attribute == E_Attribute::none) return;
  // The effect number packs attribute and critical kind: attribute 2 with critical 1 gives 1000 +
  // 2 + 3 = 1005. Renumbering either enum changes which effect appears.
  const int hitKind =
      1000 + static_cast<int>(attacker.baseData.attribute) + 3 * static_cast<int>(critical);
  SpawnSkillEffect(static_cast<E_Effect>(hitKind), target.x, target.y, 1.0f, true);
}

void BattleManager::StepHeroSkill() {
  const float now = nowF();
  // resumeSkillTime is shared with the leader's skills, so one skill holds back both kinds for
  // skillDelay. Step asks the heroes first, so a hero wins when both are ready in the same frame.
  if (now < routines_.heroSkillNext || resumeSkillTime > now) return;
  float x = GetNowEnemyFirstPosX();
  auto skill = skillPanel.GetActiveSkill(x, now, isGaming, mode);
  if (skill)
    if (BattleCard* card = GetCardObjectByInfo(skill)) {
      UseSkill(*card);
      resumeSkillTime = now + settings.skillDelay;
    }
  // The next search is set whether or not a skill fired, which keeps the search from running every
  // frame.
  routines_.heroSkillNext = now + settings.skillSearchTimeInterval;
}

void BattleManager::StepLeaderSkill() {
  const float now = nowF();
  if (now < routines_.leaderSkillNext || resumeSkillTime > now) return;
  float x = GetNowEnemyFirstPosX();
  if (auto skill = leaderSkillPanel.GetActiveSkill(x, now, isGaming, mode)) {
    UseLeaderSkillNow(skill);
    resumeSkillTime = now + settings.skillDelay;
  }
  routines_.leaderSkillNext = now + settings.skillSearchTimeInterval;
}

// The cooldown starts here and not in UseSpecialSkillNow, so calling that one directly fires the
// skill without using up its cooldown.
void BattleManager::UseSkill(BattleCard& follower) {
  skillPanel.SetSkillCoolTimeInPlay(follower.item ? follower.item->idx : 0, nowF());
  UseSpecialSkillNow(follower);
}

void BattleManager::UseSpecialSkillNow(BattleCard& follower) {
  if (!follower.item) return;
  auto skill = TableDataManager::Instance()->GetSkillDataWithCardIdx(follower.item->idx);
  if (!skill) {
    engine::Log::Error("StageBattle: card " + std::to_string(follower.item->idx) +
                       " has no skill row to fire");
    return;
  }
  ++report.heroSkills;
  ShowCutinByFollower(follower);
  if (skill->skill_effect_type != 2 && skill->skill_effect_type != 3) ShowSkillEffect(skill);
  const float level = static_cast<float>(follower.level);
  switch (skill->skill_effect_type) {
    case 2: {
      // The factor is cut to a whole number before it multiplies attack power: 3 + 0.25 * 2 - 1 =
      // 2.5 heals twice the attack power, and a factor below 1 heals nothing.
      float factor = skill->skill_coefficient + skill->levelup_coefficient * level - 1;
      BigInteger heal = BigInteger(static_cast<long long>(std::trunc(factor))) *
                        (Status() ? Status()->nowAttackPowerReal : BigInteger(0));
      LeaderRecoverHp(heal);
      view().Sound(skill->sound_name);
      break;
    }
    case 3:
      view().Sound(skill->sound_name);
      if (StatusManager* s = Status())
        s->SetTimeBuff(static_cast<E_Status>(skill->buff_idx),
                       skill->skill_coefficient + skill->levelup_coefficient * level,
                       skill->buff_duration_time);
      if (E_StatusEffect mark = BuffMarkOf(skill->idx); mark != E_StatusEffect::none)
        SetBuffAni(leader(), mark);
      RefreshStatus();
      break;
    case 4:
      ProjectileSkill(follower, skill);
      break;
    default:
      ReportQuest(E_Quest::useHeroSkill, 1);
      AreaSkill(follower, skill);
      break;
  }
}

void BattleManager::AreaSkill(BattleCard& follower,
                              std::shared_ptr<DatabaseSkill::SkillData> skill) {
  // Negative timings count as zero. With actionDelay -1, delayForAction 0.2 and damageDelay 0.3
  // the wait is 0 + 0.2 + 0.4 = 0.6 seconds.
  const auto timing = settings.TimingOf(skill->effect_number);
  float actionDelay = 0.1f;
  if (timing.damageDelay > 0) actionDelay += timing.damageDelay;
  const float wait =
      std::max(0.0f, timing.actionDelay) + std::max(0.0f, timing.delayForAction) + actionDelay;
  view().CardAttacks(follower);
  const int id = follower.id;
  At(wait, CardOwner(follower), [this, id, skill] {
    BattleCard* self = CardById(id);
    if (!self) return;
    float range = mode.GetRange(static_cast<float>(skill->effect_range));
    E_Critical critical = Status() ? Status()->RollCritical(random()) : E_Critical::normal;
    // Targets are kept as ids because cards can go back to the pool between strikes. The list and
    // the critical roll are fixed at the first strike, so an enemy arriving later is not hit by
    // the repeats.
    std::vector<int> targets;
    for (BattleCard* target : FindEnemiesInAttackRange(range)) targets.push_back(target->id);
    AreaSkillStrike(id, skill, std::move(targets), critical, std::max(1, skill->repeat_count));
  });
}

// left includes the present strike: 3 means strikes now, after one interval and after two. If the
// follower is gone, the rest are dropped.
void BattleManager::AreaSkillStrike(int followerId, std::shared_ptr<DatabaseSkill::SkillData> skill,
                                    std::vector<int> targetIds, E_Critical critical, int left) {
  BattleCard* self = CardById(followerId);
  if (!self) return;
  for (int id : targetIds)
    if (BattleCard* target = CardById(id))
      if (target->CanDamage())
        Hit(*self, *target, E_Attack::followerSkill, critical, skill, nullptr, self->level);
  view().ShakeCamera(self->x < 0, true);
  view().Sound(skill->sound_name);
  if (--left <= 0) return;
  At(skill->repeat_interval, CardOwner(*self),
     [this, followerId, skill, targetIds = std::move(targetIds), critical, left]() mutable {
       AreaSkillStrike(followerId, skill, std::move(targetIds), critical, left);
     });
}

void BattleManager::ProjectileSkill(BattleCard& follower,
                                    std::shared_ptr<DatabaseSkill::SkillData> skill) {
  view().CardAttacks(follower);
  // Only these three skills launch projectiles; for others the follower just plays its attack.
  if (skill->idx != 101 && skill->idx != 201 && skill->idx != 301) return;
  const int id = follower.id;
  for (int k = 0; k < std::max(0, skill->projectile_count); ++k) {
    // Shots leave one interval apart: with 0.2 and a count of 3 they go at 0, 0.2 and 0.4 seconds.
    const float fired = skill->projectile_interval * static_cast<float>(k);
    At(fired, CardOwner(follower), [this, id, skill] { FireProjectile(id, skill); });
  }
}

void BattleManager::FireProjectile(int followerId,
                                   const std::shared_ptr<DatabaseSkill::SkillData>& skill) {
  BattleCard* self = CardById(followerId);
  if (!self) return;
  SkillProjectile* shot = nullptr;
  for (auto& pooled : projectiles_)
    if (!pooled->active) shot = pooled.get();
  // Finished shots are reused before a new one is made. Each lives behind its own pointer, so its
  // address holds when the list grows.
  if (!shot) {
    projectiles_.push_back(std::make_unique<SkillProjectile>());
    shot = projectiles_.back().get();
  }
  std::vector<int> targets;
  // A shot may strike enemies up to one and a half times the skill's range away, but only those
  // found there at the moment of firing.
  const float reach = mode.GetRange(static_cast<float>(skill->effect_range)) * 1.5f;
  for (BattleCard* target : FindEnemiesInAttackRange(reach)) targets.push_back(target->id);
  shot->Set(skill, std::move(targets), followerId, self->level);
  shot->active = true;
  shot->frontX = self->x;
  shot->y = self->y;
  shot->speed = settings.projectileSpeed;
  shot->endAt = nowF() + settings.projectileLife * timeMultiplier();
}

void BattleManager::StepProjectiles(float deltaTime) {
  if (std::none_of(projectiles_.begin(), projectiles_.end(),
                   [](const auto& shot) { return shot->active; }))
    return;
  SkillProjectile::Field field;
  field.canDamage = [this](int id) {
    BattleCard* card = CardById(id);
    return card && card->CanDamage();
  };
  // A card that is gone reports 999, out of the shot's way.
  field.positionOf = [this](int id) {
    BattleCard* card = CardById(id);
    return card ? card->nowPosition() : 999.0f;
  };
  const float step = deltaTime * timeScale();
  // Nothing called from this loop may add to projectiles_, since growth would invalidate the
  // iteration. New shots come from scheduled actions, which Step has already run.
  for (auto& shot : projectiles_) {
    if (!shot->active) continue;
    if (nowF() >= shot->endAt) {
      shot->active = false;
      continue;
    }
    const int hitId = shot->Step(step, field);
    // 0 stands for no hit, so a target's id must not be 0.
    if (hitId == 0) continue;
    BattleCard* target = CardById(hitId);
    BattleCard* self = CardById(shot->actionCardId);
    if (target && self && target->CanDamage()) {
      // A projectile's hit rolls no critical: the raid's ranked score depends on it.
      Hit(*self, *target, E_Attack::followerSkill, E_Critical::normal, shot->data, nullptr,
          shot->level);
    }
    // The collision is passed on even when no damage was dealt, for example because the follower
    // has left the field.
    shot->OnCollisionWithEnemy();
  }
}

bool BattleManager::CutinsOn() const {
  const IBattleHost* host = NeighbourServices::battleHost();
  return host && host->IsCutinOn();
}

void BattleManager::ShowCutin(const BattleCard& card, E_Leader type, int order,
                              const std::string& title) {
  if (!CutinsOn()) return;
  view().Sound("Effect_CutScene");
  StopCutin();
  // Entries 0 to 2 are the leaders' cut-ins, with 0 for any leader not named here; followers use 3
  // and enemies 4.
  const int entry = type == E_Leader::liu ? 2 : type == E_Leader::cao ? 1 : 0;
  view().Cutin(entry, card, order, title);
}

void BattleManager::ShowCutinByFollower(const BattleCard& card) {
  if (!CutinsOn()) return;
  view().Sound("Effect_CutScene");
  StopCutin();
  view().Cutin(3, card, 0, "");
}

void BattleManager::ShowCutinEnemy(const BattleCard& card) {
  if (!CutinsOn()) return;
  view().Sound("Effect_CutScene");
  view().Cutin(4, card, 0, "");
}

void BattleManager::StopCutin() {
  view().StopCutin();
}

void BattleManager::SpawnSkillEffect(E_Effect kind, float x, float y, float life, bool onGround,
                                     float scale) {
  EffectRequest effect;
  effect.kind = kind;
  effect.x = x;
  effect.y = y;
  effect.life = life;
  effect.onGround = onGround;
  effect.scale = scale;
  view().Effect(effect);
}

void BattleManager::ShowBossEntrance(const BattleCard& boss, float enterScale, float cardScale) {
  SpawnSkillEffect(E_Effect::bossEnter, boss.x, boss.y - 0.5f, kBossEntranceTime, false,
                   enterScale);
  SpawnSkillEffect(E_Effect::bossEnterCard, boss.x, boss.y, kBossEntranceTime, false, cardScale);
}

void BattleManager::ShowBossClear(const BattleCard& boss) {
  SpawnSkillEffect(E_Effect::bossClear, boss.x, boss.y, kBossClearTime, false, 2);
}

void BattleManager::ShowSkillEffect(const std::shared_ptr<DatabaseSkill::SkillData>& skill) {
  const auto kind = static_cast<E_Effect>(skill->effect_number);
  const bool isRaid = mode.battleType == E_Battle::raid;
  // Placement draws on cosmetic_ while critical rolls use random(), so keep effect positions out
  // of the rules' rolls.
  const auto at = SkillDirection::GetSpawnPos(kind, cosmetic_, isRaid);
  SpawnSkillEffect(kind, at.x, at.y, 1.5f, skill->effect_parent == 2);
  if (SkillDirection::HasExtraDirection(kind)) DoExtraDirection(kind, skill);
}

void BattleManager::DoExtraDirection(E_Effect type,
                                     const std::shared_ptr<DatabaseSkill::SkillData>& skill) {
  const bool onGround = skill && skill->effect_parent == 2;
  const std::string sound = skill ? skill->sound_name : "";
  switch (SkillDirection::SkillNumber(type)) {
    case 1:
      SpawnSkillEffect(type, 0, 0, 1.5f, onGround);
      view().Sound(sound);
      break;
    case 4:
      // Three sweeps start apart in time and height, each crossing from x -3 to 15 in 0.8 seconds.
      // They belong to kDirection, not to a card, so returning the follower does not stop them.
      for (int k = 0; k < 3; ++k)
        At(SkillDirection::kSweepDelay[k], kDirection, [this, type, onGround, k] {
          EffectRequest sweep;
          sweep.kind = type;
          sweep.x = -3;
          sweep.y = SkillDirection::kSweepY[k];
          sweep.life = 1.5f;
          sweep.onGround = onGround;
          sweep.moves = true;
          sweep.toX = 15;
          sweep.moveTime = 0.8f;
          view().Effect(sweep);
        });
      break;
    case 11:
      view().Sound(sound);
      // Drop k falls after k intervals and picks its place only then, so each lands at a position
      // of its own.
      for (int k = 0; k < SkillDirection::kRainCount; ++k)
        At(SkillDirection::kRainInterval * static_cast<float>(k), kDirection,
           [this, type, onGround] {
             const auto at =
                 SkillDirection::GetSpawnPos(type, cosmetic_, mode.battleType == E_Battle::raid);
             SpawnSkillEffect(type, at.x, at.y, 1.5f, onGround);
           });
      break;
    default:
      break;
  }
}

void BattleManager::OnClickLeaderSkill(
    const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill) {
  view().Sound("Effect_Tap");
  if (skill && skill->type == 2) UseLeaderSkillNow(skill);
}

void BattleManager::UseLeaderSkillNow(
    const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill) {
  // The type is checked again because StepLeaderSkill comes here without passing through the tap
  // handler.
  if (!skill || skill->type != 2) return;
  ++report.leaderSkills;
  // The last two digits of the index choose the skill: 204 gives kind 4. The cut-in order closes
  // the gap at 3, so kinds 1, 2 and 4 become 0, 1 and 2.
  const int kind = skill->idx % 100;
  ReportQuest(E_Quest::useLeaderSkill, 1);
  if (kind != 1 && kind != 2 && kind != 4) return;
  // The cooldown starts at once while the effect follows after the delay below, so the skill
  // cannot be picked again in between.
  leaderSkillPanel.SetCoolTimeActive(skill->idx, nowF());
  view().CardAttacks(leader());
  ShowCutin(leader(), leaderInfo_.type, kind == 4 ? 2 : kind - 1,
            TableDataManager::Instance()->GetLocalString(skill->name_string_idx));
  if (kind == 1) {
    const auto special =
        static_cast<E_Effect>(3600 + static_cast<int>(leader().baseData.attribute));
    const auto at = SkillDirection::GetSpawnPos(special, cosmetic_);
    SpawnSkillEffect(special, at.x, at.y, 2.5f, false);
  }
  At(0.3f * timeMultiplier(), CardOwner(leader()), [this, skill, kind] {
    UserInfo& info = record();
    auto first = [](const std::vector<float>& list) { return list.empty() ? 0.0f : list[0]; };
    if (kind == 1) {
      E_Critical critical = Status() ? Status()->RollCritical(random()) : E_Critical::normal;
      LeaderAttackSkillStrike(skill, critical, std::max(1, skill->repeat_count));
    } else if (kind == 2) {
      SetActionDelay(1);
      view().Sound(skill->sound_name);
      // The skill levels are indexed by kind minus one: entry 1 here and entry 3 for kind 4.
      const float level = static_cast<float>(info.training.leaderSkillLevels[1]);
      // A base of 10 with 0.5 per level gives 12 seconds at level 4, unless the maximum is lower.
      // The maximum must not be negative, as clamp needs ordered bounds.
      float duration =
          std::clamp(skill->buff_duration_time + skill->levelup_buff_duration_time * level, 0.0f,
                     skill->levelup_buff_duration_max);
      for (size_t k = 0; k < skill->buff_idx.size(); ++k) {
        // The coefficient lists may be shorter than the buff list; a missing entry counts as 0.
        float coefficient = k < skill->skill_coefficient.size() ? skill->skill_coefficient[k] : 0;
        float levelUp = k < skill->levelup_coefficient.size() ? skill->levelup_coefficient[k] : 0;
        if (StatusManager* s = Status())
          s->SetTimeBuff(static_cast<E_Status>(skill->buff_idx[k]), coefficient + levelUp * level,
                         duration);
      }
      RefreshStatus();
      // The buff's time shows on the second leader button.
      leaderSkillPanel.WingBuff(1, duration, nowF());
    } else {
      view().Sound(skill->sound_name);
      const float level = static_cast<float>(info.training.leaderSkillLevels[3]);
      skillPanel.SetSkillCoolTimeReduce(
          static_cast<int>(leader().baseData.attribute),
          first(skill->skill_coefficient) + first(skill->levelup_coefficient) * level, nowF());
    }
  });
}

void BattleManager::LeaderAttackSkillStrike(std::shared_ptr<DatabaseSkill::LeaderSkillData> skill,
                                            E_Critical critical, int left) {
  if (!leader().active) return;
  const int level = record().training.GetLeaderSkillLevel(skill->idx);
  float range = mode.GetRange(static_cast<float>(skill->effect_range));
  // Targets are searched anew for every strike, unlike a follower's area skill, so enemies that
  // walk in between strikes are hit too. The critical roll is still shared by all strikes.
  for (BattleCard* target : FindEnemiesInAttackRange(range))
    if (target->CanDamage())
      Hit(leader(), *target, E_Attack::leaderSkill, critical, nullptr, skill, level);
  view().Sound(skill->sound_name);
  view().ShakeCamera(leader().x < 0, true);
  if (--left <= 0) return;
  At(skill->repeat_interval, CardOwner(leader()),
     [this, skill, critical, left] { LeaderAttackSkillStrike(skill, critical, left); });
}

// Marks are tied to skill numbers, not to the buff itself; a skill not listed shows no mark.
E_StatusEffect BattleManager::BuffMarkOf(int skillIdx) {
  switch (skillIdx) {
    case 43:
      return E_StatusEffect::heal;
    case 212:
      return E_StatusEffect::attackSpeedBuff;
    case 112:
      return E_StatusEffect::attackDamageBuff;
    default:
      return E_StatusEffect::none;
  }
}

bool BattleManager::isAutoBattle() const {
  const IBattleHost* host = NeighbourServices::battleHost();
  return host ? host->IsAutoBattle() : ownAutoBattle_;
}

// The host keeps the setting when there is one. The leader-skill routine follows at once, and a
// next time of 0 makes it search on the coming step. Hero skills do not depend on this switch.
void BattleManager::SetAutoBattle(bool isOn) {
  if (IBattleHost* host = NeighbourServices::battleHost())
    host->SetAutoBattle(isOn);
  else
    ownAutoBattle_ = isOn;
  routines_.leaderSkill = isOn;
  routines_.leaderSkillNext = 0;
}

// The zeroed times let each search begin on the next step. The time limit is not switched on here,
// and the leader's skills run by themselves only in automatic play.
void BattleManager::StartFightRoutines() {
  routines_.march = true;
  routines_.leaderAttack = true;
  routines_.leaderAttackFrame = 0;
  if (isAutoBattle()) {
    routines_.leaderSkill = true;
    routines_.leaderSkillNext = 0;
  }
  routines_.heroSkill = true;
  routines_.heroSkillNext = 0;
  isGaming = true;
}

void BattleManager::StopBattleRoutines() {
  isGaming = false;
  routines_ = Routines{};
  // Enemies lose only their attack chain, so a killed card's pending return to the pool still
  // happens. Followers lose their card actions, which drops waiting strikes and shots. Projectiles
  // in flight move on, but with isGaming off their hits take no HP.
  for (BattleCard* card : cards_.enemyCards) schedule_.CancelOwner(AttackOwner(*card));
  for (BattleCard* card : cards_.followerCards) schedule_.CancelOwner(CardOwner(*card));
}
