#include "autoplay/AutoPlay_Cards.h"

#include <algorithm>

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/ScrollViewForPool.h"
#include "frame/UI_NaviIcon.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "player/CardGrowth.h"
#include "player/E_Quest.h"
#include "player/RecordTables.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "player/CardStampRules.h"
#include "engine/ui/Image.h"
#include "screens/growth/CardSlot.h"
#include "screens/growth/Popup_Enforcement.h"
#include "screens/growth/UI_TroopFormationStampBox.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/growth/UI_RelationshipSet.h"
#include "screens/growth/UI_SkillInfo.h"
#include "screens/growth/UI_TroopFormationDescription.h"
#include "frame/UI_MiddleCard.h"

namespace {

constexpr const char* kTroopScreen = "Popup_TroopFormationNew";
constexpr const char* kCollectionScreen = "Popup_Collection";

UserInfo* PlayerRecord() {
  return UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
}

// Higher is better: grade first, then upgrade level, then level.
long CardWorth(const CardInfo& card) {
  auto row = card.data();
  return (row ? row->grade : 0) * 1000000L + card.enforcement * 10000L + card.level;
}

// Inside the scrolled view's window, so a tap lands on it.
bool InView(const engine::GameObject* object, const engine::GameObject* view) {
  if (!AutoPlayer::Shown(object)) return false;
  return view->transform().worldRect().Contains(object->transform().worldRect().center());
}

// The main quest asks for a card level-up now.
bool LevelUpStepOpen() {
  return AutoPlayer::MainQuestAsks() == E_Quest::cardLevelUp;
}

// The last level below the cap is kept for the main quest's card level-up while no copies
// wait to upgrade the card: with every card capped that step could not be done.
bool KeepLastLevel(const CardInfo& card) {
  CardGrowth::CardPrices prices = CardGrowth::PricesOf(card);
  return card.level + 1 >= prices.cap && card.count < prices.copiesNeeded && !LevelUpStepOpen();
}

}  // namespace

void AutoPlay_Cards::Rest() {
  step_ = Step::rest;
  nextStart_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Cards::Act(AutoPlayer& player) {
  switch (step_) {
    case Step::rest:
      if (engine::Time::time() < nextStart_ || !PlayerRecord()) return false;
      step_ = Step::openTroop;
      waits_ = 0;
      return false;
    case Step::openTroop:
      return OpenTroop(player);
    case Step::place:
    case Step::grow:
    case Step::upgradeOther:
    case Step::skills:
    case Step::closeTroop: {
      if (ContinueDrag()) return true;
      Popup_TroopFormationNew* troop = AutoPlayer::ShownOne<Popup_TroopFormationNew>();
      if (!troop) {
        step_ = Step::openCollection;
        waits_ = 0;
        return false;
      }
      if (step_ == Step::place) return Place(player, *troop);
      if (step_ == Step::grow) return Grow(player, *troop);
      if (step_ == Step::upgradeOther) return UpgradeOther(player, *troop);
      if (step_ == Step::skills) return Skills(player, *troop);
      return player.Tap(troop->trCloseBtn->gameObject(), kTroopScreen);
    }
    case Step::openCollection:
      return OpenCollection(player);
    case Step::collect:
    case Step::closeCollection: {
      Popup_Collection* collection = AutoPlayer::ShownOne<Popup_Collection>();
      if (!collection) {
        // The menu the collection was opened from is closed again.
        Navigation_TopCanvas* top = Navigations::top();
        engine::GameObject* close =
            top && top->rightTopPanels[1] ? top->rightTopPanels[1]->FindChild("CloseMenuBtn") : nullptr;
        Rest();
        return close && player.Tap(close, "Navigation_TopCanvas");
      }
      if (step_ == Step::collect) return Collect(player, *collection);
      player.BackKey();
      return true;
    }
  }
  return false;
}

bool AutoPlay_Cards::OpenTroop(AutoPlayer& player) {
  LimitationManager* limits = LimitationManager::Instance();
  if (!limits || !limits->troopFormation) {
    step_ = Step::openCollection;
    return false;
  }
  if (AutoPlayer::ShownOne<Popup_TroopFormationNew>()) {
    step_ = Step::place;
    slot_ = 0;
    levelUps_ = 0;
    rerolls_ = 0;
    scrolls_ = 0;
    drag_.Clear();
    return false;
  }
  if (!InputManager::CanOpenPopup()) return false;
  if (++waits_ > 6) {
    // The button is locked or a popup is banned now: try the collections.
    step_ = Step::openCollection;
    waits_ = 0;
    return false;
  }
  return player.TapMenuIcon("troopIcon2", "troopIcon");
}

bool AutoPlay_Cards::Place(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  UserInfo* record = PlayerRecord();
  if (!record) return false;
  // A card chosen in the detail panel goes to the open slot of the weakest card (or an empty one).
  std::vector<int>& slots = troop.GetOverridedSlot(troop.nowTroopNum);
  int open = std::min<int>(record->user.openSlotCount, Popup_TroopFormationNew::kSlotCount);
  auto worthAt = [&](int i) {
    CardInfo* card = slots[i] ? record->inventory.GetCard(slots[i]) : nullptr;
    return card && card->isOn() ? CardWorth(*card) : -1L;
  };
  int weakest = -1;
  for (int i = 0; i < open; ++i)
    if (weakest < 0 || worthAt(i) < worthAt(weakest)) weakest = i;
  if (troop.isDescriptionOn && !troop.description->isNoCard && weakest >= 0) {
    AutoPlayCounters::Count("actions", "troopPlacements");
    return player.Tap(troop.slots[weakest]->gameObject(), kTroopScreen);
  }
  // The best card in sight that is not in the troop and beats the weakest.
  UI_MiddleCard* best = nullptr;
  long bestWorth = weakest >= 0 ? worthAt(weakest) : 0;
  for (UI_MiddleCard* tile : troop.inventoryCardsInInventory) {
    if (tile->card_idx == 0 || !InView(tile->gameObject(), troop.scrollView->gameObject())) continue;
    if (std::find(slots.begin(), slots.end(), tile->card_idx) != slots.end()) continue;
    CardInfo* card = record->inventory.GetCard(tile->card_idx);
    if (!card || !card->isOn() || CardWorth(*card) <= bestWorth) continue;
    best = tile;
    bestWorth = CardWorth(*card);
  }
  if (!best || weakest < 0) {
    step_ = player.spending() ? Step::grow : Step::closeTroop;
    slot_ = 0;
    return false;
  }
  return player.Tap(best->btn->gameObject(), kTroopScreen);
}

bool AutoPlay_Cards::StartDrag(const engine::ScrollRect& list) {
  engine::Vec2 from;
  if (!AutoPlayer::ScreenPosition(list.gameObject(), from)) return false;
  // Screen pixels, y up: from below the list's middle the content follows the finger
  // upwards by about two rows.
  constexpr float kStart = 160, kRise = 480;
  from.y -= kStart;
  std::vector<engine::Vec2> path;
  for (int step = 1; step <= 2; ++step) path.push_back({from.x, from.y + kRise * step / 2});
  drag_.Start(from, std::move(path));
  return true;
}

bool AutoPlay_Cards::ContinueDrag() {
  return drag_.Continue();
}

bool AutoPlay_Cards::Grow(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  UserInfo* record = PlayerRecord();
  if (!record) return false;
  std::vector<int>& slots = troop.GetOverridedSlot(troop.nowTroopNum);
  while (slot_ < Popup_TroopFormationNew::kSlotCount &&
         (slot_ >= record->user.openSlotCount || slots[slot_] == 0))
    ++slot_;
  if (slot_ >= Popup_TroopFormationNew::kSlotCount || levelUps_ >= kMaxLevelUpsPerVisit) {
    step_ = engine::Time::time() >= nextOtherUpgrade_ ? Step::upgradeOther : Step::skills;
    slot_ = 0;
    target_ = 0;
    return false;
  }
  UI_TroopFormationDescription* detail = troop.description;
  bool shown = troop.isDescriptionOn && detail->nowItem && detail->nowItem->idx == slots[slot_];
  if (!shown) {
    // Opens the slot's card (closing the panel first when it shows another card).
    if (troop.isDescriptionOn) return player.Tap(troop.leftCloseBtn, kTroopScreen);
    return player.Tap(troop.slots[slot_]->gameObject(), kTroopScreen);
  }
  CardInfo& card = *detail->nowItem;
  // The upgrade question the last press opened is agreed to.
  if (Popup_Enforcement* confirm = AutoPlayer::ShownOne<Popup_Enforcement>()) {
    if (player.Tap(confirm->okBtn, "Popup_Enforcement")) {
      AutoPlayCounters::Count("bought", "cardUpgrade");
      return true;
    }
    player.BackKey();
    return true;
  }
  if (CardGrowth::CheckUpgrade(*record, card) == CardGrowth::Result::ok &&
      player.Tap(detail->btnEnforcementUp, kTroopScreen))
    return true;
  if (CardGrowth::CheckLevelUp(*record, card) == CardGrowth::Result::ok && !KeepLastLevel(card) &&
      player.Tap(detail->btnLevelUp, kTroopScreen)) {
    AutoPlayCounters::Count("bought", "cardLevelUp");
    ++levelUps_;
    return true;
  }
  if (Stamps(player, *detail)) return true;
  ++slot_;
  return player.Tap(troop.leftCloseBtn, kTroopScreen);
}

bool AutoPlay_Cards::Stamps(AutoPlayer& player, UI_TroopFormationDescription& detail) {
  if (rerolls_ >= kMaxRerollsPerVisit || !detail.nowItem) return false;
  // A high stamp is locked before the dice, so they keep it (and no question comes).
  int used = CardStampRules::UsedBoxes(*detail.nowItem);
  for (int o = 0; o < used && o < static_cast<int>(detail.nowItem->stamps.size()); ++o) {
    const StampBoxInfo& box = detail.nowItem->stamps[o];
    if (box.idx == 0 || box.isLocked || box.grade <= CardStampRules::kHighGrade) continue;
    if (CardStampRules::LockedBoxes(*detail.nowItem) + 1 >= used) break;  // one box stays free
    AutoPlayCounters::Count("actions", "cardStampLocks");
    return player.Tap(detail.stampBoxes[o]->imgBox->gameObject(), kTroopScreen);
  }
  if (CardStampRules::Check(*detail.nowItem) != CardStampRules::ChangeResult::Done) return false;
  // Dice are scarce: only a card with an empty box is rolled, which always gains.
  bool empty = false;
  for (int o = 0; o < used && o < static_cast<int>(detail.nowItem->stamps.size()); ++o)
    empty = empty || detail.nowItem->stamps[o].idx == 0;
  if (!empty) return false;
  engine::GameObject* dice = detail.goDiceChangeBtn[1];
  if (!AutoPlayer::Shown(dice) || detail.goDiceChangeBtn[0]->activeSelf()) return false;
  if (!player.Tap(dice, kTroopScreen)) return false;
  ++rerolls_;
  AutoPlayCounters::Count("bought", "cardStampReroll");
  return true;
}

bool AutoPlay_Cards::UpgradeOther(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  UserInfo* record = PlayerRecord();
  UI_TroopFormationDescription* detail = troop.description;
  if (!record) return false;
  if (Popup_Enforcement* confirm = AutoPlayer::ShownOne<Popup_Enforcement>()) {
    if (player.Tap(confirm->okBtn, "Popup_Enforcement")) {
      AutoPlayCounters::Count("bought", "cardUpgrade");
      return true;
    }
    player.BackKey();
    return true;
  }
  auto leave = [&] {
    step_ = Step::skills;
    if (troop.isDescriptionOn) return player.Tap(troop.leftCloseBtn, kTroopScreen);
    return false;
  };
  if (target_ == 0) {
    // A card outside the troop that can be upgraded now, the strongest first.
    const std::vector<int>& slots = troop.GetOverridedSlot(troop.nowTroopNum);
    const CardInfo* pick = nullptr;
    for (const CardInfo& card : record->inventory.cards) {
      if (std::find(slots.begin(), slots.end(), card.idx) != slots.end()) continue;
      if (CardGrowth::CheckUpgrade(*record, card) != CardGrowth::Result::ok) continue;
      if (!pick || CardWorth(card) > CardWorth(*pick)) pick = &card;
    }
    if (!pick) return leave();
    target_ = pick->idx;
    scrolls_ = 0;
    nextOtherUpgrade_ = engine::Time::time() + kOtherUpgradeEvery;
  }
  if (troop.isDescriptionOn && detail->nowItem && detail->nowItem->idx == target_) {
    CardInfo& card = *detail->nowItem;
    if (CardGrowth::CheckUpgrade(*record, card) == CardGrowth::Result::ok &&
        player.Tap(detail->btnEnforcementUp, kTroopScreen))
      return true;
    if (Stamps(player, *detail)) return true;
    return leave();
  }
  if (troop.isDescriptionOn) return player.Tap(troop.leftCloseBtn, kTroopScreen);
  for (UI_MiddleCard* tile : troop.inventoryCardsInInventory)
    if (tile->card_idx == target_ && InView(tile->gameObject(), troop.scrollView->gameObject()))
      return player.Tap(tile->btn->gameObject(), kTroopScreen);
  // Further down the list: a drag up shows the next rows.
  if (scrolls_ < kMaxScrollsPerVisit && troop.scrollView->verticalNormalizedPosition() > 0.01f) {
    ++scrolls_;
    return StartDrag(*troop.scrollView);
  }
  return leave();
}

bool AutoPlay_Cards::Skills(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  // Leader skills cost pearls, which a new player gathers slowly: the first open one only.
  for (UI_SkillInfo* skill : troop.leaderSkillInfos) {
    if (!AutoPlayer::Shown(skill->goBtnOn) || skill->goOff->activeSelf()) continue;
    UserInfo* record = PlayerRecord();
    BigInteger price;
    int level = skill->data ? record->training.GetLeaderSkillLevel(skill->data->idx) : 0;
    if (!record || !CardGrowth::LeaderSkillPrice(skill->grade, level, price) ||
        !record->user.IsPurchasableInBi(E_Currency::Pearl, price))
      break;
    AutoPlayCounters::Count("bought", "leaderSkillLevelUp");
    step_ = Step::closeTroop;
    return player.Tap(skill->goBtnOn, kTroopScreen);
  }
  step_ = Step::closeTroop;
  return false;
}

bool AutoPlay_Cards::OpenCollection(AutoPlayer& player) {
  LimitationManager* limits = LimitationManager::Instance();
  if (!limits || !limits->collection) {
    Rest();
    return false;
  }
  if (AutoPlayer::ShownOne<Popup_Collection>()) {
    step_ = player.spending() ? Step::collect : Step::closeCollection;
    tab_ = 0;
    return false;
  }
  // While a boss fight bans the menus the attempt waits rather than counting as refused.
  if (!InputManager::CanOpenPopup()) return false;
  if (++waits_ > 6) {
    Rest();
    return false;
  }
  return player.TapMenuIcon(nullptr, "collectionIcon");
}

bool AutoPlay_Cards::Collect(AutoPlayer& player, Popup_Collection& collection) {
  // Relationships, then equipment collections: every row whose button is on and in sight.
  Popup_Collection_Relationship* page = collection.relationshipPopup;
  for (UI_RelationshipSet* set : page->setInPopup) {
    if (!InView(set->btns[1], page->gameObject())) continue;
    AutoPlayCounters::Count("bought", "collection");
    return player.Tap(set->btns[1], kCollectionScreen);
  }
  if (tab_ == 0) {
    tab_ = 1;
    return player.Tap(collection.tabBtns[0], kCollectionScreen);
  }
  step_ = Step::closeCollection;
  return false;
}
