#pragma once

#include <vector>

#include "battle/rules/shared/E_FailReason.h"
#include "battle/rules/shared/IBattleView.h"
#include "core/InventoryItemInfo.h"

// What the destruction and attribute-stone battles show beyond the field: the kill count, the
// rest time, a drop announced in the side ticker, the frozen party and the result popups. Every
// call has a default that shows nothing.
class IDungeonBattleView : public IBattleView {
 public:
  virtual void KillCount(int /*count*/) {}
  virtual void RestTime(float /*seconds*/) {}
  virtual void Ticker(const InventoryItemInfo& /*item*/) {}
  // The party stops and its leader turns grey.
  virtual void PartyFrozen() {}
  virtual void Success(const std::vector<InventoryItemInfo>& /*rewards*/) {}
  virtual void Failed(E_FailReason /*reason*/) {}
};
