/*
 * Fills sets with spare copies and trades the full ones for drawn cards. The sets belong to the
 * caller and placing a copy leaves the inventory alone, so the spare count is the owned count less
 * what the sets already hold. Compound is the step that touches the record: it checks the sets,
 * draws every result, removes the copies, then grants the cards and reports one change.
 */
#include "player/CardCompound.h"

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

bool CardCompound::IsEmpty(const Set& set) {
  for (int idx : set)
    if (idx != 0) return false;
  return true;
}

bool CardCompound::IsFull(const Set& set) {
  for (int idx : set)
    if (idx == 0) return false;
  return true;
}

E_Grade CardCompound::CardGrade(int cardIdx) {
  auto row = RecordTables::Card(cardIdx);
  return row ? static_cast<E_Grade>(row->grade) : E_Grade::none;
}

E_Grade CardCompound::GradeOf(const Set& set) {
  for (int idx : set)
    if (idx != 0) return CardGrade(idx);
  return E_Grade::none;
}

int CardCompound::CountOnCompound(const std::vector<Set>& sets, int cardIdx) {
  int count = 0;
  for (const Set& set : sets)
    for (int idx : set)
      if (idx == cardIdx) ++count;
  return count;
}

// With 5 copies owned and 3 placed, 2 are left. A card at level 0 is only a placeholder and has
// none to spare.
int CardCompound::SpareLeft(const std::vector<Set>& sets, int cardIdx) {
  if (!UserInfoManager::Instance()) return 0;
  const CardInfo* card = UserInfoManager::inventory().GetCard(cardIdx);
  if (!card || card->level <= 0) return 0;
  return card->count - CountOnCompound(sets, cardIdx);
}

bool CardCompound::Place(std::vector<Set>& sets, int cardIdx) {
  // Id 0 marks an empty slot, so it can never be placed as a card.
  if (cardIdx == 0 || SpareLeft(sets, cardIdx) <= 0) return false;
  E_Grade grade = CardGrade(cardIdx);
  for (Set& set : sets) {
    if (IsFull(set)) continue;
    E_Grade setGrade = GradeOf(set);
    // An empty set reports grade none and takes a card of any grade; its first card then fixes the
    // grade for the rest.
    if (setGrade != E_Grade::none && setGrade != grade) continue;
    for (int& slot : set)
      if (slot == 0) {
        slot = cardIdx;
        return true;
      }
  }
  return false;
}

std::vector<CardCompound::Set> CardCompound::AutoFill(E_Grade grade, int setCount) {
  std::vector<Set> sets(setCount < 0 ? 0 : setCount, Set{});
  if (!UserInfoManager::Instance() || sets.empty()) return sets;
  size_t set = 0;
  int column = 0;
  for (const CardInfo& card : UserInfoManager::inventory().cards) {
    if (card.level <= 0 || card.enforcement < 0 || card.count < 1 || CardGrade(card.idx) != grade)
      continue;
    // Copies run on from one set into the next. With counts 3 and 6 and three sets, nine copies
    // fill two sets, and the ninth starts a third that is cleared after the loop.
    for (int copy = 0; copy < card.count && set < sets.size(); ++copy) {
      sets[set][column] = card.idx;
      if (++column == kSlots) {
        column = 0;
        ++set;
      }
    }
  }
  if (column != 0 && set < sets.size()) sets[set] = Set{};
  return sets;
}

E_Grade CardCompound::DrawResultGrade(E_Grade grade) {
  std::vector<std::shared_ptr<DatabaseGacha::CardMergeData>> rows;
  long long total = 0;
  for (const auto& row : DatabaseGacha::CardMergeData::CardMergeDataList)
    if (row->base_grade == static_cast<int>(grade)) {
      rows.push_back(row);
      // A negative rate weighs nothing, here and in the running sum below, so both add up to the
      // same total.
      total += row->rate > 0 ? row->rate : 0;
    }
  if (rows.empty()) return E_Grade::none;
  if (total <= 0) return static_cast<E_Grade>(rows.front()->result_grade);
  int r = engine::Random::Range(0, static_cast<int>(total));
  long long sum = 0;
  for (const auto& row : rows) {
    sum += row->rate > 0 ? row->rate : 0;
    // With rates 70 and 30, r runs from 0 to 99: 69 is below 70 and takes the first row, while 70
    // takes the second.
    if (r < sum) return static_cast<E_Grade>(row->result_grade);
  }
  return static_cast<E_Grade>(rows.front()->result_grade);
}

CardCompound::Result CardCompound::Compound(std::vector<Set>& sets, std::vector<int>& results) {
  results.clear();
  bool anyFull = false;
  for (const Set& set : sets) {
    // Empty sets are ignored, but one partly filled set refuses the whole compound, even when
    // others are full.
    if (!IsEmpty(set) && !IsFull(set)) return Result::PartlyFilled;
    anyFull = anyFull || IsFull(set);
  }
  if (!anyFull) return Result::NothingFull;
  TableDataManager* tables = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  if (!tables || !UserInfoManager::Instance()) return Result::NoDraw;
  // Every draw first, so a grade with nothing to draw changes nothing.
  std::vector<int> drawn;
  for (const Set& set : sets) {
    if (!IsFull(set)) continue;
    E_Grade grade = DrawResultGrade(GradeOf(set));
    auto card = grade == E_Grade::none ? nullptr : tables->GetRandomCardDataByGrade(grade);
    if (!card) {
      engine::Log::Error("card compound: nothing to draw for grade " +
                         std::to_string(static_cast<int>(GradeOf(set))));
      return Result::NoDraw;
    }
    drawn.push_back(card->idx);
  }
  UserInfo::Inventory& inventory = UserInfoManager::inventory();
  for (Set& set : sets) {
    if (!IsFull(set)) continue;
    for (int& slot : set) {
      // The slot still holds the card id here, so the copy has to be removed before the slot is
      // cleared.
      inventory.AddCard(slot, -1);
      slot = 0;
    }
  }
  for (int card : drawn) inventory.AddCard(card, 1);
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  results = std::move(drawn);
  return Result::Done;
}
