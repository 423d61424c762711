#pragma once

#include <array>
#include <vector>

#include "data/E_Grade.h"

// The rules of the card compound: sets of four spare copies of one grade,
// filled by hand or all at once, and the compound that turns every full set
// into one card drawn by the merge table's weights. The whole compound
// happens at the press: the copies leave, the drawn cards arrive and the
// record is saved once; the screen's reveal only shows what was granted.
class CardCompound {
 public:
  static constexpr int kSlots = 4;
  using Set = std::array<int, kSlots>;  // card ids, 0 an empty slot

  static bool IsEmpty(const Set& set);
  static bool IsFull(const Set& set);
  // The grade of the first filled slot's card, none for an empty set.
  static E_Grade GradeOf(const Set& set);
  static E_Grade CardGrade(int cardIdx);
  // Copies of a card placed in all sets.
  static int CountOnCompound(const std::vector<Set>& sets, int cardIdx);
  // Spare copies not yet placed.
  static int SpareLeft(const std::vector<Set>& sets, int cardIdx);
  // Puts one spare copy into the first set with room for its grade; false
  // when no copy is left or no set takes it.
  static bool Place(std::vector<Set>& sets, int cardIdx);
  // Every owned card of the grade with spare copies, in record order, one
  // slot per copy; an incomplete last set is left empty.
  static std::vector<Set> AutoFill(E_Grade grade, int setCount);

  // The grade a merge of this grade gives, by the merge table's weights;
  // none when the table has no row for it.
  static E_Grade DrawResultGrade(E_Grade grade);

  enum class Result { Done, PartlyFilled, NothingFull, NoDraw };
  // Compounds every full set: drawn cards in set order into results.
  // Refuses, changing nothing, while a set is partly filled, when no set is
  // full or when a grade has nothing to draw. Empties the compounded sets.
  static Result Compound(std::vector<Set>& sets, std::vector<int>& results);
};
