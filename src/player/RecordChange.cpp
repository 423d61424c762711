/*
 * Folds several changes of one kind into a single one that carries the most urgent save.
 */
#include "player/RecordChange.h"

#include <algorithm>

bool RecordChange::Touches(E_Currency currency) const {
  return std::find(currencies.begin(), currencies.end(), currency) != currencies.end();
}

// The kinds are not compared here, so the caller must pair equal ones.
void RecordChange::Merge(const RecordChange& other) {
  for (E_Currency currency : other.currencies)
    if (!Touches(currency)) currencies.push_back(currency);
  newCards.insert(newCards.end(), other.newCards.begin(), other.newCards.end());
  newEquipment.insert(newEquipment.end(), other.newEquipment.begin(), other.newEquipment.end());
  newTreasure = newTreasure || other.newTreasure;
  // atOnce beats byKind beats later.
  auto rank = [](RecordSave s) { return s == RecordSave::atOnce ? 2 : s == RecordSave::byKind ? 1 : 0; };
  // A byKind change stays byKind when a later one joins it, and turns atOnce when an atOnce one
  // does.
  if (rank(other.save) > rank(save)) save = other.save;
}
