/*
 * Runs the rules of a stage: the march through the waves, the camp, the boss fight, and the clear
 * or failure that leads to the next start. Step is the clock: it advances the battle time, runs
 * the delayed actions that are due and then polls the routines switched on in routines_. Delayed
 * work goes through At with an owner, a card or a slot, so that cancelling the owner drops all its
 * pending steps. Damage flows from Hit through GetDamageNow to the HP changes and deaths, and
 * outcome_ lets one result win per fight. What the player sees and hears is sent to view().
 */
#include "battle/StageBattle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/InputManager.h"
#include "app/SystemManager.h"
#include "battle/PlayDataRecord.h"
#include "core/BigNumber.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/E_EnemyRank.h"
#include "data/E_InventoryItem.h"
#include "data/GameConfig.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frame/PopupManager.h"
#include "player/ActionData.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"

namespace {

// Owners of delayed steps that are not cards.
constexpr int kMainSlot = 1;   // the main sequence: start, boss start, clear, game over
constexpr int kStageSlot = 2;  // steps of this stage: boss unlock, wave restart, next stage
constexpr int kDisplay = 3;    // the dialogs' count-downs
constexpr int kLeaderSkill = 4;
constexpr int kBossTimeLimitRow = 26;

// A shared default view stands in while no view is set, so the rules can call view() without
// testing for null.
IBattleView& NoView() {
  static IBattleView none;
  return none;
}

// Null when no status manager exists; callers then fall back to zero power, zero buffs and normal
// hits.
StatusManager* Status() {
  return StatusManager::Exists() ? StatusManager::Instance() : nullptr;
}

// The leader's and the boss's melee land this long after the swing starts.
float MeleeDelay() {
  // Without a running config, the default value of a freshly built GameConfig is used.
  return GameConfig::Exists() ? GameConfig::Instance()->timeMeleeDelay
                              : GameConfig().timeMeleeDelay;
}

// A missing status manager reads as 0. Reductions then change nothing, while factors such as the
// gold and exp gains become 0.
float Buff(E_Status status) {
  StatusManager* s = Status();
  return s ? s->GetBuffValue(status) : 0.0f;
}

float Buff(E_CalculatedStatus status) {
  StatusManager* s = Status();
  return s ? s->GetBuffValue(status) : 0.0f;
}

// A bad number in the table is logged with its row and field, and the battle goes on instead of
// stopping.
BigInteger ParseAmount(const std::string& text, const char* what, int row) {
  BigInteger value;
  if (!BigInteger::TryParse(text, value))
    engine::Log::Error("EnemyData " + std::to_string(row) + ": " + what + " \"" + text +
                       "\" is not a whole number");
  return value;
}

}  // namespace

StageBattle::StageBattle() {
  mode = BattleMode::Stage(settings.enemyContactXPos, settings.enemyToEnemyXInterval);
  // The leader and the camp are single objects with fixed ids. CardById tests these two ids before
  // the pools, so the ids given out by nextCardId_ must not collide with them.
  leader_.id = 1;
  camp_.id = 2;
}

// The outside hooks hold this object's address, so they have to be cleared before it goes.
StageBattle::~StageBattle() {
  Uninstall();
}

// Hands this battle to the neighbour services, the input gate and the popup manager's stopper.
// Each of them keeps reaching it until Uninstall.
void StageBattle::Install() {
  NeighbourServices::SetBattle(this);
  InputManager::SetStageBattleGate(this);
  PopupManager::SetStageBattleStopper([this] { StopBattleRoutines(); });
  installed_ = true;
}

void StageBattle::Uninstall() {
  // A battle that was not installed, or was already uninstalled, must not clear hooks it does not
  // hold.
  if (!installed_) return;
  NeighbourServices::SetBattle(nullptr);
  InputManager::SetStageBattleGate(nullptr);
  PopupManager::SetStageBattleStopper(nullptr);
  installed_ = false;
}

IBattleView& StageBattle::view() {
  return view_ ? *view_ : NoView();
}

// Dereferences the user record unchecked, so the user info must be loaded before the battle
// begins. The reference is to the live record, and changes through it are what Save writes.
UserInfo& StageBattle::record() {
  return *UserInfoManager::Instance()->userInfo();
}

// Stretches scheduled waits such as the start delay and the melee delay, whereas timeScale scales
// the enemies' shift in StepMarch. Both read 1 without a system manager.
float StageBattle::timeMultiplier() const {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
}

float StageBattle::timeScale() const {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeScale : 1.0f;
}

int StageBattle::chapter() const {
  return nowStageData ? nowStageData->chapter : 0;
}
int StageBattle::stage() const {
  return nowStageData ? nowStageData->stage : 0;
}
int StageBattle::stageIdx() const {
  return nowStageData ? nowStageData->idx : 0;
}

// The delay counts in battle time, which moves only in Step, so a battle that is not stepped holds
// all its pending actions. The owner is the key that CancelOwner later uses to drop the action.
void StageBattle::At(float delay, int owner, BattleSchedule::Action action) {
  schedule_.At(now_ + static_cast<double>(delay), owner, std::move(action));
}

void StageBattle::ReportQuest(E_Quest kind, int value) {
  NeighbourServices::quests().SetQuestData(kind, value);
}

// ---- Frame ---------------------------------------------------------------------------------

void StageBattle::Step(float deltaTime) {
  now_ += static_cast<double>(deltaTime);
  ++frame_;
  // Due actions run before the routines, so a routine that an action switches on gets its first
  // turn in the same frame, and one it switches off gets none.
  schedule_.RunDue(now_);
  if (routines_.march) StepMarch(deltaTime);
  if (routines_.leaderAttack) StepLeaderAttack();
  if (routines_.heroSkill) StepHeroSkill();
  if (routines_.leaderSkill) StepLeaderSkill();
  if (routines_.time) StepTimeLimit();
  // The panels update last and so already show cool times started by skills fired in this frame.
  skillPanel.Update(nowF());
  leaderSkillPanel.Update(nowF());
}

// ---- Stage flow ----------------------------------------------------------------------------

void StageBattle::Begin() {
  isGaming = false;
  UserInfo& info = record();
  auto row = TableDataManager::Instance()->GetStageDataByIdx(info.user.lastPlayStage);
  // A record with no stage played yet holds 0, which stands for stage 1.
  if (info.user.lastPlayStage == 0) info.user.lastPlayStage = 1;
  row = TableDataManager::Instance()->GetStageDataByIdx(info.user.lastPlayStage);
  // A saved stage that is no longer in the table falls back to stage 1, and the record is
  // corrected with it.
  if (!row) {
    engine::Log::Error("StageBattle: the last played stage " +
                       std::to_string(info.user.lastPlayStage) +
                       " has no StageData row; starting from stage 1");
    info.user.lastPlayStage = 1;
    row = TableDataManager::Instance()->GetStageDataByIdx(1);
  }
  // Returning here leaves isGaming false and starts no routine, so Step has no stage to run.
  if (!row) {
    engine::Log::Error("StageBattle: StageData has no stage 1; the battle cannot start");
    return;
  }
  ResetAllSkill();
  engine::Log::Info("StageBattle: starting at stage " + std::to_string(row->chapter) + "-" +
                    std::to_string(row->stage));
  StartNewStage(row->chapter, row->stage);
}

// Loads the stage's row and drops, records progress, and then starts the stage at once or after
// the chapter's opening. A missing row falls back to stage 1; if that is missing too, the current
// stage data stays as it was.
void StageBattle::StartNewStage(int chapterNumber, int stageNumber) {
  // Steps left from the stage before (a boss unlock, a wave restart, a count-down) belong to it.
  schedule_.CancelOwner(kStageSlot);
  schedule_.CancelOwner(kDisplay);
  isClearDialogOpen = false;
  isFailDialogOpen = false;
  isDoingTransition = false;

  auto* table = TableDataManager::Instance();
  auto row = table->GetStageData(chapterNumber, stageNumber);
  if (!row) {
    engine::Log::Error("StageBattle: no StageData row for stage " + std::to_string(chapterNumber) +
                       "-" + std::to_string(stageNumber) + "; starting from stage 1");
    row = table->GetStageDataByIdx(1);
    if (!row) return;
  }
  nowStageData = row;
  // Collects the drops of this stage once, so that each kill rolls over a short list instead of
  // the whole table.
  nowDropDatas.clear();
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList)
    if (drop->drop_idx == row->item_drop_idx) nowDropDatas.push_back(drop);

  UserInfo& info = record();
  bool opening = false;
  // Reaching a stage for the first time is what counts the one before it as cleared. With 5 as the
  // highest, starting 6 reports one clear and raises the highest to 6. The opening plays just for
  // the first stage of a chapter.
  if (row->idx > info.user.highestStage) {
    // Stage 1 has no stage before it, so reaching it reports no clear.
    if (row->idx != 1) ReportQuest(E_Quest::stageClear, 1);
    info.user.highestStage = row->idx;
    opening = row->stage == 1;
  }
  // The highest stage is the one reached, not yet beaten, so the last one cleared is one less: 6
  // reports 5.
  ReportQuest(E_Quest::stageClearByIdx, info.user.highestStage - 1);
  SetBossCanEnter(false);
  if (leader_.active) ReturnCard(leader_);
  if (auto chapterRow = table->GetChapter(row->chapter)) loadedMapNumber_ = chapterRow->map_number;

  if (!opening) {
    view().NewStageBanner(row->chapter, row->stage);
    StartNowStage();
    return;
  }
  int chapterNow = row->chapter, stageNow = row->stage;
  // The banner waits until the opening has finished: StartNowStage runs this action. The numbers
  // are captured by value because the row variable is gone by then.
  actionOnStartStage_ = [this, chapterNow, stageNow] {
    view().NewStageBanner(chapterNow, stageNow);
  };
  // After an opening the stage begins when the view calls this back; a view that drops the
  // callback leaves the field waiting.
  view().StageOpening(row->chapter, [this] { StartNowStage(); });
}

// Puts the current stage back to its beginning with a fresh party. It serves both a new stage and
// the retry after a failure, so state that must not leak from one attempt to the next is reset
// here.
void StageBattle::StartNowStage() {
  if (!nowStageData) return;
  if (actionOnStartStage_) {
    // The action is moved out and cleared before it is called, so it runs once and a retry does
    // not show the banner again.
    auto action = std::move(actionOnStartStage_);
    actionOnStartStage_ = nullptr;
    action();
  }
  isBoss = false;
  isDoingTransition = false;
  outcome_ = Outcome::none;
  isFailDialogOpen = false;
  spawnCount = 0;
  killedEnemyCount = 0;
  // The camp is not counted: 5 enemies in each of 4 waves give 20, and each kill then adds a
  // twentieth to the progress bar.
  totalEnemyCount = static_cast<float>(nowStageData->normal_enemy_count) *
                    static_cast<float>(nowStageData->enemy_wave_count);
  view().Progress(0);
  // The status is brought up to date before the party spawns, because InitLeader copies the
  // leader's HP from it.
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  // Saved at the start of the stage, so that Begin resumes here next time.
  record().user.lastPlayStage = nowStageData->idx;
  UserInfoManager::Save();
  // The flag keeps later stages and retries from calling the first-start callback again.
  if (!IsAfkRewarded) {
    if (onFirstStageStart) onFirstStageStart();
    IsAfkRewarded = true;
  }
  // With both at zero, the first step of the march already passes the spawn distance and brings
  // the first wave.
  myDistance = 0;
  nextSpawnDistance = 0;
  view().BossMode(false, "");
  ReturnAllCards();
  SpawnMyCards();
  isCardMoving = false;
  view().SetWalking(false);
  view().Music("BGM_Main_1");
  StartBattleRoutine();
}

// Schedules the moment at which the party begins to march and fight. Cancelling the main slot
// first means that a second call replaces a pending start instead of adding another.
void StageBattle::StartBattleRoutine() {
  schedule_.CancelOwner(kMainSlot);
  At(timeMultiplier(), kMainSlot, [this] {
    routines_.march = true;
    routines_.leaderAttack = true;
    // A zero here and in the skill times below makes the first check happen at once.
    routines_.leaderAttackFrame = 0;
    // The leader's skills fire by themselves just under automatic play, while the heroes' skills
    // are searched for in either case.
    if (isAutoBattle()) {
      routines_.leaderSkill = true;
      routines_.leaderSkillNext = 0;
    }
    routines_.heroSkill = true;
    routines_.heroSkillNext = 0;
    // Until this is set, enemies and the camp lose no HP.
    isGaming = true;
  });
}

// Brings the waves of the same stage back without respawning the party: the leader keeps the HP
// left and cool times run on. StartNowStage is the variant that starts with new cards. The stage
// data must be loaded.
void StageBattle::ResetStage() {
  isBoss = false;
  spawnCount = 0;
  isDoingTransition = false;
  killedEnemyCount = 0;
  totalEnemyCount = static_cast<float>(nowStageData->normal_enemy_count) *
                    static_cast<float>(nowStageData->enemy_wave_count);
  view().Progress(0);
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  myDistance = 0;
  nextSpawnDistance = 0;
  view().BossMode(false, "");
  ReturnEnemyCards();
  isCardMoving = false;
  view().SetWalking(false);
  view().Music("BGM_Main_1");
  StartBattleRoutine();
}

// Makes the leader's and heroes' skills usable at once and ends the timed buffs, so a new fight
// inherits neither cool times nor buffs from the last.
void StageBattle::ResetAllSkill() {
  leaderSkillPanel.SetCoolTimeAsUsable(nowF());
  skillPanel.SetSkillCoolTimeAsUsable();
  if (StatusManager* s = Status()) s->StopAllTimeBuff();
}

// Keeps the flag that OnClickBossBtn tests and the lock the player sees in step; the view takes
// the opposite sense.
void StageBattle::SetBossCanEnter(bool isOn) {
  isCampClear = isOn;
  view().BossLock(!isOn);
}

// Fills the party's places: index 0 for the leader, 1 to 8 for heroes in columns of two. Places 1
// and 2 are the upper and lower one of the first column, 3 and 4 those of the second. The x values
// are stored with the opposite sign, and SpawnMyCards turns them round.
void StageBattle::SetPosition(int count) {
  const float a = settings.xAddValue;
  arrayPosNow[0] = {a + settings.posXLeader, 0};
  for (int k = 1; k <= 8; ++k) {
    int column = (k - 1) / 2;
    float y = (k % 2 == 1) ? settings.posYHero : -settings.posYHero;
    arrayPosNow[static_cast<size_t>(k)] = {
        a + settings.posXFirstHero + static_cast<float>(column) * settings.intervalXHero, y};
  }
  // With an odd number the last hero is alone in its column and stands in the middle: of three
  // heroes, the third gets y 0. The bounds keep the index within the hero places.
  if (count % 2 == 1 && count >= 1 && count <= 8) arrayPosNow[static_cast<size_t>(count)][1] = 0;
}

// Replaces the whole party on the field. The filled slots are counted first because SetPosition
// needs the number to centre an odd last hero.
void StageBattle::SpawnMyCards() {
  UserInfo& info = record();
  int count = 0;
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot)
    if (info.inventory.GetCardInNowTroop(slot)) ++count;
  SetPosition(count);
  ReturnMyCards();

  leader_.x = -arrayPosNow[0][0];
  leader_.y = arrayPosNow[0][1];
  InitLeader();

  // Counts filled slots, not slot numbers, so an empty slot leaves no gap: heroes in slots 0 and 2
  // take places 1 and 2.
  int k = 0;
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot) {
    CardInfo* card = info.inventory.GetCardInNowTroop(slot);
    if (!card) continue;
    ++k;
    BattleCard* follower = TakeFromPool(followerPool_);
    follower->Reset(E_Card::myFollower);
    // The pool hands out cards that are not active, so this has to be set before the next one is
    // taken.
    follower->active = true;
    // Borrowed from the inventory, not copied: the pointer must stay good for as long as the
    // follower is on the field.
    follower->item = card;
    follower->level = card->level;
    follower->baseData = CardBaseData(*card);
    follower->x = -arrayPosNow[static_cast<size_t>(k)][0];
    follower->y = arrayPosNow[static_cast<size_t>(k)][1];
    followers_.push_back(follower);
    view().CardShown(*follower);
  }
  bool unlocked = LimitationManager::Instance() && LimitationManager::Instance()->leaderSkill;
  leaderSkillPanel.SetSkillCards(leaderInfo_, unlocked);
  skillPanel.SetCards(info);
}

// Rebuilds the party after the formation was edited, in the middle of a stage. Cool times are
// carried over so that closing the formation does not make used skills ready again.
void StageBattle::OnCloseTroopFormation(const std::vector<std::pair<int, float>>& skillCoolTime) {
  const int leaderBefore = static_cast<int>(leaderInfo_.type);
  ReturnMyCards();
  SpawnMyCards();
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  // Another leader starts with the cool time running; keeping the same one leaves the panel as it
  // was.
  if (static_cast<int>(leaderInfo_.type) != leaderBefore) leaderSkillPanel.SetCoolTimeAgain(nowF());
  // This has to follow SpawnMyCards, which sets the panel's cards without the list of cool times.
  skillPanel.SetCardsWithCoolList(record(), skillCoolTime, nowF());
}

void StageBattle::InitLeader() {
  leader_.Reset(E_Card::myLeader);
  leader_.active = true;
  leaderInfo_ = LeaderInfo(static_cast<E_Leader>(record().inventory.GetNowTroop().leader));
  leader_.baseData = CardBaseData(leaderInfo_);
  // Taken as it stands in the status manager at this moment; later changes of the status do not
  // alter the HP already given here.
  BigInteger hp = Status() ? Status()->nowHealthPowerReal : BigInteger(0);
  leader_.maxHp = hp;
  leader_.nowHp = hp;
  view().CardShown(leader_);
}

// ---- The march and the waves ---------------------------------------------------------------

void StageBattle::StepMarch(float deltaTime) {
  const float now = nowF();
  // A swing pauses the march. The walking animation stops just for pauses with more than 0.1 s
  // left, so very short ones do not make it flicker.
  if (resumeMoveTime > now) {
    if ((isCardMoving || isCameraMoving) && resumeMoveTime - now > 0.1f) {
      isCardMoving = isCameraMoving = false;
      view().SetWalking(false);
      view().SetCameraMoving(false);
    }
    return;
  }
  // This is 999 with nothing alive on the field, so the party keeps marching towards the next
  // wave.
  float a = GetNowEnemyFirstPosX();
  if (a < 7 && isCameraMoving) {
    isCameraMoving = false;
    view().SetCameraMoving(false);
  }
  float s = -(deltaTime * moveSpeed);
  // The step is cut so that the nearest enemy ends on the contact line. With the line at 1 and the
  // enemy at 1.2, a step of 0.5 becomes 0.2. An enemy already on or past the line makes s zero or
  // positive, which stops the march below.
  if (a - deltaTime * moveSpeed < settings.enemyContactXPos) s = settings.enemyContactXPos - a;
  if (s >= 0) {
    if (isCardMoving || isCameraMoving) {
      isCardMoving = isCameraMoving = false;
      view().SetWalking(false);
      view().SetCameraMoving(false);
    }
    return;
  }
  if (a > 5) {
    if (!isCardMoving) {
      isCardMoving = true;
      view().SetWalking(true);
    }
    if (!isCameraMoving) {
      isCameraMoving = true;
      view().SetCameraMoving(true);
    }
  }
  // The party stands still and the field moves: s is negative, so enemies and camp slide towards
  // it. The distance and the background below use s without the time scale.
  const float shift = s * timeScale();
  for (BattleCard* enemy : enemyCards_) enemy->x += shift;
  if (camp_.active && !camp_.isDead) camp_.x += shift;
  view().ScrollBackground(s * settings.backgroundSpeedMultiplier);

  myDistance -= s;
  if (myDistance > nextSpawnDistance) {
    SpawnEnemyCards();
    nextSpawnDistance += settings.enemySpawnInterval;
    // One long step brings one wave, not several. With an interval of 10, a distance of 25 and a
    // first mark of 0, the next mark of 10 is already passed, so it moves to 35.
    if (myDistance > nextSpawnDistance)
      nextSpawnDistance = myDistance + settings.enemySpawnInterval;
  }
}

void StageBattle::SpawnEnemyCards() {
  ++spawnCount;
  auto* table = TableDataManager::Instance();
  const int group = nowStageData->group_idx;
  // Once the waves are used up the camp comes instead: with 3 waves, the fourth call spawns it.
  if (spawnCount > nowStageData->enemy_wave_count) {
    auto row = table->GetEnemyCardByGroupIdx(group, E_EnemyRank::normal);
    if (!row) {
      engine::Log::Error("StageBattle: enemy group " + std::to_string(group) +
                         " has no normal enemy to size the camp of stage " +
                         std::to_string(nowStageData->idx) + "; no camp spawns");
      return;
    }
    // The camp has no row of its own for HP and takes five times that of a normal enemy of the
    // group, so 200 gives 1000.
    BigInteger hp = ParseAmount(row->hp, "hp", row->idx) * BigInteger(5);
    camp_.x = settings.firstEnemySpawnX;
    camp_.y = 0.74f;
    InitCamp(hp);
    ++report.campsSpawned;
    return;
  }
  ++report.wavesSpawned;
  for (int order = 0; order < nowStageData->normal_enemy_count; ++order) {
    auto row = table->GetEnemyCardByGroupIdx(group, E_EnemyRank::normal);
    if (!row) {
      engine::Log::Error("StageBattle: enemy group " + std::to_string(group) +
                         " has no normal enemy for a wave of stage " +
                         std::to_string(nowStageData->idx));
      return;
    }
    BattleCard* card = TakeEnemy();
    // Spreads the wave in a repeating pattern of five: middle, one side, middle, the other side,
    // middle. Each enemy also stands one interval behind the one before.
    float d = order % 5 == 1 ? settings.enemyYValue : order % 5 == 3 ? -settings.enemyYValue : 0;
    card->x =
        settings.firstEnemySpawnX + settings.enemyToEnemyXInterval * static_cast<float>(order);
    card->y = settings.firstEnemySpawnY + d;
    // The place is set before this call, since it ends by showing the card.
    InitEnemyByStage(*card, row);
  }
}

// ---- Cards ---------------------------------------------------------------------------------

BattleCard* StageBattle::TakeFromPool(std::vector<std::unique_ptr<BattleCard>>& pool) {
  // Hands out the first card not in play without marking it; the caller sets active, or the next
  // call returns the same card.
  for (auto& pooled : pool)
    if (!pooled->active) return pooled.get();
  pool.push_back(std::make_unique<BattleCard>());
  // The id is given once and stays through later uses. The pool holds its cards by unique_ptr, so
  // pointers to them stay good when the vector grows.
  pool.back()->id = nextCardId_++;
  return pool.back().get();
}

BattleCard* StageBattle::TakeEnemy() {
  BattleCard* card = TakeFromPool(enemyPool_);
  card->active = true;
  enemyCards_.push_back(card);
  return card;
}

// Finds a card in play by its id, or null when the id is unknown or the card has left the field.
// Delayed skill strikes keep ids and ask here again, so they notice a card that is gone.
BattleCard* StageBattle::CardById(int id) {
  if (id == leader_.id) return leader_.active ? &leader_ : nullptr;
  if (id == camp_.id) return camp_.active ? &camp_ : nullptr;
  for (auto& card : enemyPool_)
    if (card->id == id) return card->active ? card.get() : nullptr;
  for (auto& card : followerPool_)
    if (card->id == id) return card->active ? card.get() : nullptr;
  return nullptr;
}

// The way a card leaves the field. Both of its owners are cancelled first, because pending steps
// hold raw pointers and would otherwise act on the card after the pool has given it out again. A
// second call does nothing.
void StageBattle::ReturnCard(BattleCard& card) {
  if (!card.active) return;
  schedule_.CancelOwner(CardOwner(card));
  schedule_.CancelOwner(AttackOwner(card));
  card.active = false;
  // The camp object stays around between stages, so it is also marked dead for code that looks at
  // isDead.
  if (&card == &camp_) camp_.isDead = true;
  // This shortens the lists, so a loop that returns cards must not iterate over them directly.
  std::erase(enemyCards_, &card);
  std::erase(followers_, &card);
  if (boss_ == &card) boss_ = nullptr;
  view().CardReturned(card);
}

// Takes cards from the back until none is left, since ReturnCard erases each one from the list
// being emptied.
void StageBattle::ReturnEnemyCards() {
  while (!enemyCards_.empty()) ReturnCard(*enemyCards_.back());
  ReturnCard(camp_);
}

void StageBattle::ReturnMyCards() {
  while (!followers_.empty()) ReturnCard(*followers_.back());
}

void StageBattle::ReturnAllCards() {
  ReturnEnemyCards();
  ReturnMyCards();
  ReturnCard(leader_);
}

void StageBattle::SetUnbeatable(BattleCard& card, float seconds) {
  card.isUnbeatable = true;
  BattleCard* target = &card;
  // The card owns the timer, so returning it within this time drops the step and a reused card
  // does not lose its new protection early.
  At(seconds, CardOwner(card), [target] { target->isUnbeatable = false; });
}

void StageBattle::InitEnemyByStage(BattleCard& card,
                                   const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  card.Reset(E_Card::normalEnemy);
  // The picture is a cosmetic draw: the rules' random source is left where it was.
  auto saved = engine::Random::Engine();
  card.baseData = CardBaseData(*row);
  engine::Random::Engine() = saved;
  // Empty names are left out of the draw, so two filled columns give two equal choices. If all
  // three are empty, the picture from the base data stays.
  std::vector<std::string> pictures;
  for (const std::string* name :
       {&row->character_img1_name, &row->character_img2_name, &row->character_img3_name})
    if (!name->empty()) pictures.push_back(*name);
  if (!pictures.empty()) card.baseData.character_img_name = pictures[cosmetic_() % pictures.size()];
  card.enemyData = row;
  // The reduction is a fraction: 1000 HP with a buff of 0.1 gives 900.
  BigInteger hp = BigNumber::MultiplyWithFloat(ParseAmount(row->hp, "hp", row->idx),
                                               1 - Buff(E_Status::normalEnemyHealthPowerReduce));
  card.maxHp = hp;
  card.nowHp = hp;
  SetUnbeatable(card, 0.5f);
  view().CardShown(card);
}

void StageBattle::InitBossByStage(BattleCard& card,
                                  const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  card.Reset(E_Card::bossEnemy);
  // The random source is put back after the base data is built, so that creating the card does not
  // shift later rolls for drops and critical hits.
  auto saved = engine::Random::Engine();
  card.baseData = CardBaseData(*row);
  engine::Random::Engine() = saved;
  card.enemyData = row;
  card.defaultHealthPower = ParseAmount(row->hp, "hp", row->idx);
  // LeaderGetDamage reads the strength of a blow from here.
  card.defaultAttackPower = ParseAmount(row->atk, "atk", row->idx);
  BigInteger hp = BigNumber::MultiplyWithFloat(card.defaultHealthPower,
                                               1 - Buff(E_Status::bossEnemyHealthPowerReduce));
  card.maxHp = hp;
  card.nowHp = hp;
  card.spd = row->spd;
  view().BossHp(card.nowHp, card.maxHp);
  view().Sound("Effect_BossAppear");
  SetUnbeatable(card, 0.5f);
  BattleCard* boss = &card;
  // The attack loop begins 0.85 s after the boss appears, and its first swing comes one spd later:
  // with spd 1.5, at 2.35 s.
  At(0.85f, CardOwner(card), [this, boss] {
    if (boss->IsLivingState()) StartEnemyAttack(*boss);
  });
  At(0.25f, CardOwner(card), [this] { view().ShakeCamera(false, true); });
  view().CardShown(card);
}

void StageBattle::InitCamp(const BigInteger& hp) {
  // The one camp object is reused from stage to stage and gets no unbeatable time.
  schedule_.CancelOwner(CardOwner(camp_));
  // Reset is not used for the camp, so a field that must start fresh with each camp needs its own
  // line here.
  camp_.active = true;
  camp_.isDead = false;
  camp_.willDead = false;
  camp_.isUnbeatable = false;
  camp_.isSendData = false;
  camp_.cardType = E_Card::camp;
  camp_.baseData = CardBaseData();
  camp_.originalHp = hp;
  camp_.maxHp = hp;
  camp_.nowHp = hp;
  camp_.damageCount = 0;
  view().CardShown(camp_);
}

void StageBattle::StartEnemyAttack(BattleCard& card) {
  // Keeps one attack loop per card. The loop has an owner apart from the card's other steps, so
  // EnemyDead can stop the attacks while the timer that returns the card goes on.
  schedule_.CancelOwner(AttackOwner(card));
  BattleCard* enemy = &card;
  At(card.spd, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
}

// One turn of the attack loop, which schedules its own next turn. With spd 1.5 a card in range
// swings again after 1.5 s, and one out of range looks again after 3 s.
void StageBattle::EnemyAttackTick(BattleCard& card) {
  BattleCard* enemy = &card;
  if (settings.enemyAttackAreaXPos > card.nowPosition() && leader_.active) {
    view().CardAttacks(card);
    view().Sound("Skill_Normal_1");
    const float delay = MeleeDelay() * timeMultiplier();
    // The blow lands after the swing has started, so both sides are checked again: a leader or
    // enemy that fell in between cancels the hit.
    At(delay, CardOwner(card), [this, enemy] {
      if (!leader_.active || !leader_.IsLivingState() || !enemy->IsLivingState()) return;
      ActionData data;
      data.actionCard = enemy;
      data.targetCard = &leader_;
      data.attackType = E_Attack::normal;
      LeaderGetDamage(data);
    });
    At(card.spd, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
  } else {
    At(card.spd * 2, AttackOwner(card), [this, enemy] { EnemyAttackTick(*enemy); });
  }
}

// Takes the HP change worked out for a hit, negative for damage, and sends it to the leader, the
// camp or an enemy. A target no longer alive ignores it, so one more hit cannot kill it twice.
void StageBattle::GetDamageNow(BattleCard& target, ActionData& data) {
  if (target.cardType == E_Card::myLeader) {
    LeaderGetDamage(data);
    return;
  }
  if (!target.IsLivingState()) return;
  BigInteger change = data.targetChangedHealthPowerValue;
  // The leader's passive adds its share on top: a change of -100 with a coefficient of 0.5 becomes
  // -150.
  if (data.attackType == E_Attack::rateAttack && leaderSkillPanel.ratePassiveSkillData &&
      !leaderSkillPanel.ratePassiveSkillData->skill_coefficient.empty())
    change = change + BigNumber::MultiplyWithFloat(
                          change, leaderSkillPanel.ratePassiveSkillData->skill_coefficient[0]);
  // A hit that cannot land (the battle is not in play) must not leave the card marked as about
  // to die: it would stay on the field alive and unbeatable.
  const bool lands = isGaming && !target.isDead;
  if (lands && target.nowHp + change <= BigInteger(0)) target.willDead = true;
  if (target.cardType == E_Card::camp)
    ChangeCampHp(change);
  else
    ChangeEnemyHp(target, change);
  // Counts the hits a target survived; the killing blow is left out.
  if (target.IsLivingState()) ++target.damageCount;
  view().CardHit(target, change, data.attackType, data.criticalType);
}

void StageBattle::ChangeEnemyHp(BattleCard& card, const BigInteger& amount) {
  if (!isGaming || card.isDead) return;
  // HP stops at zero: 30 left and a change of -50 give 0.
  card.nowHp = BigInteger::Max(BigInteger(0), card.nowHp + amount);
  // In other battle modes the HP changes here, but the bar and the death are not handled.
  if (!mode.isStage()) return;
  if (card.nowHp > BigInteger(0)) {
    if (card.cardType == E_Card::bossEnemy) view().BossHp(card.nowHp, card.maxHp);
    return;
  }
  if (card.cardType == E_Card::bossEnemy) view().BossHp(BigInteger(0), card.maxHp);
  EnemyDead(card);
}

// Settles a fall once, whatever number of hits arrive. A normal enemy counts towards quest and
// progress and leaves its drops; a boss decides the fight and stays on the field until
// SetGameClear removes it.
void StageBattle::EnemyDead(BattleCard& card) {
  if (card.isDead) return;
  card.isDead = true;
  schedule_.CancelOwner(AttackOwner(card));
  if (card.cardType == E_Card::normalEnemy) {
    if (!card.isSendData) {
      card.isSendData = true;
      ReportQuest(E_Quest::killEnemy, 1);
      ++report.kills;
      NormalEnemyDead();
    }
    ExhaustEnemy(card);
    return;
  }
  if (card.cardType == E_Card::bossEnemy) {
    // The fight is decided here: a failure arriving while the boss falls changes nothing.
    if (outcome_ == Outcome::none) outcome_ = Outcome::cleared;
    view().Sound("Effect_BossDeath");
    At(0.4f, kStageSlot, [this] { SetGameClear(); });
  }
}

// Gives a normal enemy's drops at once but leaves the card on the field for one more second before
// it returns to the pool.
void StageBattle::ExhaustEnemy(BattleCard& card) {
  if (card.cardType == E_Card::normalEnemy) AcquireDroppedRewards(false, card.x, card.y);
  BattleCard* target = &card;
  At(1.0f, CardOwner(card), [this, target] { ReturnCard(*target); });
}

void StageBattle::ChangeCampHp(const BigInteger& amount) {
  if (!isGaming) return;
  camp_.nowHp = BigInteger::Max(BigInteger(0), camp_.nowHp + amount);
  if (!mode.isStage()) return;
  if (camp_.nowHp <= BigInteger(0)) {
    view().BossHp(BigInteger(0), camp_.maxHp);
    CampDead();
  }
}

// Marks the camp dead before anything else, so further hits are refused. Its fall counts as a kill
// for the quest but not towards the wave progress.
void StageBattle::CampDead() {
  camp_.isDead = true;
  AcquireDroppedRewards(true, camp_.x, camp_.y);
  SetAfterCamp();
  ReportQuest(E_Quest::killEnemy, 1);
}

void StageBattle::NormalEnemyDead() {
  killedEnemyCount += 1;
  // A stage with no enemies to count reports 0 instead of dividing by zero.
  view().Progress(totalEnemyCount > 0 ? killedEnemyCount / totalEnemyCount : 0);
}

// Works out and applies a blow against the leader. Raid attacks bring their damage in the data,
// other attacks use the enemy's attack power. With a power of 200, a reduction of 0.1 gives -180,
// and the upper advantage turns that into -234.
void StageBattle::LeaderGetDamage(ActionData& data) {
  if (!leader_.active || !leader_.IsLivingState()) return;
  const float reduce = Buff(E_Status::attackDamageReduce);
  BattleCard* enemy = static_cast<BattleCard*>(data.actionCard);
  BigInteger change;
  if (data.attackType == E_Attack::raidEnemy || data.attackType == E_Attack::raidEnemySkill)
    change = BigNumber::MultiplyWithFloat(data.targetChangedHealthPowerValue, 1 - reduce);
  else
    change = BigNumber::MultiplyWithFloat(-(enemy ? enemy->defaultAttackPower : BigInteger(0)),
                                          1 - reduce);
  if (data.advantage() == E_Advantage::upper) change = BigNumber::MultiplyWithFloat(change, 1.3f);
  data.targetChangedHealthPowerValue = change;
  if (leader_.nowHp + change <= BigInteger(0)) leader_.willDead = true;
  leader_.nowHp = BigInteger::Max(BigInteger(0), leader_.nowHp + change);
  view().CardHit(leader_, change, data.attackType, data.criticalType);
  if (leader_.nowHp <= BigInteger(0)) LeaderDead();
}

// In stage mode the leader's death ends the fight as a failure; in other modes it is just marked.
void StageBattle::LeaderDead() {
  if (leader_.isDead) return;
  leader_.isDead = true;
  if (mode.isStage()) SetGameOver(E_FailReason::dead);
}

bool StageBattle::LeaderRecoverHp(const BigInteger& value) {
  BigInteger heal = value;
  // The heal is cut to what is missing: at 80 of 100 HP, a heal of 50 gives 20.
  if (leader_.nowHp + heal > leader_.maxHp) heal = leader_.maxHp - leader_.nowHp;
  if (leader_.maxHp > leader_.nowHp) leader_.nowHp = leader_.nowHp + heal;
  return true;
}

// ---- Range questions -----------------------------------------------------------------------

BattleCard* StageBattle::FindLastEnemy() {
  if (enemyCards_.empty()) return nullptr;
  BattleCard* held = enemyCards_.front();
  for (BattleCard* card : enemyCards_)
    if (card->nowPosition() > held->nowPosition() && card->CanDamage()) held = card;
  return held;
}

bool StageBattle::EnemyInRange(float myRange) const {
  for (const BattleCard* card : enemyCards_)
    if (card->IsLivingState() && card->nowPosition() < myRange) return true;
  return camp_.active && camp_.IsLivingState() && camp_.nowPosition() < myRange;
}

float StageBattle::GetNowEnemyFirstPosX() const {
  // A standing camp decides the distance, even when an enemy is nearer.
  if (camp_.active && camp_.IsLivingState()) return camp_.nowPosition();
  float first = 999;
  for (const BattleCard* card : enemyCards_)
    if (card->IsLivingState()) first = std::min(first, card->nowPosition());
  return first;
}

std::vector<BattleCard*> StageBattle::FindEnemiesInAttackRange(float xPos) {
  std::vector<BattleCard*> found;
  for (BattleCard* card : enemyCards_)
    if (card->nowPosition() < xPos && card->CanDamage()) found.push_back(card);
  // The camp goes last, so a projectile with a limited number of hits spends them on enemies
  // first.
  if (camp_.active && camp_.CanDamage() && camp_.nowPosition() < xPos) found.push_back(&camp_);
  return found;
}

BattleCard* StageBattle::GetCardObjectByInfo(
    const std::shared_ptr<DatabaseSkill::SkillData>& skill) {
  if (!skill) return nullptr;
  // Rows are compared by pointer, so the skill has to be the table's own object and not a copy.
  for (BattleCard* card : followers_)
    if (card->item &&
        TableDataManager::Instance()->GetSkillDataWithCardIdx(card->item->idx) == skill)
      return card;
  return nullptr;
}

void StageBattle::SetMoveDelay(float time) {
  // The later time wins, so a short pause cannot cut a longer one: paused until 12, a request
  // until 11 changes nothing.
  resumeMoveTime = std::max(resumeMoveTime, nowF() + time);
}

void StageBattle::SetActionDelay(float time) {
  resumeActionTime = std::max(resumeActionTime, nowF() + time);
}

float StageBattle::ConverToMoveSpeed(float stat) {
  // A stat of 3 gives 60; below 1 the speed stays at 20 and above 5 at 100.
  return std::clamp(stat * 20, 20.0f, 100.0f);
}

float StageBattle::ConverToAttackSpeed(float stat) {
  // Turns attacks per second into a wait: 2 gives 0.5 s. Very fast stats stop at 0.15 s and slow
  // ones at 0.8 s.
  return std::clamp(1 / stat, 0.15f, 0.8f);
}

// The two speeds are kept copies of the status. After a buff or the party changes, this has to run
// or the march and the swings go on at the old pace.
void StageBattle::RefreshStatus() {
  moveSpeed = ConverToMoveSpeed(Buff(E_CalculatedStatus::moveSpeed));
  attackDelay = ConverToAttackSpeed(Buff(E_CalculatedStatus::attackSpeed));
}

void StageBattle::RefreshLeaderSkillPanel() {
  if (!leader_.active) return;
  bool unlocked = LimitationManager::Instance() && LimitationManager::Instance()->leaderSkill;
  leaderSkillPanel.SetSkillCards(leaderInfo_, unlocked);
}

void StageBattle::RefreshBossIconLock() {
  view().BossLock(!isCampClear);
}

// ---- The party's attacks -------------------------------------------------------------------

void StageBattle::StepLeaderAttack() {
  if (resumeActionTime > nowF()) return;
  if (frame_ < routines_.leaderAttackFrame) return;
  if (EnemyInRange(settings.enemyAttackAreaXPos)) {
    LeaderSwing();
    // The march resumes after half the attack delay and the next swing follows after all of it:
    // with 0.5 s, at 0.25 and 0.5.
    SetMoveDelay(attackDelay * 0.5f);
    SetActionDelay(attackDelay);
  } else {
    // With nothing in reach, the search is repeated three frames later and not in each frame.
    routines_.leaderAttackFrame = frame_ + 3;
  }
}

void StageBattle::LeaderSwing() {
  if (!leader_.active) return;
  // Runs through 0, 1 and 2 and starts again.
  leader_.attackCount = (leader_.attackCount + 1) % 3;
  view().CardAttacks(leader_);
  view().Sound("Skill_Normal_1");
  const float delay = MeleeDelay() * timeMultiplier();
  // Targets are chosen when the blow lands, not when the swing starts, so enemies that came into
  // reach meanwhile are hit too. One critical roll holds for all of them.
  At(delay, CardOwner(leader_), [this] {
    if (!leader_.IsLivingState()) return;
    std::vector<BattleCard*> targets = FindEnemiesInAttackRange(settings.enemyAttackAreaXPos);
    E_Attack type = E_Attack::normal;
    if (settings.criticalSkillNum >= 0 && leaderSkillPanel.CanRatePassive(nowF()))
      type = E_Attack::rateAttack;
    E_Critical critical = Status() ? Status()->RollCritical() : E_Critical::normal;
    if (critical != E_Critical::normal) view().ShakeCamera(leader_.x < 0, false);
    for (BattleCard* target : targets)
      if (target->CanDamage()) Hit(leader_, *target, type, critical, nullptr, nullptr, 0);
  });
}

// Gathers who strikes whom and with what, lets the status manager work out the damage in that
// data, and passes it on. The party's swings and skills all come through here.
void StageBattle::Hit(BattleCard& attacker, BattleCard& target, E_Attack type, E_Critical critical,
                      const std::shared_ptr<DatabaseSkill::SkillData>& skill,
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
  if (StatusManager* s = Status()) s->CalculateMyAttackDamage(data);
  GetDamageNow(target, data);
}

void StageBattle::StepHeroSkill() {
  const float now = nowF();
  // The skill delay is shared with StepLeaderSkill, so a hero's skill also holds back the
  // leader's. Step asks the heroes first, which gives them the first choice when both are ready.
  if (now < routines_.heroSkillNext || resumeSkillTime > now) return;
  float x = GetNowEnemyFirstPosX();
  auto skill = skillPanel.GetActiveSkill(x, now, isGaming, mode);
  if (skill)
    if (BattleCard* card = GetCardObjectByInfo(skill)) {
      UseSkill(*card);
      resumeSkillTime = now + settings.skillDelay;
    }
  routines_.heroSkillNext = now + settings.skillSearchTimeInterval;
}

void StageBattle::StepLeaderSkill() {
  const float now = nowF();
  if (now < routines_.leaderSkillNext || resumeSkillTime > now) return;
  float x = GetNowEnemyFirstPosX();
  if (auto skill = leaderSkillPanel.GetActiveSkill(x, now, isGaming, mode)) {
    UseLeaderSkillNow(skill);
    resumeSkillTime = now + settings.skillDelay;
  }
  routines_.leaderSkillNext = now + settings.skillSearchTimeInterval;
}

void StageBattle::UseSkill(BattleCard& follower) {
  // The cool time starts before the skill takes effect, so the next search does not find it ready.
  skillPanel.SetSkillCoolTimeInPlay(follower.item ? follower.item->idx : 0, nowF());
  UseSpecialSkillNow(follower);
}

void StageBattle::UseSpecialSkillNow(BattleCard& follower) {
  if (!follower.item) return;
  auto skill = TableDataManager::Instance()->GetSkillDataWithCardIdx(follower.item->idx);
  if (!skill) {
    engine::Log::Error("StageBattle: card " + std::to_string(follower.item->idx) +
                       " has no skill row to fire");
    return;
  }
  ++report.heroSkills;
  const float level = static_cast<float>(follower.level);
  switch (skill->skill_effect_type) {
    case 2: {
      // The fraction is cut off before multiplying: coefficient 2, level-up 0.5 and level 3 give
      // 2.5, which heals twice the attack power.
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
      // The buff may touch the move or attack speed, which are kept as copies.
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

void StageBattle::AreaSkill(BattleCard& follower, std::shared_ptr<DatabaseSkill::SkillData> skill) {
  const auto timing = settings.TimingOf(skill->effect_number);
  float actionDelay = 0.1f;
  if (timing.damageDelay > 0) actionDelay += timing.damageDelay;
  // Negative timings count as zero. An action delay of 0.2 and a damage delay of 0.3 give 0.2 +
  // 0.1 + 0.3 = 0.6 s before the first strike.
  const float wait =
      std::max(0.0f, timing.actionDelay) + std::max(0.0f, timing.delayForAction) + actionDelay;
  view().CardAttacks(follower);
  const int id = follower.id;
  At(wait, CardOwner(follower), [this, id, skill] {
    BattleCard* self = CardById(id);
    if (!self) return;
    float range = mode.GetRange(static_cast<float>(skill->effect_range));
    E_Critical critical = Status() ? Status()->RollCritical() : E_Critical::normal;
    // The targets and the critical result are fixed at the first strike, and the repeats use the
    // same ones. Ids are kept instead of pointers, so a target that leaves in between is skipped.
    std::vector<int> targets;
    for (BattleCard* target : FindEnemiesInAttackRange(range)) targets.push_back(target->id);
    AreaSkillStrike(id, skill, std::move(targets), critical, std::max(1, skill->repeat_count));
  });
}

// One strike of an area skill, which schedules the next until left runs out; 3 gives three
// strikes. The chain belongs to the follower and ends when that card leaves the field.
void StageBattle::AreaSkillStrike(int followerId, std::shared_ptr<DatabaseSkill::SkillData> skill,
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

void StageBattle::ProjectileSkill(BattleCard& follower,
                                  std::shared_ptr<DatabaseSkill::SkillData> skill) {
  view().CardAttacks(follower);
  // Other skills of this type show the attack but launch nothing.
  if (skill->idx != 101 && skill->idx != 201 && skill->idx != 301) return;
  const int id = follower.id;
  for (int k = 0; k < std::max(0, skill->projectile_count); ++k) {
    // The shots leave one after the other and each needs the flight time: with an interval of 0.2
    // and a flight of 0.5 they land at 0.5, 0.7 and 0.9 s.
    const float fired = skill->projectile_interval * static_cast<float>(k);
    At(fired + settings.projectileFlightTime, CardOwner(follower), [this, id, skill] {
      BattleCard* self = CardById(id);
      if (!self) return;
      float range = mode.GetRange(static_cast<float>(skill->effect_range)) * 1.5f;
      E_Critical critical = Status() ? Status()->RollCritical() : E_Critical::normal;
      int hits = std::max(1, skill->collision_count);
      for (BattleCard* target : FindEnemiesInAttackRange(range)) {
        // Limits how many targets one shot strikes: a collision count of 2 hits the first two in
        // the list.
        if (hits-- <= 0) break;
        Hit(*self, *target, E_Attack::followerSkill, critical, skill, nullptr, self->level);
      }
    });
  }
}

void StageBattle::OnClickLeaderSkill(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill) {
  view().Sound("Effect_Tap");
  if (skill && skill->type == 2) UseLeaderSkillNow(skill);
}

void StageBattle::UseLeaderSkillNow(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill) {
  // Checked here as well as on a click, because automatic play calls this directly.
  if (!skill || skill->type != 2) return;
  ++report.leaderSkills;
  // The last two digits choose the effect: 1 strikes the enemies, 2 gives timed buffs, 4 shortens
  // the heroes' cool times. An idx of 204 is kind 4.
  const int kind = skill->idx % 100;
  ReportQuest(E_Quest::useLeaderSkill, 1);
  if (kind != 1 && kind != 2 && kind != 4) return;
  // The cool time begins at once although the effect follows a moment later, so the skill cannot
  // be chosen again in between.
  leaderSkillPanel.SetCoolTimeActive(skill->idx, nowF());
  view().CardAttacks(leader_);
  At(0.3f * timeMultiplier(), CardOwner(leader_), [this, skill, kind] {
    UserInfo& info = record();
    auto first = [](const std::vector<float>& list) { return list.empty() ? 0.0f : list[0]; };
    if (kind == 1) {
      E_Critical critical = Status() ? Status()->RollCritical() : E_Critical::normal;
      LeaderAttackSkillStrike(skill, critical, std::max(1, skill->repeat_count));
    } else if (kind == 2) {
      SetActionDelay(1);
      view().Sound(skill->sound_name);
      const float level = static_cast<float>(info.training.leaderSkillLevels[1]);
      // The level lengthens the buff up to a limit: 10 s plus 0.5 for each of 8 levels is 14,
      // which a limit of 12 cuts to 12.
      float duration =
          std::clamp(skill->buff_duration_time + skill->levelup_buff_duration_time * level, 0.0f,
                     skill->levelup_buff_duration_max);
      for (size_t k = 0; k < skill->buff_idx.size(); ++k) {
        // The coefficient lists may be shorter than the list of buffs; a missing entry counts as
        // 0.
        float coefficient = k < skill->skill_coefficient.size() ? skill->skill_coefficient[k] : 0;
        float levelUp = k < skill->levelup_coefficient.size() ? skill->levelup_coefficient[k] : 0;
        if (StatusManager* s = Status())
          s->SetTimeBuff(static_cast<E_Status>(skill->buff_idx[k]), coefficient + levelUp * level,
                         duration);
      }
      RefreshStatus();
    } else {
      view().Sound(skill->sound_name);
      const float level = static_cast<float>(info.training.leaderSkillLevels[3]);
      skillPanel.SetSkillCoolTimeReduce(
          static_cast<int>(leader_.baseData.attribute),
          first(skill->skill_coefficient) + first(skill->levelup_coefficient) * level, nowF());
    }
  });
}

void StageBattle::LeaderAttackSkillStrike(std::shared_ptr<DatabaseSkill::LeaderSkillData> skill,
                                          E_Critical critical, int left) {
  if (!leader_.active) return;
  const int level = record().training.GetLeaderSkillLevel(skill->idx);
  float range = mode.GetRange(static_cast<float>(skill->effect_range));
  // Unlike a hero's area skill, each repeat searches for targets again, so enemies that have come
  // into range since the last strike are hit.
  for (BattleCard* target : FindEnemiesInAttackRange(range))
    if (target->CanDamage())
      Hit(leader_, *target, E_Attack::leaderSkill, critical, nullptr, skill, level);
  view().Sound(skill->sound_name);
  view().ShakeCamera(leader_.x < 0, true);
  if (--left <= 0) return;
  At(skill->repeat_interval, CardOwner(leader_),
     [this, skill, critical, left] { LeaderAttackSkillStrike(skill, critical, left); });
}

// ---- Automatic play, the camp and the boss -------------------------------------------------

bool StageBattle::isAutoBattle() const {
  // The system manager's switch is shared beyond this battle; the battle's own flag serves when
  // there is none.
  return SystemManager::Exists() ? SystemManager::Instance()->isAutoBattle : ownAutoBattle_;
}

void StageBattle::SetAutoBattle(bool isOn) {
  if (SystemManager::Exists())
    SystemManager::Instance()->isAutoBattle = isOn;
  else
    ownAutoBattle_ = isOn;
  // Acts on the fight already under way, while the two start routines read the setting again for
  // the next one.
  routines_.leaderSkill = isOn;
  routines_.leaderSkillNext = 0;
}

// Ends the wave part of the stage once the camp has fallen. Either the boss fight follows by
// itself, or the waves come back and the boss is opened for the player to enter.
void StageBattle::SetAfterCamp() {
  schedule_.CancelOwner(kMainSlot);
  routines_.march = false;
  routines_.heroSkill = false;
  routines_.leaderSkill = false;
  // Keeps OnClickBossBtn from starting a fight while the field is being changed.
  isDoingTransition = true;
  view().Dissolve(1.2f, 0.8f, 0.5f);
  if (isAutoBoss) {
    At(1.9f, kStageSlot, [this] {
      // The boss must be open and the transition over before the click below, which refuses the
      // entry otherwise.
      SetBossCanEnter(true);
      isDoingTransition = false;
      OnClickBossBtn();
      // A refused entry (the boss feature still locked, popups blocked) would leave the field
      // empty for good: the waves come back as they do without the automatic entry.
      if (!isBoss) ResetStage();
    });
  } else {
    // The waves are back first, and the boss opens about a second later.
    At(1.9f, kStageSlot, [this] { ResetStage(); });
    At(3.0f, kStageSlot, [this] { SetBossCanEnter(true); });
  }
}

void StageBattle::OnClickBossBtn() {
  if (LimitationManager::Instance() && !LimitationManager::Instance()->boss) return;
  if (InputManager::Instance() && !InputManager::Instance()->canOpenPopup()) return;
  // Without an input manager to ask, the battle applies its own rule: no entry during a boss fight
  // or within the pause after the last one.
  if (!InputManager::Instance() && (isBoss || nowF() < bossBannedTime)) return;
  if (isCampClear && !isDoingTransition) StartBossBattle();
}

// The player may retreat just while the boss is alive on the field, not during its entrance or its
// fall.
void StageBattle::OnClickExitBossBtn() {
  if (isGaming && boss_ && boss_->IsLivingState()) SetGameOver(E_FailReason::click);
}

// Clears the field and begins the boss fight with a newly spawned party, so the leader enters with
// full HP and all skills ready.
void StageBattle::StartBossBattle() {
  isGaming = false;
  schedule_.CancelOwner(kMainSlot);
  routines_ = Routines{};
  isCardMoving = false;
  view().SetWalking(false);
  ReturnAllCards();
  SpawnMyCards();
  isBossClear = false;
  // A result left from an earlier fight would make SetGameOver ignore this one.
  outcome_ = Outcome::none;
  isBoss = true;
  ResetAllSkill();
  auto row = TableDataManager::Instance()->GetEnemyCardByGroupIdx(nowStageData->group_idx,
                                                                  E_EnemyRank::boss);
  // The fight goes on without a boss, and the time limit then ends it.
  if (!row)
    engine::Log::Error("StageBattle: enemy group " + std::to_string(nowStageData->group_idx) +
                       " has no boss for stage " + std::to_string(nowStageData->idx) +
                       "; the fight runs without one");
  StartBossRoutine(row);
}

// Plays the entrance as nested steps. With a multiplier of 1 the boss appears after 1 s, the time
// limit starts at 1.8 s and the party may strike from 2 s. All steps share the main slot, so one
// cancel stops the entrance wherever it is.
void StageBattle::StartBossRoutine(const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  const float m = timeMultiplier();
  stopInputTime = nowF() + 3;
  std::string name = row ? TableDataManager::Instance()->GetLocalString(row->name_string_idx) : "";
  view().BossMode(true, name);
  view().Music("");
  view().Sound("Effect_BossWarning");
  At(m, kMainSlot, [this, row, m] {
    if (row) {
      BattleCard* card = TakeEnemy();
      // The march stays off in this fight, so the boss keeps this place.
      card->x = 2.9f;
      card->y = 0;
      boss_ = card;
      InitBossByStage(*card, row);
      ++report.bossesSpawned;
    }
    view().Music("BGM_Boss_1");
    At(m * 0.8f, kMainSlot, [this] {
      routines_.time = true;
      routines_.timeStart = nowF();
      routines_.timeEnd = nowF() + TableDataManager::Instance()->GetCommonData(kBossTimeLimitRow);
      routines_.timeFiring = false;
      At(0.2f, kMainSlot, [this] {
        isGaming = true;
        routines_.leaderAttack = true;
        routines_.leaderAttackFrame = 0;
        routines_.heroSkill = true;
        routines_.heroSkillNext = 0;
        if (isAutoBattle()) {
          routines_.leaderSkill = true;
          routines_.leaderSkillNext = 0;
        }
      });
    });
  });
}

// Runs in two parts: the bar shrinks until the limit, then one more second passes before the
// failure. A boss that falls within that second still wins, because the battle remains in play.
void StageBattle::StepTimeLimit() {
  const float now = nowF();
  if (!routines_.timeFiring) {
    if (now < routines_.timeEnd && !isBossClear) {
      // After 5 s the bar shows 1 - 7.5 / 15 = 0.5, and after 20 s it shows 1 - 30 / 30 = 0.
      float e = now - routines_.timeStart;
      // The fill runs on its own curve, whatever the limit: empty after 20 s.
      timeBarFill = std::max(0.0f, 1 - 1.5f * e / (e + 10));
      view().TimeBar(timeBarFill);
      return;
    }
    routines_.timeFiring = true;
    routines_.timeFireAt = now + 1;
  }
  if (now >= routines_.timeFireAt) {
    routines_.time = false;
    SetGameOver(E_FailReason::time);
  }
}

// Stops the fighting without removing anyone from the field. A leader's blow still on its way may
// land afterwards but takes no HP, since isGaming is false.
void StageBattle::StopBattleRoutines() {
  isGaming = false;
  routines_ = Routines{};
  // Just the attack loops of the enemies are cancelled. Their other steps stay, among them the
  // returns that SetGameClear schedules right before this call.
  for (BattleCard* card : enemyCards_) schedule_.CancelOwner(AttackOwner(*card));
  for (BattleCard* card : followers_) schedule_.CancelOwner(CardOwner(*card));
}

// ---- Clear and failure ---------------------------------------------------------------------

void StageBattle::SetGameClear() {
  if (outcome_ == Outcome::failed) return;
  outcome_ = Outcome::cleared;
  isBossClear = true;
  schedule_.CancelOwner(kMainSlot);
  // Loops over a copy, so a card leaving the list could not upset the iteration.
  for (BattleCard* card : std::vector<BattleCard*>(enemyCards_)) {
    // The boss returns without a drop of its own; other enemies leave theirs as usual.
    if (card == boss_) {
      BattleCard* boss = card;
      At(1.0f, CardOwner(*card), [this, boss] { ReturnCard(*boss); });
    } else {
      ExhaustEnemy(*card);
    }
  }
  StopBattleRoutines();
  ++report.stagesCleared;
  At(2 * timeMultiplier(), kMainSlot, [this] {
    view().Music("");
    // StartNewStage has already raised the highest stage to this one on a first visit, so equality
    // means a first clear. Playing stage 4 again with 5 as the highest gives no rewards.
    if (nowStageData->idx >= record().user.highestStage) {
      std::vector<InventoryItemInfo> rewards = GetRewards();
      if (!rewards.empty()) {
        // Every reward is granted, whatever number of cells the dialog has to show them.
        for (const InventoryItemInfo& reward : rewards) record().inventory.AddInventoryItem(reward);
        clearDialogRewards = rewards;
        isClearDialogOpen = true;
        clearDialogConfirmed_ = false;
        view().Sound("Effect_BossClear");
        view().ClearDialog(rewards, true, 3);
        // The dialog counts 2, 1, 0, and at 0 it confirms itself. If the player has confirmed
        // earlier, the remaining steps do nothing.
        for (int k = 1; k <= 3; ++k)
          At(static_cast<float>(k), kDisplay, [this, k] {
            if (!isClearDialogOpen) return;
            view().ClearDialog(clearDialogRewards, true, 3 - k);
            if (k == 3) ConfirmClearDialog();
          });
        return;
      }
    }
    GameClearBossBattle();
  });
}

void StageBattle::ConfirmClearDialog() {
  // The player and the count-down can both confirm; the first one wins, as a second pass would
  // lead into the next stage twice.
  if (!isClearDialogOpen || clearDialogConfirmed_) return;
  clearDialogConfirmed_ = true;
  isClearDialogOpen = false;
  view().ClearDialog(clearDialogRewards, false, 0);
  GameClearBossBattle();
}

// Each entry of the first-clear list is rolled by itself, so one clear can give several rewards or
// none.
std::vector<InventoryItemInfo> StageBattle::GetRewards() const {
  std::vector<InventoryItemInfo> rewards;
  if (!nowStageData) return rewards;
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList) {
    if (drop->drop_idx != nowStageData->first_clear_reward) continue;
    if (!(engine::Random::Value() < drop->item_drop_rate)) continue;
    int count = drop->item_drop_min == drop->item_drop_max
                    ? drop->item_drop_min
                    : engine::Random::Range(drop->item_drop_min, drop->item_drop_max);
    rewards.emplace_back(drop->currency_type, BigInteger(count));
  }
  return rewards;
}

void StageBattle::GameClearBossBattle() {
  ReportQuest(E_Quest::clearBoss, 1);
  // Holds the boss entry back for a moment while the stage changes.
  bossBannedTime = nowF() + 1.5f;
  isBoss = false;
  auto* table = TableDataManager::Instance();
  UserInfo& info = record();
  if (nowStageData->idx >= info.user.highestStage) {
    info.user.highestStage = nowStageData->idx;
    UserInfoManager::SaveNow();
    if (table->IsLastStageOfChapter(nowStageData->idx))
      view().ChapterTransition();
    else
      view().Dissolve(0.5f, 0.5f, 0.5f);
  } else {
    view().Dissolve(0.5f, 0.5f, 0.5f);
  }
  // Logged before the next stage loads, because the record takes its stage number from
  // nowStageData.
  LogPlayData(true);
  At(1.0f, kStageSlot, [this, table] {
    auto next = table->GetNextStageByNumber(nowStageData->chapter, nowStageData->stage);
    // After the very last stage there is nothing further: it is played again.
    if (!next) next = nowStageData;
    ResetAllSkill();
    StartNewStage(next->chapter, next->stage);
  });
}

// Ends a fight as lost through death, time or the player's retreat, shows the count-down and
// starts the same stage again from its waves.
void StageBattle::SetGameOver(E_FailReason type) {
  if (isBossClear) return;
  // One outcome per fight: a late time-out, death or retreat after the boss fell or after a
  // failure already began changes nothing.
  if (outcome_ != Outcome::none) return;
  outcome_ = Outcome::failed;
  StopBattleRoutines();
  schedule_.CancelOwner(kMainSlot);
  ++report.failures;
  LogPlayData(false);
  isBoss = false;
  isBossClear = false;
  bossBannedTime = nowF() + 1;
  view().Music("");
  // A retreat by the player's own click needs no pause before the dialog.
  const float wait = type == E_FailReason::click ? 0.0f : timeMultiplier();
  At(wait, kMainSlot, [this] {
    isBoss = true;
    view().Sound("Effect_BossFail");
    // A lost fight turns the automatic entry off, so the retry does not run straight into the same
    // boss.
    isAutoBoss = false;
    isFailDialogOpen = true;
    failSecondsLeft = 3;
    view().FailDialog(true, 3);
    for (int k = 1; k <= 3; ++k)
      At(static_cast<float>(k), kDisplay, [this, k] {
        // Counts down from 3: the first two steps show 2 and 1, the third closes the dialog and
        // restarts.
        failSecondsLeft = 3 - k;
        if (k < 3) {
          view().FailDialog(true, failSecondsLeft);
          return;
        }
        isFailDialogOpen = false;
        view().FailDialog(false, 0);
        ResetAllSkill();
        view().Dissolve(0.5f, 0.5f, 0.5f);
        // StartNowStage leaves isCampClear as it is, so the boss stays open for the retry, whereas
        // StartNewStage would lock it.
        At(0.5f, kStageSlot, [this] { StartNowStage(); });
      });
  });
}

// ---- Rewards -------------------------------------------------------------------------------

void StageBattle::AcquireDroppedRewards(bool isCamp, float x, float y) {
  if (!nowStageData) return;
  const float g = Buff(E_CalculatedStatus::goldGain);
  const float e = Buff(E_CalculatedStatus::expGain);
  // The camp's drops appear one unit lower than its centre.
  const float dropY = isCamp ? y - 1 : y;
  // The gain buff scales both ends of the range and the fraction is cut: 10 to 15 with a gain of
  // 1.5 becomes 15 to 22. The draw below adds 1 to take in the upper end.
  const int lo = static_cast<int>(std::trunc(g * static_cast<float>(nowStageData->gold_drop_min)));
  const int hi = static_cast<int>(std::trunc(g * static_cast<float>(nowStageData->gold_drop_max)));
  BigInteger gold(engine::Random::Range(lo, hi + 1));
  BigInteger exp(
      static_cast<long long>(std::trunc(e * static_cast<float>(nowStageData->exp_drop))));
  // A camp pays five times what the same roll gives for an enemy: 20 gold becomes 100.
  if (isCamp) {
    gold = gold * BigInteger(5);
    exp = exp * BigInteger(5);
  }
  UserInfo& info = record();
  info.inventory.AddInventoryItem(static_cast<int>(E_InventoryItem::Gold), gold);
  info.inventory.AddInventoryItem(static_cast<int>(E_InventoryItem::Exp), exp);
  view().Drop(static_cast<int>(E_InventoryItem::Gold), gold, x, dropY);
  view().Drop(static_cast<int>(E_InventoryItem::Exp), exp, x, dropY);

  for (const auto& drop : nowDropDatas) {
    float rate = drop->item_drop_rate;
    const int id = drop->currency_type;
    // Buffs raise the chance, not the amount, and which one applies depends on the id. A rate of
    // 0.1 with a buff of 0.5 becomes 0.15; ids outside these ranges keep the table's rate.
    if ((id >= 113 && id <= 116) || id == 903)
      rate *= 1 + Buff(E_Status::itemDropIncrease);
    else if (id >= 201 && id <= 399)
      rate *= 1 + Buff(E_Status::equipmentDropIncrease);
    if (!(rate > engine::Random::Value())) continue;
    int count = drop->item_drop_min == drop->item_drop_max
                    ? drop->item_drop_min
                    : engine::Random::Range(drop->item_drop_min, drop->item_drop_max);
    // A table row can yield zero, which is neither stored nor shown.
    if (count <= 0) continue;
    info.inventory.AddInventoryItem(id, BigInteger(count));
    view().Drop(id, BigInteger(count), x, dropY);
  }
}

// Sends the result of a boss fight to the play log; without Firebase or a loaded stage it does
// nothing.
void StageBattle::LogPlayData(bool isWin) {
  if (!FirebaseManager::Exists() || !nowStageData) return;
  nlohmann::ordered_json data;
  data["battle_type"] = 1;
  data["battle_stage"] = nowStageData->idx;
  data["is_win"] = isWin ? 1 : 0;
  PlayDataRecord::Complete(data);
  FirebaseManager::Instance()->LogPlayData(std::move(data));
}
