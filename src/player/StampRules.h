#pragma once

#include "data/StampBoxInfo.h"

// The rules of training stamps: which boxes the player's tier opens, what a
// re-roll of a slot costs (dice, more with every locked box), the re-roll
// itself with the shared seeded source, and locks. A slot is one row of six
// boxes of a page. The stamp panel shows these and asks.
class StampRules {
 public:
  static constexpr int kTrainingGroup = 1;
  static constexpr int kPriceRow = 45;  // + the locked boxes, up to 5
  static constexpr int kHighGrade = 3;  // a free box above it asks first

  struct SlotCount {
    int locked = 0;
    int free = 0;
    bool high = false;  // a free box holds a stamp above kHighGrade
  };

  // The player's tier reaches the box's condition (false without a row).
  static bool IsUsable(int managedIdx);
  static SlotCount Count(int tab, int slot);
  // Dice for a re-roll of the slot; 0 when no box is free.
  static int Price(const SlotCount& count);

  enum class ChangeResult { Done, AllLocked, CannotPay, AskFirst };
  // What a press of the re-roll button meets; AskFirst when a free box
  // holds a high stamp (the caller asks, then calls Reroll).
  static ChangeResult Check(int tab, int slot);
  // Rolls every usable unlocked box of the slot anew, then spends the dice,
  // counts the quest and saves at once. Refuses as Check does, except that
  // it does not ask.
  static ChangeResult Reroll(int tab, int slot);
  // Flips the lock of a filled box; an empty box is set unlocked. False for
  // a box that does not exist.
  static bool ToggleLock(int tab, int managedIdx);
};
