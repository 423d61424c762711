#pragma once

#include <vector>

#include "autoplay/AutoPlayTask.h"
#include "autoplay/PointerDrag.h"
#include "engine/Vec2.h"

class CardInfo;
class Popup_Collection;
class Popup_TroopFormationNew;
class UI_TroopFormationDescription;
namespace engine {
class ScrollRect;
}

// The headless player's card care: opens the troop formation from its
// button, fills the open slots with its best cards among those it sees,
// levels and upgrades the troop's cards while it can pay (agreeing to the
// upgrade question), locks their high stamps and rolls the dice for a few
// cards with an empty stamp box, then upgrades a card outside the troop that is
// ready for it (dragging the list to find it), raises the leader's skills,
// then starts or raises the collections it can. Spends nothing under
// --no-spend (it only places cards then). Comes back about a game minute
// after it finished.
class AutoPlay_Cards : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 60;
  static constexpr int kMaxLevelUpsPerVisit = 30;
  static constexpr int kMaxRerollsPerVisit = 3;
  static constexpr int kMaxScrollsPerVisit = 12;
  // A card outside the troop is a rarer errand: the first some game minutes
  // into the run, then at most once in this many game seconds.
  static constexpr float kOtherUpgradeEvery = 900;
  static constexpr float kFirstOtherUpgrade = 90;

  std::string name() const override { return "cards"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, openTroop, place, grow, upgradeOther, skills, closeTroop,
                    openCollection, collect, closeCollection };

  bool OpenTroop(AutoPlayer& player);
  bool Place(AutoPlayer& player, Popup_TroopFormationNew& troop);
  bool Grow(AutoPlayer& player, Popup_TroopFormationNew& troop);
  bool Stamps(AutoPlayer& player, UI_TroopFormationDescription& detail);
  // A drag up over the list, one pointer step a turn.
  bool StartDrag(const engine::ScrollRect& list);
  bool ContinueDrag();
  // A card outside the troop that can be upgraded: found in the list (dragging
  // it up to see further), upgraded and its stamps re-rolled.
  bool UpgradeOther(AutoPlayer& player, Popup_TroopFormationNew& troop);
  bool Skills(AutoPlayer& player, Popup_TroopFormationNew& troop);
  bool OpenCollection(AutoPlayer& player);
  bool Collect(AutoPlayer& player, Popup_Collection& collection);
  void Rest();

  Step step_ = Step::rest;
  float nextStart_ = 20;
  int slot_ = 0;
  int levelUps_ = 0;
  int rerolls_ = 0;
  int scrolls_ = 0;
  int target_ = 0;
  float nextOtherUpgrade_ = kFirstOtherUpgrade;
  PointerDrag drag_;
  int tab_ = 0;
  int waits_ = 0;
};
