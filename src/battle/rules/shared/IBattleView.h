#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/InventoryItemInfo.h"
#include "battle/rules/shared/EffectRequest.h"
#include "player/E_Attack.h"
#include "player/E_Critical.h"

class BattleCard;

// What the stage battle shows, for a drawing that may be absent: every call has a default that
// draws nothing, and the dialogs' defaults go straight on (an opening with no pages to show
// closes at once). The rules never wait on a picture; every wait that decides when damage lands
// is the battle's own data.
class IBattleView {
 public:
  virtual ~IBattleView() = default;

  virtual void CardShown(const BattleCard&) {}
  virtual void CardReturned(const BattleCard&) {}
  virtual void CardHit(const BattleCard& /*target*/, const BigInteger& /*change*/, E_Attack,
                       E_Critical) {}
  virtual void CardAttacks(const BattleCard&) {}
  virtual void SetWalking(bool) {}
  virtual void SetCameraMoving(bool) {}
  virtual void ShakeCamera(bool /*isMyCard*/, bool /*isSkill*/) {}
  virtual void ScrollBackground(float /*dx*/) {}
  // The ground of a chapter's map number; told once per change of map.
  virtual void SetBackground(int /*mapNumber*/) {}
  virtual void Dissolve(float /*in*/, float /*hold*/, float /*out*/) {}
  virtual void Sound(const std::string&) {}
  virtual void Music(const std::string& /*name, empty to stop*/) {}
  virtual void Drop(int /*itemIdx*/, const BigInteger& /*count*/, float /*x*/, float /*y*/) {}
  // Effects and cut-ins: pictures only; what decides damage is the battle's data.
  virtual void Effect(const EffectRequest&) {}
  // entry: 0-2 the leaders sun, cao and liu (with title `order`), 3 heroes, 4 the raid boss.
  virtual void Cutin(int /*entry*/, const BattleCard&, int /*order*/,
                     const std::string& /*title*/) {}
  virtual void StopCutin() {}

  virtual void NewStageBanner(int /*chapter*/, int /*stage*/) {}
  virtual void Progress(float /*rate*/) {}
  virtual void BossMode(bool /*isBoss*/, const std::string& /*bossName*/) {}
  virtual void BossHp(const BigInteger& /*now*/, const BigInteger& /*max*/) {}
  virtual void TimeBar(float /*fill*/) {}
  // The boss warning banner, for that many seconds (the battle speed applies once more).
  virtual void BossWarning(float /*seconds*/) {}
  virtual void BossLock(bool /*locked*/) {}
  virtual void ChapterTransition() {}
  // Every drop still on the field goes back to its pool.
  virtual void ReturnDrops() {}
  // Screens left open go: the popups on the back-key stack and the top bar's open menu.
  virtual void CloseScreens() {}
  // The back end's answer to a stage-rank request arrived (the rank it gave differs).
  virtual void StageRankingArrived() {}
  virtual void StageOpening(int /*chapter*/, std::function<void()> onClose) { onClose(); }
  virtual void ClearDialog(const std::vector<InventoryItemInfo>& /*rewards*/, bool /*open*/,
                           int /*secondsLeft*/) {}
  virtual void FailDialog(bool /*open*/, int /*secondsLeft*/) {}
};
