/*
 * Checks the ranking popup, its reused rows and the detail popup that shows another player's
 * troop. Rival players are signed in to the same service and report their stage there, or a reply
 * is written by hand when its exact shape matters. The popup asks for the list on opening, fills
 * its rows and passes an entry's parsed troop on to the detail. Names, card ids and whole replies
 * are treated as data that may be wrong.
 */
#include <gtest/gtest.h>

#include "MetaScreensFixture.h"
#include "app/InputManager.h"
#include "backend/Service.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "screens/meta/Popup_Ranking.h"
#include "screens/meta/Popup_RankingUserDetail.h"
#include "screens/meta/UI_RankingBox.h"
#include "services/BackendRequest.h"
#include "services/FirebaseManager.h"
#include "services/InProcessTransport.h"
#include "services/RankingInfo.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_ItemCell.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;

class RankingScreenTest : public MetaScreensFixture {
 protected:
  // Another player reports its stage and troop, as its own client does.
  void OtherPlayer(const std::string& name, int stage, const std::string& info) {
    // Every call signs in a new account, and its token and uid go into the request so that the
    // service ranks it as a separate player.
    backend::Reply signIn = service->SignInAnonymously();
    BackendRequest request;
    request.op = BackendRequest::Op::CallFunction;
    request.target = "fun_getMyStageRanking";
    request.token = signIn.body.value("token", "");
    request.body = {{"data",
                     {{"userID", signIn.body.value("uid", "")},
                      {"stage", stage},
                      {"displayName", name},
                      {"profileImagePath", "char_12_1_s"},
                      {"server", 1},
                      {"info", info}}}};
    // A transport of its own keeps this call clear of the faults scripted for the client under
    // test. Waiting for it makes sure the stage is recorded before the helper returns.
    InProcessTransport other(service);
    other.Send(request, [](BackendReply) {});
    other.WaitIdle();
  }
  static std::string Troop() {
    UserDataForRanking data;
    data.leaderIdx = 1;
    data.tier = 3;
    data.level = 42;
    // A 0 is an empty slot, so of the eight entries only two can be shown.
    data.cards = {1205, 0, 0, 304, 0, 0, 0, 99999};  // the last card does not exist
    data.weapon = 20503;
    data.horse = 99901;  // not a horse
    return RankingInfo::UserDataJson(data);
  }
  Popup_Ranking* Open() {
    // Goes through the installed opener, as a button in the scene would, then allows four frames
    // for the requests and their replies.
    SceneCommands::openers().OpenRanking();
    Settle(4);
    return engine::FindObjectOfType<Popup_Ranking>(true);
  }
};

TEST_F(RankingScreenTest, TheOwnRankShowsAndAnotherPlayersTroopOpens) {
  OtherPlayer("<color=red>조자룡</color>", 40, Troop());
  OtherPlayer("NoTroop", 35, "");
  // With rivals at stages 40 and 35, a stage of 12 puts the player third. It must be set before
  // opening, because the rank is fetched then.
  UserInfoManager::user()->highestStage = 12;
  Popup_Ranking* ranking = Open();
  ASSERT_TRUE(ranking && ranking->isShown());
  EXPECT_FALSE(SpinnerShown());
  ASSERT_EQ(ranking->infos.size(), 3u);
  EXPECT_EQ(firebase->myStageRanking, 3);
  EXPECT_TRUE(ranking->myRankingBox->gameObject()->activeSelf());
  EXPECT_EQ(ranking->myRankingBox->textRank->text(), "3");

  UI_RankingBox* first = ranking->BoxShowing(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->textName->text(), "<color=red>조자룡</color>");
  EXPECT_FALSE(first->textName->supportRichText());  // never markup
  EXPECT_TRUE(first->goSpecialRankBackground->activeSelf());
  EXPECT_FALSE(first->textGrade->text().empty());

  first->OnClickDetailBtn();
  Popup_RankingUserDetail* detail = ranking->detailPopup;
  ASSERT_TRUE(detail->isShown());
  EXPECT_EQ(detail->shownCards(), 2);  // 1205 and 304; the unknown card is left out
  EXPECT_TRUE(detail->cards[0]->gameObject()->activeSelf());
  EXPECT_EQ(detail->cards[0]->starsShown(), 5);
  EXPECT_TRUE(detail->equips[0]->gameObject()->activeSelf());
  // The second equipment cell is the horse's, and 99901 is no horse, so it stays hidden while the
  // weapon in the first cell shows.
  EXPECT_FALSE(detail->equips[1]->gameObject()->activeSelf());
  EXPECT_TRUE(detail->leaderCard->gameObject()->activeSelf());
  // The ranking and the detail hold one back-key entry each.
  EXPECT_EQ(input->StackCount(), 2);
  input->UpdateEscapeKey(false);  // the detail closes first
  EXPECT_FALSE(detail->isShown());
  EXPECT_TRUE(ranking->isShown());

  // An entry without a troop opens nothing.
  ranking->BoxShowing(1)->OnClickDetailBtn();
  EXPECT_FALSE(detail->isShown());
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(ranking->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(RankingScreenTest, SixRowsCarryAListOfAHundred) {
  nlohmann::json top = nlohmann::json::array();
  for (int i = 0; i < 100; ++i)
    top.push_back({{"userID", "u" + std::to_string(i)}, {"rank", i + 1}, {"stage", 10},
                   {"displayName", "P" + std::to_string(i)}, {"info", Troop()}});
  Popup_Ranking* ranking = Open();
  std::string error;
  // Feeds the reply in directly, which replaces the list from the service with one of exactly a
  // hundred entries.
  ASSERT_TRUE(ranking->ShowReply({{{"myRanking", 0}, {"topRanklist", top}}}, error)) << error;
  // This is the last row that can stand at the top with six boxes filled: 100 - 6 = 94.
  EXPECT_EQ(ranking->maxRow, 94);
  EXPECT_FLOAT_EQ(ranking->contentHeight(), 100 * Popup_Ranking::kInterval + 50);
  EXPECT_EQ(ranking->boxList.size(), 6u);
  ranking->ScrollTo(2 * Popup_Ranking::kInterval);
  for (int r = 2; r <= 7; ++r) {
    UI_RankingBox* box = ranking->BoxShowing(r);
    ASSERT_TRUE(box) << r;
    // Row r belongs to box r % 6, so a scroll by two rows rewrites only two boxes: row 6 takes box
    // 0 and row 7 takes box 1, while rows 2 to 5 stay where they are.
    EXPECT_EQ(box, ranking->boxList[r % 6]) << r;
    EXPECT_EQ(box->textName->text(), "P" + std::to_string(r));
  }
  ranking->ScrollTo(2 * Popup_Ranking::kInterval + 50);  // within the same row: nothing moves
  EXPECT_TRUE(ranking->BoxShowing(2));
  // Rank 0 is the back end's "not ranked yet": the own row shows a dash, not a rank of 0.
  EXPECT_EQ(ranking->myRankingBox->textRank->text(), "-");
}

TEST_F(RankingScreenTest, AnUnreadableOrLateReplyShowsNothingAndSaysSo) {
  // The rank is a word where a number is needed. The whole reply must be refused, with no
  // half-filled list, and the log must name the field.
  transport->FailFunction("fun_getStageRanking", Fault::Malformed,
                          {{"result", {{{"myRanking", "seven"}, {"topRanklist", nlohmann::json::array()}}}}});
  Popup_Ranking* ranking = Open();
  EXPECT_FALSE(SpinnerShown());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(Popup_Ranking::kNetworkText));
  EXPECT_FALSE(ranking->myRankingBox->gameObject()->activeSelf());
  EXPECT_EQ(ranking->BoxShowing(0), nullptr);
  EXPECT_TRUE(harness.LogContains("myRanking"));

  transport->Clear();
  transport->FailFunction("fun_getStageRanking", Fault::NoAnswer);
  // The popup has to be closed and opened again to send a new request, this time one that gets no
  // answer.
  ranking->OnClickCloseBtn();
  SceneCommands::openers().OpenRanking();
  Settle(2);
  EXPECT_TRUE(ranking->isShown());
  EXPECT_TRUE(SpinnerShown());
  // Half a second past the deadline, so that frame rounding cannot leave the wait still running.
  StepSeconds(Popup_Ranking::kReplyWait + 0.5f);
  EXPECT_FALSE(SpinnerShown());
  EXPECT_TRUE(harness.LogContains("네트워크 연결 안됨"));
}

// Each summary must be accepted by the parser and then survive being shown. The first has text in
// place of the card list, the second a tier and card ids far out of range, and the third ten
// cards, where the detail may show no more than kSlots.
TEST_F(RankingScreenTest, ASummaryOfAnyShapeNeverCrashesTheDetail) {
  Popup_Ranking* ranking = Open();
  for (const char* info : {R"({"leaderIdx": 7, "tier": -50, "level": 1, "cards": "x"})",
                           R"({"leaderIdx": 2, "tier": 9999, "cards": [1, -5, 2147483647]})",
                           R"({"cards": [120500, 1205, 1205, 1205, 1205, 1205, 1205, 1205, 1205, 1205]})"}) {
    std::optional<UserDataForRanking> data = RankingInfo::ParseUserData(info);
    ASSERT_TRUE(data) << info;
    RankingInfo entry;
    entry.displayName = "x";
    entry.data = data;
    ranking->OnClickDetailBtn(entry);
    EXPECT_TRUE(ranking->detailPopup->isShown()) << info;
    EXPECT_LE(ranking->detailPopup->shownCards(), Popup_RankingUserDetail::kSlots);
    // Closed after each summary, so the next isShown check proves a new opening and not the last
    // one.
    ranking->detailPopup->OnClickCloseBtn();
  }
}

}  // namespace
}  // namespace test
