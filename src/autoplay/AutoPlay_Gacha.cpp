/*
 * Walks the player through three screens in a fixed order, gacha, equipment and treasure, then
 * rests. Act sends each call to the handler of the current step, and a handler that finds its
 * screen unreachable or closed moves on to the next one instead of failing the visit. Go starts
 * each step with a fresh clock and taps_ at zero, and taps_ then serves as the script position
 * inside the equipment and treasure screens. kindTurn_ outlives the visit, so the draws take turns
 * among the kinds.
 */
#include "autoplay/AutoPlay_Gacha.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "frame/Navigations.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_NaviIcon.h"
#include "player/EquipmentRules.h"
#include "player/GachaRules.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_GachaInfomation.h"
#include "screens/growth/Popup_TreasureNew.h"
#include "screens/growth/UI_GachaItem.h"
#include "screens/growth/UI_ItemBox.h"
#include "screens/growth/UI_TreasureBox.h"

namespace {

// Indexed by the E_Gacha value, in the same order as the loops over k in this task.
constexpr const char* kCounterKeys[] = {"gachaCard", "gachaWeapon", "gachaHorse", "gachaTreasure"};

// Without a user record nothing is affordable.
bool Affordable(E_Gacha type, int order) {
  UserInfo::User* user = UserInfoManager::user();
  return user && user->IsPurchasable(E_Currency::Dia, GachaRules::GetPrice(type, order));
}

// Adds up the levels of all owned horses, or of all weapons for any other kind. ActEquipment
// compares the sum before and after its presses, so it learns how many levels were really gained.
int TotalLevels(E_InventoryItemType kind) {
  const UserInfo::Inventory& inventory = UserInfoManager::inventory();
  int sum = 0;
  for (const EquipmentInfo& entry :
       kind == E_InventoryItemType::horse ? inventory.horses : inventory.weapons)
    sum += entry.level;
  return sum;
}

// Tries the icons in order and stops at the first tap that lands; either may be null.
bool TapIcon(AutoPlayer& player, UI_NaviIcon* first, UI_NaviIcon* second, const std::string& screen) {
  for (UI_NaviIcon* icon : {first, second})
    if (icon && icon->goButton && player.Tap(icon->goButton, screen)) return true;
  return false;
}

}  // namespace

// A tab change stays within its step and so resets taps_ and stepStarted_ by hand instead of
// calling this.
void AutoPlay_Gacha::Go(Step step) {
  step_ = step;
  stepStarted_ = engine::Time::time();
  taps_ = 0;
}

void AutoPlay_Gacha::Finish(AutoPlayer& player) {
  (void)player;
  step_ = Step::Idle;
  nextStart_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Gacha::Act(AutoPlayer& player) {
  if (step_ == Step::Idle) return Start(player);
  // The time limit is per step, not per visit. It is tested before the dialog check below, so a
  // dialog that stays open cannot hold the task forever.
  if (engine::Time::time() - stepStarted_ > kGiveUpSeconds) {
    // Something did not open or close as expected: step back out and rest.
    player.BackKey();
    Finish(player);
    return true;
  }
  // A dialog lies over the buttons (the quit question after a back key): the player answers
  // it first.
  if (AutoPlayer::ShownOne<Popup_Question>() || AutoPlayer::ShownOne<Popup_Alert>()) return true;
  switch (step_) {
    case Step::OpenGacha:
    case Step::Gacha:
    case Step::Reveal: return ActGacha(player);
    case Step::OpenEquipment:
    case Step::Equipment: return ActEquipment(player);
    case Step::OpenTreasure:
    case Step::Treasure: return ActTreasure(player);
    default: return false;
  }
}

// Begins a visit only in the stage scene, with spending allowed and the rest over. When no open
// kind has an affordable smallest batch, the visit skips the gacha and starts at the equipment,
// which needs no draw.
bool AutoPlay_Gacha::Start(AutoPlayer& player) {
  if (!player.spending() || engine::Time::time() < nextStart_) return false;
  if (engine::SceneManager::activeSceneName() != "Stage_v1" || !UserInfoManager::user()) return false;
  bool any = false;
  for (int k = 0; k < 4; ++k)
    any = any || (GachaRules::IsOpen(static_cast<E_Gacha>(k)) && Affordable(static_cast<E_Gacha>(k), 0));
  // Lets each visit look for level rewards once more.
  claimed_ = false;
  Go(any ? Step::OpenGacha : Step::OpenEquipment);
  return true;
}

// Handles opening, drawing and reveal together. Popups lying over the gacha are dealt with before
// the step itself, since they can appear in either of the later steps.
bool AutoPlay_Gacha::ActGacha(AutoPlayer& player) {
  Popup_Gacha* gacha = AutoPlayer::ShownOne<Popup_Gacha>();
  if (step_ == Step::OpenGacha) {
    if (gacha) {
      Go(Step::Gacha);
      return true;
    }
    Navigation_TopCanvas* top = Navigations::top();
    if (top && TapIcon(player, top->gachaIcon, nullptr, "Navigation_TopCanvas")) return true;
    // No icon could be tapped, so the visit goes on without the gacha.
    Go(Step::OpenEquipment);
    return true;
  }
  if (!gacha) {
    Go(Step::OpenEquipment);
    return true;
  }
  if (AutoPlayer::ShownOne<Popup_Reward>()) {
    player.BackKey();
    return true;
  }
  if (Popup_GachaInfomation* info = AutoPlayer::ShownOne<Popup_GachaInfomation>()) {
    // Once the claim has been pressed, claimed_ stays set for the visit, and the next call closes
    // the information with the back key.
    if (!claimed_ && player.Tap(info->btnGetReward, "Popup_GachaInfomation")) {
      claimed_ = true;
      AutoPlayCounters::Count("actions", "gachaLevelRewards");
      return true;
    }
    player.BackKey();
    return true;
  }
  // A reveal ends in stages: wait while it runs, confirm the result, and only when neither is up
  // is the draw panel back and can be closed. Going straight on to the equipment limits a visit to
  // one draw.
  if (step_ == Step::Reveal) {
    if (gacha->isRevealing) return true;  // watch
    if (gacha->isResultPanel) return player.Tap(gacha->btnConfirm, "Popup_Gacha") || true;
    player.BackKey();  // the draw panel: close the gacha
    Go(Step::OpenEquipment);
    return true;
  }
  // The draw panel: claim waiting level rewards first, through the kind's information button.
  if (!claimed_) {
    // Only the first three kinds are checked for rewards here, though the draw loop below covers
    // four.
    for (int k = 0; k < 3; ++k) {
      auto type = static_cast<E_Gacha>(k);
      if (!GachaRules::IsOpen(type) || !GachaRules::HasUnclaimedReward(GachaRules::Info(UserInfoManager::store(), type)))
        continue;
      if (player.Tap(gacha->items[k]->btnInfo, "Popup_Gacha")) return true;
    }
    claimed_ = true;
  }
  for (int n = 0; n < 4; ++n) {
    // Starts at the kind after the last one drawn: with kindTurn_ 2 the order is 2, 3, 0, 1.
    int k = (kindTurn_ + n) % 4;
    auto type = static_cast<E_Gacha>(k);
    if (!GachaRules::IsOpen(type)) continue;
    // Prefers batch 1 and falls back to batch 0; -1 passes the kind over.
    int order = Affordable(type, 1) ? 1 : Affordable(type, 0) ? 0 : -1;
    if (order < 0) continue;
    if (!player.Tap(gacha->items[k]->btnDraws[order], "Popup_Gacha")) continue;
    // May become 4 after the last kind; the modulo above brings it back to 0.
    kindTurn_ = k + 1;
    AutoPlayCounters::Count("bought", kCounterKeys[k], GachaRules::BatchSize(order));
    Go(Step::Reveal);
    return true;
  }
  player.BackKey();
  Go(Step::OpenEquipment);
  return true;
}

// Runs a small script per tab, with taps_ as its position: 0 combines, 1 selects, 2 equips, 3 to 8
// press level up, and 9 adds up the result and changes tab or leaves.
bool AutoPlay_Gacha::ActEquipment(AutoPlayer& player) {
  Popup_EquipmentNew* equipment = AutoPlayer::ShownOne<Popup_EquipmentNew>();
  if (step_ == Step::OpenEquipment) {
    if (equipment) {
      tab_ = 0;
      Go(Step::Equipment);
      return true;
    }
    Navigation_TopCanvas* top = Navigations::top();
    LimitationManager* limits = LimitationManager::Instance();
    if (top && limits && limits->equipWeapon &&
        TapIcon(player, top->equipIcon2, top->equipIcon, "Navigation_TopCanvas"))
      return true;
    Go(Step::OpenTreasure);
    return true;
  }
  if (!equipment) {
    Go(Step::OpenTreasure);
    return true;
  }
  // Per tab: combine all, pick the best owned item, equip it, then level it a few times.
  if (taps_ == 0) {
    ++taps_;
    return player.Tap(equipment->btnCompoundAll, "Popup_EquipmentNew") || true;
  }
  if (taps_ == 1) {
    ++taps_;
    // Searches from the end of the list, so the last item that is on gets selected.
    for (auto it = equipment->items.rbegin(); it != equipment->items.rend(); ++it)
      if ((*it)->isOn) return player.Tap((*it)->btn, "Popup_EquipmentNew") || true;
    return true;
  }
  if (taps_ == 2) {
    ++taps_;
    // If the equip button cannot be tapped, the same call goes on to the first level press, with
    // taps_ already at 3.
    if (player.Tap(equipment->goBtnEquipOn, "Popup_EquipmentNew")) return true;
  }
  // Must be read before the first level press, or that level would be missing from the count.
  if (taps_ == 3) levelsBefore_ = TotalLevels(equipment->type);
  if (taps_ < 3 + kLevelTaps) {
    ++taps_;
    // The result is ignored on purpose of the script: a refused press still uses up one of the
    // six, so the sequence always ends.
    player.Tap(equipment->btnLevelUp, "Popup_EquipmentNew");
    return true;
  }
  // The presses have gone through by now: count the levels they made.
  if (int made = TotalLevels(equipment->type) - levelsBefore_; made > 0)
    AutoPlayCounters::Count("bought", equipment->type == E_InventoryItemType::horse
                                          ? "horseLevelUp" : "weaponLevelUp", made);
  LimitationManager* limits = LimitationManager::Instance();
  // Goes to the horses once, if they are unlocked. The second tab runs the whole script again with
  // a time limit of its own.
  if (tab_ == 0 && limits && limits->equipHorse) {
    tab_ = 1;
    taps_ = 0;
    stepStarted_ = engine::Time::time();
    return player.Tap(equipment->btnTabs[1], "Popup_EquipmentNew") || true;
  }
  player.BackKey();
  Go(Step::OpenTreasure);
  return true;
}

// Presses level up on the first row that shows the button, one press per call and at most 12 per
// tab. When no row shows it, the call moves on at once to the second tab, or closes the screen and
// rests.
bool AutoPlay_Gacha::ActTreasure(AutoPlayer& player) {
  Popup_TreasureNew* treasure = AutoPlayer::ShownOne<Popup_TreasureNew>();
  if (step_ == Step::OpenTreasure) {
    if (treasure) {
      tab_ = 0;
      Go(Step::Treasure);
      return true;
    }
    Navigation_TopCanvas* top = Navigations::top();
    LimitationManager* limits = LimitationManager::Instance();
    if (top && limits && limits->gachaTreasure &&
        TapIcon(player, top->treasureIcon2, top->treasureIcon, "Navigation_TopCanvas"))
      return true;
    Finish(player);
    return false;
  }
  if (!treasure) {
    Finish(player);
    return false;
  }
  if (taps_ < 12) {
    ++taps_;
    for (UI_TreasureBox* row : treasure->items)
      if (AutoPlayer::Shown(row->btns[UI_TreasureBox::kLevelUp])) {
        player.Tap(row->btns[UI_TreasureBox::kLevelUp], "Popup_TreasureNew");
        AutoPlayCounters::Count("bought", "treasureTries");
        return true;
      }
  }
  // tab_ marks that the second tab has been opened, so the next time through ends the visit.
  if (tab_ == 0) {
    tab_ = 1;
    taps_ = 0;
    stepStarted_ = engine::Time::time();
    return player.Tap(treasure->btnTabs[1], "Popup_TreasureNew") || true;
  }
  player.BackKey();
  Finish(player);
  return true;
}
