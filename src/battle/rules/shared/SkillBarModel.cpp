/*
 * Runs the hero skill slots as plain data on a clock the caller passes in. SetCards or
 * SetCardsWithCoolList fills the slots from the current troop; GetActiveSkill then offers a skill
 * without changing anything, and SetSkillCoolTimeInPlay reports its use and starts the cool-down.
 * Update frees the slot when the time is over. Cool-downs started or cut here use the length after
 * the reduction stat, so a changed stat counts from the next start or cut.
 */
#include "battle/rules/shared/SkillBarModel.h"

#include <algorithm>

#include "battle/rules/shared/BattleMode.h"
#include "core/E_Status.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/TableDataManager.h"
#include "player/CardInfo.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"

float SkillBarModel::EffectiveCoolTime(const Slot& slot) {
  if (!slot.data) return 0;
  float reduce = StatusManager::Exists()
                     ? StatusManager::Instance()->GetBuffValue(E_Status::activeSkillCooltimeReduce)
                     : 0.0f;
  // With 20 s and a reduction of 0.25 the result is 15 s. A reduction of 1 or more gives zero or
  // less, which SetSkillTime takes as ready at once.
  return slot.data->cooltime_second * (1 - reduce);
}

float SkillBarModel::OverlayFill(const Slot& slot, float now) {
  if (!slot.cooling || now < slot.overlayFrom || slot.fullLength <= 0) return -1;
  // Measured against the full cool-down, not the time left when it was set: 5 s left of 20,
  // carried over a troop change, starts at 0.25.
  return std::max(0.0f, (slot.timeEndCool - now) / slot.fullLength);
}

void SkillBarModel::SetAvailable(Slot& slot) {
  slot.isAvailable = true;
  slot.cooling = false;
  slot.timeEndCool = 0;
}

// For a filled slot isAvailable and the end time are left as they were, so the caller has to
// settle them afterwards.
void SkillBarModel::SetCard(Slot& slot, int cardIdx, int level) {
  slot.isLock = false;
  slot.cooling = false;
  slot.cardIdx = cardIdx;
  slot.level = level;
  if (cardIdx != 0) {
    slot.data = TableDataManager::Instance()->GetSkillDataWithCardIdx(cardIdx);
    slot.isSpawn = true;
  } else {
    slot.data.reset();
    slot.isSpawn = false;
    slot.isAvailable = false;
  }
}

void SkillBarModel::SetLock(Slot& slot, int openLevel) {
  slot = Slot{};
  slot.isLock = true;
  slot.openLevel = openLevel;
}

void SkillBarModel::SetCards(UserInfo& record) {
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& slot = slots[static_cast<size_t>(i)];
    if (i < record.user.openSlotCount) {
      CardInfo* card = record.inventory.GetCardInNowTroop(i);
      SetCard(slot, card ? card->idx : 0, card ? card->level : 0);
      slot.isAvailable = card != nullptr;
      slot.timeEndCool = 0;
    } else {
      SetLock(slot, UserInfo::User::GetSlotOpenLevel(i + 1));
    }
  }
}

void SkillBarModel::SetCardsWithCoolList(UserInfo& record,
                                         const std::vector<std::pair<int, float>>& coolList,
                                         float now) {
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& slot = slots[static_cast<size_t>(i)];
    if (i >= record.user.openSlotCount) {
      SetLock(slot, UserInfo::User::GetSlotOpenLevel(i + 1));
      continue;
    }
    CardInfo* card = record.inventory.GetCardInNowTroop(i);
    if (!card) {
      SetCard(slot, 0, 0);
      continue;
    }
    SetCard(slot, card->idx, card->level);
    // A card not in the list is new to the troop and starts on its full cool-down; a listed card
    // goes on with the seconds it had left, and 0 makes it ready.
    float remaining = EffectiveCoolTime(slot);
    for (const auto& [idx, seconds] : coolList)
      if (idx == card->idx) {
        remaining = seconds;
        break;
      }
    SetSkillTime(slot, remaining, false, now);
  }
}

std::vector<std::pair<int, float>> SkillBarModel::GetCoolTimeList(float now) const {
  std::vector<std::pair<int, float>> list;
  for (const Slot& slot : slots)
    if (slot.isSpawn && slot.cardIdx != 0)
      list.emplace_back(slot.cardIdx, std::max(0.0f, slot.timeEndCool - now));
  return list;
}

bool SkillBarModel::SlotCanUse(const Slot& slot, float now, bool isGaming) {
  if (!isGaming) return false;
  // A locked or emptied slot can have an end time of 0 and would pass here, so callers must test
  // isSpawn first.
  return slot.isAvailable || slot.timeEndCool <= now;
}

std::shared_ptr<DatabaseSkill::SkillData> SkillBarModel::GetActiveSkill(
    float range, float now, bool isGaming, const BattleMode& mode) const {
  for (const Slot& slot : slots) {
    if (!slot.isSpawn || !slot.data || !SlotCanUse(slot, now, isGaming)) continue;
    // A mode range of 0 means no limit; otherwise it must be strictly greater than the given
    // range. Slots are tried in order, so the earliest usable one wins.
    float r = mode.GetRange(static_cast<float>(slot.data->condition_range));
    if (r == 0 || r > range) return slot.data;
  }
  return nullptr;
}

bool SkillBarModel::CanUseSkill(int cardIdx, float now, bool isGaming) const {
  if (!isGaming) return false;
  for (const Slot& slot : slots)
    if (slot.cardIdx == cardIdx && slot.isSpawn) return SlotCanUse(slot, now, isGaming);
  return false;
}

void SkillBarModel::SetSkillTime(Slot& slot, float time, bool isAfterPlay, float now) {
  if (time <= 0) {
    SetAvailable(slot);
    return;
  }
  slot.timeStartCool = now;
  slot.timeEndCool = now + time;
  slot.isAvailable = false;
  slot.fullLength = EffectiveCoolTime(slot);
  // OverlayFill divides by this length, so a slot without one is freed even if the given time was
  // positive.
  if (slot.fullLength <= 0) {
    SetAvailable(slot);
    return;
  }
  slot.cooling = true;
  // After a use the overlay stays hidden for the first second, while the cool-down itself already
  // runs.
  slot.overlayFrom = isAfterPlay ? now + 1.0f : now;
}

void SkillBarModel::SetSkillCoolTimeInPlay(int cardIdx, float now) {
  for (Slot& slot : slots)
    if (slot.data && slot.cardIdx == cardIdx) {
      SetSkillTime(slot, EffectiveCoolTime(slot), true, now);
      ++slot.fired;
      return;
    }
}

void SkillBarModel::SetSkillCoolTimeReduce(int attribute, float timeMultiplier, float now) {
  for (Slot& slot : slots) {
    if (!slot.isSpawn || !slot.data || slot.data->attribute_type != attribute) continue;
    float cut = EffectiveCoolTime(slot) * timeMultiplier;
    // With a full 20 s and a multiplier of 0.3 the cut is 6 s. At 100, a slot ending at 105 is
    // freed, since 105 - 6 has passed, while one ending at 110 now ends at 104. A ready slot,
    // whose end time is 0, stays ready.
    if (now >= slot.timeEndCool - cut) {
      SetAvailable(slot);
    } else {
      slot.timeEndCool -= cut;
      slot.cooling = true;
      slot.isAvailable = false;
      slot.fullLength = EffectiveCoolTime(slot);
      slot.overlayFrom = now;
    }
  }
}

void SkillBarModel::SetSkillCoolTimeAsUsable() {
  // Locked and empty slots are marked as well, but isSpawn still keeps them from being used.
  for (Slot& slot : slots) SetAvailable(slot);
}

void SkillBarModel::RefreshSlotLevel(UserInfo& record) {
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& slot = slots[static_cast<size_t>(i)];
    CardInfo* card = record.inventory.GetCardInNowTroop(i);
    if (i >= record.user.openSlotCount) {
      SetLock(slot, UserInfo::User::GetSlotOpenLevel(i + 1));
    } else if (!card) {
      SetCard(slot, 0, 0);
    } else if (slot.isLock) {
      // A slot just opened over a card already placed there shows it, ready.
      SetCard(slot, card->idx, card->level);
      slot.isAvailable = true;
    }
  }
}

void SkillBarModel::Update(float now) {
  // Waiting for overlayFrom keeps cooling set for at least a second after a use, even for a
  // shorter cool-down; SlotCanUse goes by the end time and can allow the skill before that.
  for (Slot& slot : slots)
    if (slot.cooling && now >= slot.overlayFrom && slot.timeEndCool <= now) SetAvailable(slot);
}
