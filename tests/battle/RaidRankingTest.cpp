// The raid's score reaches the world ranking of a back end the test starts, and the lobby's
// raid tab shows the player's rank from it.

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "battle/rules/modes/RaidManager.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "data/AllTables.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

// Plays a whole raid against a back end and follows its score to the ranking and back into the
// lobby. RaidManager submits the score when the raid ends, and the lobby asks for the ranking when
// it is shown. SetUp fixes the clock and the random seed, loads the tables, signs in and only then
// changes the record, since each step builds on the one before.
class RaidRankingTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    // Cached tables from another test would hide the ones under the path just set.
    Tabrel::QX::TableSetCache::Clear();
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
    engine::GameObject* rules = engine::GameObject::Create("Rules");
    status = rules->AddComponent<StatusManager>();
    rules->AddComponent<QuestManager>();
    engine::Random::Seed(7);
    // A fixed Sunday gives the same raid boss on each run.
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
    SignInGuest();
    LoadRecord(1);
    UserInfo& info = *records->userInfo();
    // One card in the first slot is the whole troop.
    info.inventory.cards.emplace_back(1, 1, 0);
    info.inventory.GetNowTroop().slots[0] = 1;
    // Without attack the bosses cannot cut the raid short before it scores.
    for (auto& row : DatabaseStage::RaidData::RaidDataList) row->base_atk = 0;
    // Has to follow the card and the slot, or the status would be worked out without them.
    status->UpdateStatus();
  }
  StatusManager* status = nullptr;
  void TearDown() override {
    // The fixed clock and the cache are static and would reach later tests.
    engine::Clock::UseSystemClock();
    Tabrel::QX::TableSetCache::Clear();
    ServicesFixture::TearDown();
  }
};

TEST_F(RaidRankingTest, TheRaidsScoreIsSubmittedAndTheLobbyShowsTheRank) {
  RaidManager raid;
  raid.Install();
  ASSERT_TRUE(raid.Begin(DateTime::UtcNow()));
  // Gives up after 200 s of battle time, so a raid that does not end fails the check below instead
  // of hanging.
  for (int i = 0; i < 200 * 60 && !raid.isResultShown; ++i) raid.Step(1.0f / 60);
  ASSERT_TRUE(raid.isResultShown);
  ASSERT_GT(raid.score, BigInteger(0));
  // Lets the submission be answered before the raid is taken down.
  Settle(3);
  raid.Uninstall();
  ASSERT_EQ(transport->CallsOf("fun_getMyWorldRanking").size(), 1u);
  EXPECT_EQ(transport->CallsOf("fun_getMyWorldRanking")[0]["score"], raid.score.ToString());
  // The player is alone in this ranking and therefore first.
  EXPECT_EQ(firebase->myWorldRanking, 1);

  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas", 0);
  auto* lobby = ScreenBuilder::Make<UI_RaidSLobby>(canvas, "UI_RaidSLobby");
  lobby->Show();
  StepSeconds(1);
  EXPECT_EQ(lobby->myRanking, 1);
  ASSERT_EQ(lobby->nowInfos.size(), 1u);
  EXPECT_EQ(lobby->nowInfos[0].score, raid.score.ToString());
  EXPECT_FALSE(lobby->goEmpty->activeSelf());
  EXPECT_NE(lobby->myBox.textRank->text().find("1"), std::string::npos);
  // Begin was called directly and no daily entry was taken, so none of the two is used.
  EXPECT_NE(lobby->textEnterBtn->text().find("0/2"), std::string::npos);
}

TEST_F(RaidRankingTest, WithoutAnAnswerTheLobbyShowsTheEmptyMarkerAfterTenSeconds) {
  // The request gets no reply at all, so only the lobby's own waiting time can end it.
  transport->FailFunction("fun_getWorldRanking", FaultyTransport::Fault::NoAnswer);
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas", 0);
  auto* lobby = ScreenBuilder::Make<UI_RaidSLobby>(canvas, "UI_RaidSLobby");
  lobby->Show();
  StepSeconds(9);
  EXPECT_FALSE(lobby->goEmpty->activeSelf());
  // 11 s in total, past the limit of ten.
  StepSeconds(2);
  EXPECT_TRUE(lobby->goEmpty->activeSelf());
  EXPECT_EQ(lobby->myRanking, 0);
}

}  // namespace
}  // namespace test
