#pragma once

class CardInfo;

// The rules of a hero card's stamps: the card uses its first grade-many of
// five boxes; a re-roll of every unlocked box costs dice by the number of
// locked ones (nothing once all are locked), asks first when it would
// replace a high stamp, and an upgrade fills empty boxes for free. The
// card detail panel shows these and asks.
class CardStampRules {
 public:
  static constexpr int kHighGrade = 3;

  // Boxes the card uses: its row's grade, at most five; 0 without a row.
  static int UsedBoxes(const CardInfo& card);
  static int LockedBoxes(const CardInfo& card);
  // Dice for a re-roll ("cardStampPrice", or "cardStampPrice{n}" with n
  // locked boxes); 0 when every used box is locked.
  static int Price(const CardInfo& card);
  static bool IsOwned(const CardInfo& card);

  enum class ChangeResult { Done, NotOwned, AllLocked, CannotPay, AskFirst };
  static ChangeResult Check(const CardInfo& card);
  // Rolls every used box that is missing or unlocked in the card's stamp
  // group, then spends the dice; refuses as Check does, without asking.
  static ChangeResult Reroll(CardInfo& card);
  // After an upgrade to this level: each used box below it that is empty
  // gets a stamp; filled and locked boxes stay.
  static void FillEmptyStamp(CardInfo& card, int upgradeLevel);
  // Flips the lock of a filled box of an owned card; false otherwise.
  static bool ToggleLock(CardInfo& card, int order);
};
