// The battle lobby: its tabs, the raid tab's day count, portraits and a day without a boss, over
// the shipped demo data.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/InputManager.h"
#include "battle/BattleFixture.h"
#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "battle/views/modes/UI_RaidSRankingBox.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace test {
namespace {

class BattleLobbyTest : public BattleFixture {
 protected:
  // The lobby is built but not shown here; each test opens it by Show or by activating its object.
  Popup_Raid* MakeLobby() {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas", 0);
    return ScreenBuilder::Make<Popup_Raid>(canvas, "Popup_Raid");
  }
};

// Checks both halves of a tab switch, the button and the area, because a refused click must leave
// nowTab and the two sets of objects in agreement.
TEST_F(BattleLobbyTest, TheLobbyOpensOnTheDestructionTabAndALockedRaidTabChangesNothing) {
  limits->raid = true;
  Popup_Raid* lobby = MakeLobby();
  lobby->Show(true);
  EXPECT_EQ(lobby->nowTab, Popup_Raid::kDestructionTab);
  EXPECT_TRUE(lobby->goTabs[Popup_Raid::kDestructionTab]->activeSelf());
  EXPECT_TRUE(lobby->goTabAreas[Popup_Raid::kDestructionTab]->activeSelf());

  // The lock is set while the lobby is already open, so the click itself has to look at the limit.
  limits->raid = false;
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  EXPECT_EQ(lobby->nowTab, Popup_Raid::kDestructionTab);
  EXPECT_FALSE(lobby->goTabs[Popup_Raid::kRaidTab]->activeSelf());
  EXPECT_FALSE(lobby->goTabAreas[Popup_Raid::kRaidTab]->activeSelf());

  // With the limit lifted the same click goes through, which shows that the refusal came from the
  // lock and not from a dead button.
  limits->raid = true;
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  EXPECT_EQ(lobby->nowTab, Popup_Raid::kRaidTab);
  EXPECT_TRUE(lobby->goTabAreas[Popup_Raid::kRaidTab]->activeSelf());
  EXPECT_FALSE(lobby->goTabAreas[Popup_Raid::kDestructionTab]->activeSelf());
}

// Opened again while open (a return from a mode tab, the menu), the lobby keeps one back-key
// entry, so one press closes it and no stale entry is left to close it twice.
TEST_F(BattleLobbyTest, ShowingTheLobbyAgainKeepsOneBackKeyEntry) {
  auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
  input->isStopEscape = false;
  Popup_Raid* lobby = MakeLobby();
  lobby->Show(true);
  // The second call meets a lobby that is already shown; a push without a check would make the
  // count below 2.
  lobby->Show(true);
  EXPECT_EQ(input->StackCount(), 1);
  // One press must both close the lobby and empty the stack, so the next press is free for
  // whatever lies beneath.
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(lobby->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

// The day's count belongs to the Korean calendar day, nine hours ahead of UTC. The test starts at
// 03:00 UTC, which is noon in Korea, so the stored date and the clock fall on the same Korean day.
TEST_F(BattleLobbyTest, TheStartButtonCountsTwoADayAndANewKoreanDayStartsAtZero) {
  limits->raid = true;
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} +
                     std::chrono::hours(3));
  // Both of the day's starts are used up, and the date beside the count marks it as today's.
  record().user.raidTodayCount = 2;
  record().user.lastRaidDate = DateTime::UtcNow();
  Popup_Raid* lobby = MakeLobby();
  lobby->gameObject()->SetActive(true);
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  EXPECT_NE(lobby->raidSLobby->textEnterBtn->text().find("2/2"), std::string::npos);
  // A third start the same day: the tab's own message, nothing else.
  lobby->raidSLobby->OnClickRaidStart();
  EXPECT_TRUE(lobby->raidSLobby->goMiniToast->activeSelf());
  // The refused start must not count either, or the label would go past 2/2.
  EXPECT_EQ(record().user.raidTodayCount, 2);

  engine::Clock::Advance(std::chrono::hours(12));  // 15:00 UTC: midnight in Korea
  // The tab is clicked again so that its label is worked out anew at the later time; the stored
  // count of 2 now belongs to yesterday and reads as 0.
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  EXPECT_NE(lobby->raidSLobby->textEnterBtn->text().find("0/2"), std::string::npos);
  // The clock is shared by the whole process, so it goes back to system time for the tests that
  // follow.
  engine::Clock::UseSystemClock();
}

TEST_F(BattleLobbyTest, PortraitsWithoutAPictureShowTheSilhouetteNotABlankSquare) {
  limits->raid = true;
  // No picture path at all, unlike the ranking row below, whose path is present but empty. Both
  // must end with a sprite.
  record().user.profileImagePath.reset();
  Popup_Raid* lobby = MakeLobby();
  lobby->gameObject()->SetActive(true);
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  UI_RaidSLobby* raid = lobby->raidSLobby;
  ASSERT_TRUE(raid->myBox.imgFace);
  EXPECT_TRUE(raid->myBox.imgFace->sprite());
  // Filling the box with a rank and a score must not wipe the picture it had before.
  raid->myBox.Set(3, "1200", 50);
  EXPECT_TRUE(raid->myBox.imgFace->sprite());

  raid->OnGetWorldRanking(nlohmann::json::parse(R"([{"myRanking": 1, "myScore": "10",
      "topRanklist": [{"userID": "a", "score": "10", "displayName": "A",
                       "profileImagePath": "", "rank": 1}]}])"));
  ASSERT_FALSE(raid->items.empty());
  EXPECT_TRUE(raid->items[0]->imgFace->sprite());
}

TEST_F(BattleLobbyTest, RankingRowsStandOneUnderAnotherAtTheirOwnHeight) {
  limits->raid = true;
  Popup_Raid* lobby = MakeLobby();
  lobby->gameObject()->SetActive(true);
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  UI_RaidSLobby* raid = lobby->raidSLobby;
  raid->OnGetWorldRanking(nlohmann::json::parse(R"([{"myRanking": 2, "myScore": "10",
      "topRanklist": [{"userID": "a", "score": "20", "displayName": "A", "profileImagePath": "", "rank": 1},
                      {"userID": "b", "score": "10", "displayName": "B", "profileImagePath": "", "rank": 2}]}])"));
  engine::Transform* content = raid->scroll->GetComponent<engine::ScrollRect>()->content();
  // No frame is stepped in this test, so the layout is run by hand before the rows' places are
  // read.
  content->gameObject()->GetComponent<engine::LayoutGroup>()->SetLayout();
  ASSERT_GE(raid->items.size(), 2u);
  engine::Rect first = raid->items[0]->transform().worldRect();
  engine::Rect second = raid->items[1]->transform().worldRect();
  // World size over design height gives the canvas scale, so the width can be checked in design
  // units: at a scale of 2 the row would be 1120 wide in the world and still give 560.
  const float scale = first.height / UI_RaidSRankingBox::kHeight;
  EXPECT_GT(first.height, 0);
  EXPECT_NEAR(second.height, first.height, 0.5f);
  EXPECT_NEAR(first.width / scale, 560, 0.5f);
  // Here y grows upward and a rect's y is its lower edge, so the top of the second row may reach
  // the bottom of the first but not pass it, give or take half a unit.
  EXPECT_LE(second.y + second.height, first.y + 0.5f) << "the second row overlaps the first";
}

TEST_F(BattleLobbyTest, ADayWithoutARaidRowShowsNoBossCardRatherThanAnEmptyOne) {
  limits->raid = true;
  // At 03:00 UTC it is noon in Korea, so the day is Sunday by either calendar.
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} +
                     std::chrono::hours(3));  // a Sunday
  auto& list = DatabaseStage::RaidData::RaidDataList;
  // Day 0 is Sunday, so this takes away the rows that could supply today's boss. The list is
  // shared, and the next SetUp loads the tables again.
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& row) { return row->appear_day == 0; }),
             list.end());
  Popup_Raid* lobby = MakeLobby();
  lobby->gameObject()->SetActive(true);
  lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
  EXPECT_FALSE(lobby->raidSLobby->bossCard->gameObject()->activeSelf());
  EXPECT_EQ(lobby->raidSLobby->textName->text(), "-");
  engine::Clock::UseSystemClock();
}

}  // namespace
}  // namespace test
