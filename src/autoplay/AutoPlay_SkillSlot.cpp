#include "autoplay/AutoPlay_SkillSlot.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "battle/views/shared/UI_LeaderSkillPanel.h"
#include "battle/views/shared/UI_SkillCard.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "core/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/CardGrowth.h"
#include "player/E_Currency.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_InventoryQuestion.h"

namespace {

// The lock of the next slot to open, when it shows and the record can pay for it.
UI_SkillCard* AffordableLock() {
  UI_SkillPanel* bar = UI_SkillPanel::Instance();
  UserInfo::User* user = UserInfoManager::user();
  if (!bar || !user) return nullptr;
  const int next = user->openSlotCount;  // index of the first locked slot
  if (next < 0 || next >= static_cast<int>(bar->skillCards.size())) return nullptr;
  BigInteger price;
  if (!CardGrowth::SlotOpenPrice(next + 1, price) ||
      !user->IsPurchasableInBi(E_Currency::Pearl, price))
    return nullptr;
  UI_SkillCard* card = bar->skillCards[static_cast<size_t>(next)];
  return card && AutoPlayer::Shown(card->goLockBtn) ? card : nullptr;
}

}  // namespace

bool AutoPlay_SkillSlot::Act(AutoPlayer& player) {
  if (asked_ || (player.spending() && engine::Time::time() >= nextStart_))
    if (OpenSlot(player)) return true;
  return TapLeaderSkill(player);
}

bool AutoPlay_SkillSlot::OpenSlot(AutoPlayer& player) {
  if (asked_) {
    asked_ = false;
    nextStart_ = engine::Time::time() + kRestSeconds;
    Popup_InventoryQuestion* question = AutoPlayer::ShownOne<Popup_InventoryQuestion>();
    if (!question) return false;
    if (!player.Tap(question->gameObject()->FindChild("Window/OkBtn"), "Popup_InventoryQuestion"))
      return false;
    // The price was checked before asking; the tap lands on the next frame.
    AutoPlayCounters::Count("bought", "skillSlot");
    return true;
  }
  UI_SkillCard* lock = AffordableLock();
  if (!lock) {
    nextStart_ = engine::Time::time() + kRestSeconds;
    return false;
  }
  // The question opens when the tap lands; the next step answers it.
  asked_ = player.Tap(lock->goLockBtn, "UI_SkillPanel");
  return asked_;
}

bool AutoPlay_SkillSlot::TapLeaderSkill(AutoPlayer& player) {
  BattleManager* battle = BattleManager::nowBattle();
  UI_LeaderSkillPanel* bar = UI_LeaderSkillPanel::Instance();
  if (!battle || !bar || battle->isAutoBattle() || !battle->isGaming) return false;
  // A ready button shows its skill lit ("show").
  for (UI_LeaderSkillCard* card : bar->skillCards) {
    if (!card || card->aniState() != "show" || !AutoPlayer::Shown(card->goOn)) continue;
    if (!player.Tap(card->goButton, "UI_LeaderSkillPanel")) return false;
    AutoPlayCounters::Count("actions", "leaderSkillTaps");
    return true;
  }
  return false;
}
