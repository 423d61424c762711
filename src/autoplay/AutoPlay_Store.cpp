/*
 * Works through the shop in steps spread over many Acts, so the game can handle a press before the
 * screen is read again. Act deals with greetings, the round timer and the give-up limit, then
 * passes control to the Play method for step_. A finished step hands over through Next, in the
 * order ad buffs, diamond video, battle pass, store, done. The Play methods look up the visible
 * popup afresh on each call; the fields remember what the screen can't tell, such as whether the
 * video was already tried.
 */
#include "autoplay/AutoPlay_Store.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_NaviIcon.h"
#include "player/StorePurchase.h"
#include "player/UserInfoManager.h"
#include "screens/meta/Popup_AdvertisementDia.h"
#include "screens/meta/Popup_Advertisement.h"
#include "screens/meta/Popup_AfkReward.h"
#include "screens/meta/Popup_Attendance.h"
#include "screens/meta/Popup_BattlePass.h"
#include "screens/meta/Popup_Store.h"
#include "screens/meta/UI_AdBuffBtn.h"
#include "screens/meta/UI_AdvertisementBox.h"
#include "screens/meta/UI_StoreProduct.h"
#include "data/DatabaseStore/StoreData.h"

namespace {

engine::GameObject* StoreTaskChild(engine::Component* screen, const char* path) {
  return screen ? screen->gameObject()->FindChild(path) : nullptr;
}

}  // namespace

// The result is always true so that callers can return it directly: AutoPlayer then keeps its
// focus on this task, and the next Act runs the new step with a fresh try count.
bool AutoPlay_Store::Next(Step step) {
  step_ = step;
  tries_ = 0;
  return true;
}

bool AutoPlay_Store::Act(AutoPlayer& player) {
  // Runs ahead of the timer and the try count, so a greeting is also answered between rounds and
  // costs the current step none of its tries.
  if (AnswerGreeting(player)) return true;
  if (step_ == Step::Done) {
    if (engine::Time::time() < nextRound_) return false;
    // Measured from the start of the round: one begun at 20 s lets the next begin no earlier than
    // 110 s.
    nextRound_ = engine::Time::time() + kRoundInterval;
    bought_ = false;
    diaWatched_ = false;
    familyTab_ = 0;
    storeTab_ = 0;
    return Next(Step::AdBuffs) && PlayAdBuffs(player);
  }
  // A screen that does not come up in a few tries is left for the next round.
  if (++tries_ > 40) {
    // Next left tries_ at 0, so forty calls may work on a step and the forty-first gives up; calls
    // that wait for a video count too. Returning false releases AutoPlayer's focus.
    step_ = Step::Done;
    player.BackKey();
    return false;
  }
  switch (step_) {
    case Step::AdBuffs: return PlayAdBuffs(player);
    case Step::DiamondVideo: return PlayDiamondVideo(player);
    case Step::BattlePass: return PlayBattlePass(player);
    case Step::Store: return PlayStore(player);
    default: return false;
  }
}

bool AutoPlay_Store::AnswerGreeting(AutoPlayer& player) {
  if (auto* idle = AutoPlayer::ShownOne<Popup_AfkReward>()) {
    // The popup may still be up on the next Act, so this flag, which no round resets, prevents a
    // second count.
    if (!idleCounted_) AutoPlayCounters::Count("actions", "idleReward");
    idleCounted_ = true;
    return player.Tap(StoreTaskChild(idle, "Window/OkBtn"), "Popup_AfkReward");
  }
  if (auto* days = AutoPlayer::ShownOne<Popup_Attendance>()) {
    bool paidNow = false;
    for (const std::string& trigger : days->cellTriggers) paidNow = paidNow || trigger == "reward";
    if (paidNow && !attendanceCounted_) AutoPlayCounters::Count("actions", "attendance");
    attendanceCounted_ = true;
    return player.Tap(StoreTaskChild(days, "Window/OkBtn"), "Popup_Attendance");
  }
  return false;
}

bool AutoPlay_Store::PlayAdBuffs(AutoPlayer& player) {
  auto* popup = AutoPlayer::ShownOne<Popup_Advertisement>();
  if (!popup) {
    auto* icon = AutoPlayer::ShownOne<UI_AdBuffBtn>();
    // Without the icon there is no way in, so the step is skipped instead of using up its tries.
    if (!icon) return Next(Step::DiamondVideo);
    return player.Tap(icon->gameObject()->FindChild("Btn"), "UI_AdBuffBtn");
  }
  // Boxes are handled one at a time: after a tap, each Act waits until that box shows goBtns[0],
  // counts it, and only then looks for another.
  if (waitingBox_ >= 0) {
    UI_AdvertisementBox* box = popup->boxes[waitingBox_];
    if (!AutoPlayer::Shown(box->goBtns[0])) return true;  // the video still plays
    AutoPlayCounters::Count("actions", "adBuffs");
    waitingBox_ = -1;
  }
  for (int i = 0; i < static_cast<int>(popup->boxes.size()); ++i) {
    UI_AdvertisementBox* box = popup->boxes[i];
    if (!AutoPlayer::Shown(box->goBtns[1])) continue;
    waitingBox_ = i;
    return player.Tap(box->goBtns[1], "Popup_Advertisement");
  }
  player.Tap(StoreTaskChild(popup, "Window/CloseBtn"), "Popup_Advertisement");
  return Next(Step::DiamondVideo);
}

bool AutoPlay_Store::PlayDiamondVideo(AutoPlayer& player) {
  auto* popup = AutoPlayer::ShownOne<Popup_AdvertisementDia>();
  if (!popup) {
    // Once the video has been dealt with, a closed popup means the step is over; without this
    // check the popup would be opened again.
    if (diaWatched_) return Next(Step::BattlePass);
    auto* menu = AutoPlayer::ShownOne<Navigation_TopCanvas>();
    if (!menu) return Next(Step::BattlePass);
    engine::GameObject* button = menu->gameObject()->FindChild("MenuOpen/Icons/AdvertisementBtn");
    // The button lies inside the open menu, so this takes two Acts: the first opens the menu, a
    // later one finds the button shown and taps it.
    if (AutoPlayer::Shown(button)) return player.Tap(button, "Navigation_TopCanvas");
    return player.Tap(menu->gameObject()->FindChild("MenuClosed/MenuBtn"), "Navigation_TopCanvas");
  }
  if (!diaWatched_ && AutoPlayer::Shown(popup->goBtnOn)) {
    // Set before the tap so that the next Act to find this popup closes it instead of pressing
    // again.
    diaWatched_ = true;
    AutoPlayCounters::Count("actions", "diamondVideos");
    return player.Tap(popup->goBtnOn, "Popup_AdvertisementDia");
  }
  // Cooling down (or at the day's limit): leave it for a later round.
  diaWatched_ = true;
  player.Tap(StoreTaskChild(popup, "Window/CloseBtn"), "Popup_AdvertisementDia");
  if (auto* menu = AutoPlayer::ShownOne<Navigation_TopCanvas>())
    player.Tap(menu->gameObject()->FindChild("MenuOpen/CloseMenuBtn"), "Navigation_TopCanvas");
  return Next(Step::BattlePass);
}

bool AutoPlay_Store::PlayBattlePass(AutoPlayer& player) {
  // A reward popup lying on top has to go first, because Tap refuses a control that another
  // graphic covers.
  if (auto* reward = AutoPlayer::ShownOne<Popup_Reward>())
    return player.Tap(StoreTaskChild(reward, "Window/CloseBtn"), "Popup_Reward");
  auto* popup = AutoPlayer::ShownOne<Popup_BattlePass>();
  if (!popup) {
    // An index above 0 shows that the pass was already worked through in this round, so a closed
    // popup now means finished, not yet to be opened.
    if (familyTab_ > 0) return Next(Step::Store);
    auto* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
    if (!top || !top->battlePassIcon) return Next(Step::Store);
    return player.Tap(top->battlePassIcon->gameObject()->FindChild("Button"), "Navigation_TopCanvas");
  }
  // Each family with a badge: its first grade, then claim all.
  for (; familyTab_ < 3; ++familyTab_) {
    if (!AutoPlayer::Shown(popup->goLeftAlarms[familyTab_])) continue;
    // nowTab counts from 1 and familyTab_ from 0. With familyTab_ 1 and nowTab 1, this taps
    // Family2 and returns; the next Act sees nowTab 2 and goes on to claim.
    if (popup->nowTab != familyTab_ + 1)
      return player.Tap(StoreTaskChild(popup, ("Window/Families/Family" + std::to_string(familyTab_ + 1)).c_str()),
                        "Popup_BattlePass");
    // Advanced before the claim, so the next Act starts at the following family even if this badge
    // is still lit.
    ++familyTab_;
    AutoPlayCounters::Count("actions", "passClaims");
    return player.Tap(StoreTaskChild(popup, "Window/ReceiveAllBtn"), "Popup_BattlePass");
  }
  player.Tap(StoreTaskChild(popup, "Window/CloseBtn"), "Popup_BattlePass");
  return Next(Step::Store);
}

bool AutoPlay_Store::PlayStore(AutoPlayer& player) {
  auto* store = AutoPlayer::ShownOne<Popup_Store>();
  const UserInfo::User* user = UserInfoManager::user();
  if (!store) {
    if (bought_ || !player.spending() || !user) return Next(Step::Done);
    auto* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
    if (!top) return Next(Step::Done);
    return player.Tap(top->gameObject()->FindChild("StagePanel/ShopBtn"), "Navigation_TopCanvas");
  }
  // The goods and mileage pages: the first product on sale that the balance covers.
  static const int kPages[] = {3, 4};
  // storeTab_ survives between Acts. Page 3 is opened in one Act and searched in the next; if
  // nothing there fits, storeTab_ becomes 1 and page 4 gets the same treatment. A purchase ends
  // the search.
  for (; storeTab_ < 2 && !bought_; ++storeTab_) {
    int page = kPages[storeTab_];
    if (store->nowTabNum != page)
      return player.Tap(StoreTaskChild(store, ("Window/Tabs/Tab" + std::to_string(page)).c_str()), "Popup_Store");
    for (UI_StoreProduct* cell : store->products) {
      if (!cell->isActiveAndEnabled() || !cell->data || cell->goOns.empty() ||
          !AutoPlayer::Shown(cell->goOns[0]))
        continue;
      // The row type picks the balance to check: diamond rows against Dia, other rows against
      // Mileage.
      bool dia = cell->data->type == StorePurchase::kDiamondRow;
      if (!user || !user->IsPurchasable(dia ? E_Currency::Dia : E_Currency::Mileage,
                                        cell->data->sell_price_count))
        continue;
      bought_ = true;
      AutoPlayCounters::Count("actions", "purchases");
      return player.Tap(cell->goOns[0], "Popup_Store");
    }
  }
  player.Tap(StoreTaskChild(store, "Window/CloseBtn"), "Popup_Store");
  return Next(Step::Done);
}
