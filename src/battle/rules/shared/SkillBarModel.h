#pragma once

#include <memory>
#include <utility>
#include <vector>

class BattleMode;
class UserInfo;
namespace DatabaseSkill {
class SkillData;
}

// The hero skill bar's state, one slot per formation slot: the card shown, its skill row and its
// cool-down as an end time on the game clock. The bar widget only draws it; the battles ask it
// which skill to fire and report the use back. Time is passed in, so a test drives it directly.
class SkillBarModel {
 public:
  static constexpr int kSlotCount = 8;
  struct Slot {
    std::shared_ptr<DatabaseSkill::SkillData> data;
    int cardIdx = 0;
    int level = 0;
    bool isSpawn = false;
    bool isAvailable = false;
    bool isLock = false;
    int openLevel = 0;
    float timeStartCool = 0;
    float timeEndCool = 0;
    // The cool-down being drawn: from when the overlay shows, over its full length.
    bool cooling = false;
    float overlayFrom = 0;
    float fullLength = 0;
    // Counts the skill's firings, so the drawing plays each once.
    int fired = 0;
  };
  std::vector<Slot> slots = std::vector<Slot>(kSlotCount);

  // Every open slot shows the current troop's card, ready at once; the rest are locked.
  void SetCards(UserInfo& record);
  // The same after a troop change, keeping the cool-downs of cards that stayed.
  void SetCardsWithCoolList(UserInfo& record, const std::vector<std::pair<int, float>>& coolList,
                            float now);
  std::vector<std::pair<int, float>> GetCoolTimeList(float now) const;

  // The first usable skill whose condition range covers the first enemy's x.
  std::shared_ptr<DatabaseSkill::SkillData> GetActiveSkill(float range, float now, bool isGaming,
                                                           const BattleMode& mode) const;
  bool CanUseSkill(int cardIdx, float now, bool isGaming) const;
  void SetSkillCoolTimeInPlay(int cardIdx, float now);
  // The leader's cool-time skill: cuts a share of the full cool-down off matching skills.
  void SetSkillCoolTimeReduce(int attribute, float timeMultiplier, float now);
  void SetSkillCoolTimeAsUsable();
  // After the open count changed: slots past it lock, open slots without a card empty, a slot
  // just opened over a placed card shows it; slots showing a card keep it and its cool-down.
  void RefreshSlotLevel(UserInfo& record);
  // What the slots' cool-down routines do each frame: free a slot whose time is over.
  void Update(float now);

  // Effective cool-down of a slot's skill: its seconds less the cool-down reduction stat.
  static float EffectiveCoolTime(const Slot& slot);
  // Fill of the cool-down overlay, or a negative value when it is hidden.
  static float OverlayFill(const Slot& slot, float now);

 private:
  void SetCard(Slot& slot, int cardIdx, int level);
  void SetLock(Slot& slot, int openLevel);
  void SetSkillTime(Slot& slot, float time, bool isAfterPlay, float now);
  static bool SlotCanUse(const Slot& slot, float now, bool isGaming);
  static void SetAvailable(Slot& slot);
};
