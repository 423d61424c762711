#include "autoplay/AutoPlay_Training.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/UI_NaviIcon.h"
#include "player/E_Quest.h"
#include "player/LimitationManager.h"
#include "player/StampRules.h"
#include "player/TrainingRules.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/UI_StampBox.h"
#include "screens/growth/UI_StampPanel.h"
#include "screens/growth/UI_TrainingItem.h"
#include "engine/ui/Image.h"

namespace {

// The main quest's kind while its step waits for gold training, else NONE.
E_Quest TrainingStepOpen() {
  E_Quest kind = AutoPlayer::MainQuestAsks();
  for (E_Status type : TrainingRules::TrainingKinds())
    if (TrainingRules::AdvancesQuest(type, kind)) return kind;
  return E_Quest::NONE;
}

// The main quest's step waits for stat points spent on growth.
bool GrowthStepOpen() {
  return AutoPlayer::MainQuestAsks() == E_Quest::growth;
}

bool Unlocked(bool LimitationManager::*flag) {
  LimitationManager* limits = LimitationManager::Instance();
  return limits && limits->*flag;
}

bool Buyable(const UI_TrainingItem* item) {
  return item && item->gameObject()->activeInHierarchy() && !item->isLocked && !item->isMaxLevel &&
         item->activeBtn && item->activeBtn->interactable();
}

}  // namespace

bool AutoPlay_Training::RollStamps(AutoPlayer& player, Popup_Training& popup) {
  UI_StampPanel* panel = popup.stampPanel;
  const UserInfo::User* user = UserInfoManager::user();
  if (!panel || !user || !AutoPlayer::Shown(panel->changeBtn)) return false;
  // Keep the good stamps: lock every free box above grade 3 first.
  StampGradeInfo* row = UserInfoManager::training().GetStampGradeInfo(panel->nowSelectedTab,
                                                                      panel->nowSelectedSlot);
  for (int i = 0; row && i < UI_StampPanel::kBoxCount; ++i) {
    const StampBoxInfo& box = row->boxes[i];
    if (box.idx != 0 && !box.isLocked && box.grade > StampRules::kHighGrade)
      return player.Tap(panel->stampBoxes[i]->imgBox->gameObject(), "UI_StampPanel");
  }
  StampRules::SlotCount count = StampRules::Count(panel->nowSelectedTab, panel->nowSelectedSlot);
  int price = StampRules::Price(count);
  if (rolls_ >= kRollsPerVisit || count.free == 0 || price <= 0 ||
      user->diceCount < BigInteger(price + kDiceReserve / 2))
    return false;
  ++rolls_;
  AutoPlayCounters::Count("bought", "stamps");
  return player.Tap(panel->changeBtn, "UI_StampPanel");
}

UI_TrainingItem* AutoPlay_Training::Pick(Popup_Training& popup, bool spending) const {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return nullptr;
  if (!popup.isTraining) {
    if (!spending && !GrowthStepOpen()) return nullptr;
    // Growth: the lowest level first, while the points last.
    UI_TrainingItem* best = nullptr;
    for (UI_TrainingItem* item : popup.items)
      if (Buyable(item) && item->price <= BigInteger(user->statPointCount) &&
          (!best || item->level < best->level))
        best = item;
    return best;
  }
  BigInteger limit = BigInteger::FromDouble(user->goldCount.ToDouble() * kGoldShare);
  // The row the main quest waits for first, with all the gold: the step opens what comes next.
  E_Quest asked = TrainingStepOpen();
  UI_TrainingItem* best = nullptr;
  for (UI_TrainingItem* item : popup.items)
    if (Buyable(item) && TrainingRules::AdvancesQuest(item->type, asked) &&
        item->price <= user->goldCount && (!best || item->price < best->price))
      best = item;
  // Without spending, only the level the main quest holds its next step for.
  if (best || !spending) return best;
  // Attack clears the stages: its row first whenever the share of gold pays for it.
  if (Buyable(popup.items[0]) && popup.items[0]->price <= limit) return popup.items[0];
  for (UI_TrainingItem* item : popup.items)
    if (Buyable(item) && item->price <= limit && (!best || item->price < best->price)) best = item;
  return best;
}

bool AutoPlay_Training::Finish(AutoPlayer& player, Popup_Training* popup) {
  step_ = Step::Idle;
  lastVisit_ = engine::Time::time();
  last_ = nullptr;
  if (popup && popup->isShown()) return player.Tap(popup->closeBtn, "Popup_Training");
  return false;
}

bool AutoPlay_Training::Act(AutoPlayer& player) {
  // A player who buys nothing still trains what the main quest asks: its steps open the boss
  // and every later feature.
  if (!player.spending() && step_ == Step::Idle && TrainingStepOpen() == E_Quest::NONE &&
      !GrowthStepOpen())
    return false;
  Popup_Training* popup = AutoPlayer::ShownOne<Popup_Training>();
  // What the last press bought shows on its row.
  if (last_ && popup && last_->level > lastLevel_) {
    AutoPlayCounters::Count("bought", "training");
    ++bought_;
  }
  last_ = nullptr;
  switch (step_) {
    case Step::Idle: {
      // Sooner while the main quest waits for training.
      float wait = TrainingStepOpen() != E_Quest::NONE ? kQuestPause : kPause;
      if (engine::Time::time() < lastVisit_ + wait) return false;
      Navigation_TopCanvas* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
      if (!top) return false;
      // The quick menu's button, or the one in the open menu.
      UI_NaviIcon* icon = AutoPlayer::Shown(top->trainingIcon2->goButton) ? top->trainingIcon2
                                                                           : top->trainingIcon;
      if (!icon || !icon->available()) return false;
      if (!player.Tap(icon->goButton, "Navigation_TopCanvas")) return false;
      step_ = Step::Training;
      bought_ = 0;
      lastVisit_ = engine::Time::time();
      return true;
    }
    case Step::Training:
    case Step::Growth: {
      if (!popup) return Finish(player, nullptr);
      if (bought_ < kLevelsPerVisit)
        if (UI_TrainingItem* item = Pick(*popup, player.spending())) {
          last_ = item;
          lastLevel_ = item->level;
          return player.Tap(item->activeBtn->gameObject(), "Popup_Training");
        }
      const UserInfo::User* user = UserInfoManager::user();
      const bool growthWanted = player.spending() || GrowthStepOpen();
      if (step_ == Step::Training && growthWanted && user && user->statPointCount > 0 &&
          popup->tabBtns[1]) {
        step_ = Step::Growth;
        bought_ = 0;
        return player.Tap(popup->tabBtns[1], "Popup_Training (growth)");
      }
      if (player.spending() && user && user->diceCount >= BigInteger(kDiceReserve) &&
          popup->tabBtns[2] &&
          Unlocked(&LimitationManager::stamp)) {
        step_ = Step::Stamps;
        rolls_ = 0;
        return player.Tap(popup->tabBtns[2], "UI_StampPanel");
      }
      return Finish(player, popup);
    }
    case Step::Stamps:
      if (popup && RollStamps(player, *popup)) return true;
      return Finish(player, popup);
  }
  return false;
}
