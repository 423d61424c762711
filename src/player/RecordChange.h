#pragma once

#include <vector>

#include "player/E_Currency.h"

// What part of the player record an operation changed. The record's manager
// chooses the save by it; the top bar, badges and bars listen for the kinds
// they show.
enum class RecordChangeKind {
  currency,   // balances, experience and levels
  inventory,  // cards, equipment, treasures, books and collections
  progress,   // stages and mode records won
  troop,      // troops, their leaders and card slots
  profile,    // name, face, training and other settings of the player
  quests,     // quest counts, claims, attendance, passes, store records
  mail,       // what the mail box granted
};

// When an operation needs its change on disk.
enum class RecordSave {
  byKind,  // the manager's policy for the kind decides
  atOnce,  // the operation promised something outside (a purchase, a claim)
  later,   // where play stands: rides along with the next delayed save
};

// One change of one kind. Changes gathered by a batch are merged per kind:
// the currencies touched are united and the most urgent save is kept.
struct RecordChange {
  RecordChangeKind kind = RecordChangeKind::profile;
  RecordSave save = RecordSave::byKind;
  // For a currency change: the balances that moved, each once.
  std::vector<E_Currency> currencies;
  // For an inventory change: what the player owns for the first time, for the new marks.
  std::vector<int> newCards;      // card ids
  std::vector<int> newEquipment;  // item ids of weapons and horses
  bool newTreasure = false;       // a treasure or a book

  bool Touches(E_Currency currency) const;
  // Merges another change of the same kind into this one.
  void Merge(const RecordChange& other);
};
