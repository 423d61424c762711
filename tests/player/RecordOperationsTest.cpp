// The record operations the screens and the battle use instead of writing fields: each
// changes its part and reports the kind it changed, saved by the manager's policy.

#include <gtest/gtest.h>

#include <functional>

#include "RecordTestSupport.h"
#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

namespace playertest {
namespace {

class RecordOperationsTest : public RecordTest {
 protected:
  // Starts each test from an initialised slot with no file on disk. TakeWrite removes anything
  // written so far, and the 6 seconds put some distance between that write and the test's own
  // changes.
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);
  }
  UserInfo& info() { return *manager->userInfo(); }
};

TEST_F(RecordOperationsTest, EachOperationChangesItsPartAndReportsItsKind) {
  struct Case {
    const char* name;
    std::function<void(UserInfo&)> run;
    std::function<bool(UserInfo&)> done;
    RecordChangeKind kind;
    bool atOnce;
  };
  // The cases run in order on one record, so each has to change a field the others leave alone.
  // atOnce says whether the file must exist right after the operation.
  const Case cases[] = {
      {"reach stage", [](UserInfo& r) { r.user.ReachStage(12); },
       [](UserInfo& r) { return r.user.highestStage == 12; }, RecordChangeKind::progress,
       true},
      {"last play stage", [](UserInfo& r) { r.user.SetLastPlayStage(7); },
       [](UserInfo& r) { return r.user.lastPlayStage == 7; }, RecordChangeKind::progress,
       false},
      {"name", [](UserInfo& r) { r.user.SetDisplayName("Lu"); },
       [](UserInfo& r) { return r.user.displayName == "Lu"; }, RecordChangeKind::profile,
       false},
      {"face", [](UserInfo& r) { r.user.SetProfileImage("char_1_1_s"); },
       [](UserInfo& r) { return r.user.profileImagePath == "char_1_1_s"; },
       RecordChangeKind::profile, false},
      {"troop", [](UserInfo& r) { r.user.SetNowTroop(2); },
       [](UserInfo& r) { return r.user.nowTroop == 2; }, RecordChangeKind::troop, false},
      {"leader", [](UserInfo& r) { r.inventory.SetTroopLeader(1, 2); },
       [](UserInfo& r) { return r.inventory.troops[1].leader == 2; },
       RecordChangeKind::troop, false},
      {"stamp tab", [](UserInfo& r) { r.training.SetStampTab(3); },
       [](UserInfo& r) { return r.training.nowStampTab == 3; }, RecordChangeKind::profile,
       false},
      {"normal quest",
       [](UserInfo& r) { r.quest.AddNormalQuest(QuestInfo(9001, E_QuestType::normal)); },
       [](UserInfo& r) { return r.quest.GetNormalQuest(9001) != nullptr; },
       RecordChangeKind::quests, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RecordChange> heard;
    // The callback writes to a list that lives for one round of the loop, so it is unsubscribed
    // before the round ends.
    int id = RecordChanges::Subscribe(
        {RecordChangeKind::progress, RecordChangeKind::profile, RecordChangeKind::troop,
         RecordChangeKind::quests},
        [&](const RecordChange& change) { heard.push_back(change); });
    c.run(info());
    RecordChanges::Unsubscribe(id);
    EXPECT_TRUE(c.done(info()));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, c.kind);
    // TakeWrite also deletes the file, so the second check below sees only what was written during
    // the 31 seconds.
    EXPECT_EQ(TakeWrite(), c.atOnce);
    StepSeconds(31);
    // An ordinary change must have been written by now, while one that was saved at once must not
    // be written a second time.
    EXPECT_EQ(TakeWrite(), !c.atOnce);
    // Gives the next case the same quiet start that SetUp gave the first.
    StepSeconds(6);
  }
}

TEST_F(RecordOperationsTest, AStageNotAboveTheHighestChangesNothing) {
  // This first call really raises the stage and is saved, so its file is taken away before
  // listening starts.
  info().user.ReachStage(5);
  TakeWrite();
  StepSeconds(6);
  int heard = 0;
  int id = RecordChanges::Subscribe({RecordChangeKind::progress},
                                    [&](const RecordChange&) { ++heard; });
  // An equal stage counts as not above: neither 5 again nor the lower 3 may report or save
  // anything.
  info().user.ReachStage(5);
  info().user.ReachStage(3);
  RecordChanges::Unsubscribe(id);
  EXPECT_EQ(info().user.highestStage, 5);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(TakeWrite());
}

TEST_F(RecordOperationsTest, APlacedCardLeavesItsOtherSlotAndBadTroopsChangeNothing) {
  UserInfo::Inventory& inv = info().inventory;
  inv.PlaceCard(0, 1, 4);
  // Card 4 moves from slot 1 to slot 3. A card sits in one slot of a troop at a time, so slot 1
  // falls back to 0, the empty value.
  inv.PlaceCard(0, 3, 4);
  EXPECT_EQ(inv.troops[0].slots[1], 0);
  EXPECT_EQ(inv.troops[0].slots[3], 4);
  // Placing card 0 is how a slot is emptied.
  inv.PlaceCard(0, 3, 0);
  EXPECT_EQ(inv.troops[0].slots[3], 0);
  std::vector<UserInfo::Inventory::TroopInfo> before = inv.troops;
  // -1 and kTroopCount are the nearest indexes outside the valid range of 0 to kTroopCount - 1.
  // Both must be ignored without touching any troop.
  inv.PlaceCard(-1, 0, 4);
  inv.PlaceCard(UserInfo::Inventory::kTroopCount, 0, 4);
  inv.SetTroopLeader(UserInfo::Inventory::kTroopCount, 1);
  for (size_t t = 0; t < before.size(); ++t) {
    EXPECT_EQ(inv.troops[t].slots, before[t].slots);
    EXPECT_EQ(inv.troops[t].leader, before[t].leader);
  }
}

}  // namespace
}  // namespace playertest
