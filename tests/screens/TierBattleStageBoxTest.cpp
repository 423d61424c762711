// The tier ladder's rows: which marker each tier shows against the player's
// tier, and the profile's five rows recycled over the ladder.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "core/DateTime.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/PopupManager.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_UserProfile.h"
#include "screens/growth/UI_TierBattleStageBox.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

using State = UI_TierBattleStageBox::State;

TEST(TierBattleStageBoxState, EachTierGetsOneMarkerAgainstTheGoal) {
  // The goal is the tier to win next. For goal 5, tiers 0 to 3 are Done, 4 is Now, 5 is On and 6
  // is Off. With goal 0 there is no tier before it, so none is Now.
  struct Case {
    int idx;
    int goal;
    State state;
  };
  const Case cases[] = {
      {0, 1, State::Now},  {1, 1, State::On},   {2, 1, State::Off},  {9, 1, State::Off},
      {0, 5, State::Done}, {3, 5, State::Done}, {4, 5, State::Now},  {5, 5, State::On},
      {6, 5, State::Off},  {0, 0, State::On},   {1, 0, State::Off},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_TierBattleStageBox::StateOf(c.idx, c.goal), c.state) << c.idx << " against " << c.goal;
}

TEST(TierBattleStageBoxState, TheFirstRowIsClampedToTheLadder) {
  const float step = Popup_UserProfile::kTierRowStep;
  // The row is the number of whole steps scrolled, held between 0 and the last row: one unit short
  // of a step is still row 0, and 40 steps with a last row of 10 give 10. A negative last row, as
  // for a ladder shorter than the view, gives 0.
  EXPECT_EQ(Popup_UserProfile::RowAt(-step * 3, 10), 0);
  EXPECT_EQ(Popup_UserProfile::RowAt(0, 10), 0);
  EXPECT_EQ(Popup_UserProfile::RowAt(step - 1, 10), 0);
  EXPECT_EQ(Popup_UserProfile::RowAt(step, 10), 1);
  EXPECT_EQ(Popup_UserProfile::RowAt(step * 40, 10), 10);
  EXPECT_EQ(Popup_UserProfile::RowAt(step * 40, -2), 0);
}

class TierLadderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test::ScreenWorld::StartStage(harness, error)) << error;
  }
  // The loaded tables are shared by the process, so they are dropped before the next test.
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  Popup_UserProfile* OpenTierTab(int tier) {
    UserInfo::User* user = UserInfoManager::user();
    if (!user) return nullptr;
    // Set before the popup is built, because the tab places its rows by the player's tier when it
    // is shown.
    user->userTier = tier;
    // Built straight on a canvas: the door's own test covers opening it through the popups.
    auto* popup = ScreenBuilder::Make<Popup_UserProfile>(ScreenBuilder::CreateCanvas("TierLadder"),
                                                         "Popup_UserProfile");
    popup->gameObject()->SetActive(true);
    popup->ShowTierBattle();
    harness.Step(1);
    return popup;
  }

  // The box showing ladder row r, or null.
  static UI_TierBattleStageBox* BoxOf(Popup_UserProfile* profile, int r) {
    // Hidden boxes are passed over, since their row number doesn't stand for anything on screen.
    for (UI_TierBattleStageBox* box : profile->boxList)
      if (box->gameObject()->activeSelf() && box->row == r) return box;
    return nullptr;
  }

  test::Harness harness;
};

TEST_F(TierLadderTest, RowsAroundThePlayersTierShowDoneNowAndNext) {
  // The five rows from row 3 reach row 7, which shows entry 8. More than eight entries keep this
  // view clear of the ladder's end, where the first row would be clamped.
  ASSERT_GT(DatabaseStage::TierBattleData::TierBattleDataList.size(), 8u);
  const int tier = 4;
  Popup_UserProfile* profile = OpenTierTab(tier);
  ASSERT_NE(profile, nullptr);
  // Row r shows ladder entry r + 1; the player's tier sits at the top of the view.
  EXPECT_EQ(profile->nowRow, tier - 1);
  const auto& tiers = DatabaseUser::UserTierData::UserTierDataList;
  for (int r = tier - 1; r < tier - 1 + Popup_UserProfile::kTierRows; ++r) {
    UI_TierBattleStageBox* box = BoxOf(profile, r);
    ASSERT_NE(box, nullptr) << "row " << r;
    // The goal is one above the player's tier. For tier 4 it is 5, so row 3, which shows entry 4,
    // must be Now.
    State want = UI_TierBattleStageBox::StateOf(tiers[r + 1]->idx, tier + 1);
    EXPECT_EQ(box->state(), want) << "row " << r;
    EXPECT_EQ(box->goBtnOn->activeSelf(), want == State::On);
    EXPECT_EQ(box->goBtnNow->activeSelf(), want == State::Now);
    EXPECT_EQ(box->goBtnOff->activeSelf(), want == State::Off);
    EXPECT_EQ(box->goBtnDone->activeSelf(), want == State::Done);
    // Rows hang downwards from the top of the content, so y falls by one step per row.
    EXPECT_FLOAT_EQ(box->rt->anchoredPosition().y, -Popup_UserProfile::kTierRowStep * r);
  }
  // The ladder counts tiers from 0 in order, so the marks fall on known rows.
  ASSERT_EQ(tiers[tier]->idx, tier);
  EXPECT_EQ(BoxOf(profile, tier - 1)->state(), State::Now);
  EXPECT_EQ(BoxOf(profile, tier)->state(), State::On);
  EXPECT_EQ(BoxOf(profile, tier + 1)->state(), State::Off);
}

TEST_F(TierLadderTest, ScrollingBackRefillsOnlyTheBoxThatLeftTheView) {
  const int tier = 6;
  Popup_UserProfile* profile = OpenTierTab(tier);
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(profile->nowRow, tier - 1);
  // Both boxes are remembered by address before the scroll, as the test is about which object
  // shows a row, not only about what is shown.
  UI_TierBattleStageBox* kept = BoxOf(profile, tier);
  UI_TierBattleStageBox* leaving = BoxOf(profile, tier + 3);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(leaving, nullptr);
  engine::Transform* content = profile->scrollStageBox->content();
  // For tier 6 the view covers rows 5 to 9. Scrolling back to row 4 makes it 4 to 8, so only the
  // box of row 9 is free to take row 4.
  content->SetAnchoredPosition({0, Popup_UserProfile::kTierRowStep * (tier - 2)});
  profile->OnScrollTier(false);
  EXPECT_EQ(profile->nowRow, tier - 2);
  EXPECT_EQ(BoxOf(profile, tier), kept);
  EXPECT_EQ(BoxOf(profile, tier - 2), leaving);
  // The box was moved, not copied, so no box may still claim the row it left.
  EXPECT_EQ(BoxOf(profile, tier + 3), nullptr);
  // A tier two below the player's is done.
  EXPECT_EQ(leaving->state(), State::Done);
  EXPECT_TRUE(leaving->goBtnDone->activeSelf());
  EXPECT_FALSE(leaving->goBtnOn->activeSelf());
}

TEST_F(TierLadderTest, AFreshPlayerAndOnePastTheTopBothGetAFilledLadder) {
  // The first row would be -1 for tier 0 and far past the end for 100000. Both must be clamped
  // into 0 to maxRow.
  for (int tier : {0, 100000}) {
    Popup_UserProfile* profile = OpenTierTab(tier);
    ASSERT_NE(profile, nullptr);
    EXPECT_GE(profile->nowRow, 0);
    EXPECT_LE(profile->nowRow, profile->maxRow);
    int shown = 0;
    // Adds 1 for each active box, so the sum must reach the full number of rows at either end of
    // the ladder.
    for (UI_TierBattleStageBox* box : profile->boxList) shown += box->gameObject()->activeSelf();
    EXPECT_EQ(shown, Popup_UserProfile::kTierRows) << "tier " << tier;
  }
}

}  // namespace
