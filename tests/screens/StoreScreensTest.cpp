// The store, battle-pass, video, attendance and idle-reward screens over the shipped tables:
// what they show, what they leave on the back-key stack, and that their presses go through the
// record's rules.

#include <cmath>

#include "app/SystemManager.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "player/AdRewards.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCommands.h"
#include "screens/meta/LaunchGreeting.h"
#include "screens/meta/MetaCanvas.h"
#include "screens/meta/Popup_AdvertisementDia.h"
#include "screens/meta/Popup_AfkReward.h"
#include "screens/meta/Popup_Attendance.h"
#include "screens/meta/Popup_BattlePass.h"
#include "screens/meta/Popup_Store.h"
#include "screens/meta/StoreScreens.h"
#include "screens/meta/UI_AdBuffBtn.h"
#include "screens/meta/UI_AdvertisementBox.h"
#include "screens/meta/UI_BattlePassItem.h"
#include "screens/meta/UI_StoreProduct.h"

namespace {

// The cast brings the DateTime's time point to the system clock's own resolution, which is what
// the engine clock is set with.
void StoreSetClock(const DateTime& now) {
  engine::Clock::Set(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now.time));
}

class StoreScreensTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself
    // before it uses what the base would have built.
    if (IsSkipped()) return;
    // 10:00 UTC is 19:00 in Korea, the same calendar day in both. It is set before Init so that
    // the record starts on this day.
    StoreSetClock(DateTime::Utc(2024, 6, 2, 10));
    engine::GameObject* holder = engine::GameObject::Create("Managers");
    holder->AddComponent<SystemManager>();
    records = holder->AddComponent<UserInfoManager>();
    records->Init(1);
    // The openers and commands are installed after the record exists; tests that open popups by
    // their E_Popup value go through them.
    StoreScreens::InstallOpeners();
    ScreenCommands::Install();
    harness.Step();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  template <class T>
  T* Screen(const char* name) { return MetaCanvas::Screen<T>(name); }

  UserInfoManager* records = nullptr;
};

TEST_F(StoreScreensTest, EachOpeningPushesOneBackKeyEntry) {
  auto* store = Screen<Popup_Store>("Popup_Store");
  store->Open();
  // Opening a shown screen again must only redraw it. A second entry would make the player press
  // back twice for one screen.
  store->Open();
  EXPECT_EQ(input->StackCount(), 1);
  auto* dia = Screen<Popup_AdvertisementDia>("Popup_AdvertisementDia");
  dia->Open();
  dia->Open();  // the redraw after a reward or a cool-down
  EXPECT_EQ(input->StackCount(), 2);
  // The back key takes the newest entry first, so the video popup closes while the store below it
  // stays for the next press.
  PressBack();
  EXPECT_FALSE(dia->isShown());
  PressBack();
  EXPECT_FALSE(store->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(StoreScreensTest, ADailyProductGoesOffAtItsLimitAndComesBackOnTheNextKoreanDay) {
  user().diaCount = BigInteger(10000);
  auto* store = Screen<Popup_Store>("Popup_Store");
  store->Open();
  store->OnclickTab(3);
  UI_StoreProduct* cell = nullptr;
  for (UI_StoreProduct* product : store->products)
    if (product->idx == 201) cell = product;  // three a Korean day
  ASSERT_NE(cell, nullptr);
  // Uses up the whole daily limit, with enough diamonds left for a fourth, so the refusal below
  // can only come from the limit.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(store->OnClickPurchaseBtn(201));
  EXPECT_FALSE(cell->goOns[0]->activeSelf());
  EXPECT_TRUE(cell->goOffs[0]->activeSelf());
  EXPECT_FALSE(store->OnClickPurchaseBtn(201));
  // Three purchases at 300 leave 9100; the refused fourth costs nothing.
  EXPECT_EQ(user().diaCount, BigInteger(10000 - 3 * 300));
  // 15:00 UTC is midnight in Korea, nine hours ahead, so the Korean date is 3 June while the UTC
  // date is still 2 June. A reset tied to the UTC day would fail here.
  StoreSetClock(DateTime::Utc(2024, 6, 2, 15));
  store->OnclickTab(3);
  EXPECT_TRUE(cell->goOns[0]->activeSelf());
  // The expected text is the table's own with 3 put in for its placeholder: the full limit is
  // there again.
  EXPECT_EQ(cell->textLimitDescription->text(), Text(92015).replace(Text(92015).find("{0}"), 3, "3"));
}

TEST_F(StoreScreensTest, AProductPaidWithMoneyIsNotSoldHere) {
  // Plenty of diamonds, so the refusal can't be due to a low balance.
  user().diaCount = BigInteger(100000);
  auto* store = Screen<Popup_Store>("Popup_Store");
  store->Open();
  EXPECT_FALSE(store->OnClickPurchaseBtn(301));
  EXPECT_EQ(user().diaCount, BigInteger(100000));
  EXPECT_FALSE(UserInfoManager::store().dicPurchaseInfo.Contains(301));
}

TEST_F(StoreScreensTest, TheLadderMovesOneCellPerColumn) {
  // Traced for -420: 420 - 100 = 320, and 320 / 308 gives column 1. The far scroll stops at 11,
  // since nine boxes cover the last of 20 steps, and a ladder of 6 steps never moves.
  struct Case { float x; int steps; int start; };
  // The ladder's own numbers: interval 308, a column scrolls 100 out before its cell moves.
  for (Case c : {Case{0, 20, 0}, Case{-420, 20, 1}, Case{-100000, 20, 11}, Case{-5000, 6, 0}})
    EXPECT_EQ(Popup_BattlePass::StartColumn(c.x, c.steps, 308, 100), c.start) << c.x;
  // The boxes are reused in a ring. With the first column at 1, the nine boxes cover 1 to 9: box 0
  // has left the view and jumps to 9, while box 1 stays at 1.
  EXPECT_EQ(Popup_BattlePass::CellColumn(0, 1), 9);
  EXPECT_EQ(Popup_BattlePass::CellColumn(1, 1), 1);

  auto* pass = Screen<Popup_BattlePass>("Popup_BattlePass");
  pass->Show();
  ASSERT_EQ(pass->infos.size(), 20u);
  for (int i = 0; i < Popup_BattlePass::boxDisplayCount; ++i) EXPECT_EQ(pass->boxList[i]->col, i);
  DatabaseStore::BattlePassRewardData* before = pass->boxList[1]->data.get();
  // One unit past the lead and one full interval, the smallest whole step that moves the first
  // column to 1.
  pass->content->SetAnchoredPosition({-(Popup_BattlePass::kLead + Popup_BattlePass::kInterval + 1), 0});
  pass->OnScroll();
  EXPECT_EQ(pass->boxList[0]->col, 9);
  EXPECT_EQ(pass->boxList[1]->col, 1);
  // The same data pointer shows that a box still in view keeps its row and only the one that left
  // is filled anew.
  EXPECT_EQ(pass->boxList[1]->data.get(), before);
}

TEST_F(StoreScreensTest, APremiumRewardWithoutThePassShowsItsLockAndCannotBeTaken) {
  // Level 3 is past the first step's goal of 2, so only the missing pass can hold the premium
  // reward back.
  user().nowLevel = 3;
  auto* pass = Screen<Popup_BattlePass>("Popup_BattlePass");
  pass->Show();
  UI_BattlePassItem* step = pass->boxList[0];  // goal 2
  // The second argument picks the side: true is the free reward, false the one that needs the
  // pass.
  pass->OnClickReceiveBtn(*step->data, true);
  EXPECT_TRUE(step->goFreeCheck->activeSelf());
  EXPECT_TRUE(step->goFreeBlack->activeSelf());
  EXPECT_TRUE(step->goPassLock->activeSelf());
  EXPECT_TRUE(step->goPassAlarm->activeSelf());
  // Read after the free reward was taken, so that reward doesn't disturb the comparison.
  BigInteger held = user().diaCount;
  pass->OnClickReceiveBtn(*step->data, false);
  EXPECT_EQ(user().diaCount, held);
  EXPECT_FALSE(UserInfoManager::store().IsReceived(step->data->idx, false));
}

TEST_F(StoreScreensTest, TheDiamondVideoPaysNothingWhileCoolingWhateverTheWay) {
  UserInfoManager::store().isIapPlayer = true;  // no video: the grant comes at once
  auto* dia = Screen<Popup_AdvertisementDia>("Popup_AdvertisementDia");
  dia->Open();
  dia->OnClickView();
  // Read after the first grant. The two later calls, by button and by reward callback, must leave
  // both this sum and the day's count of 1 alone.
  BigInteger once = user().diaCount;
  EXPECT_EQ(once, AdRewards::DiaAmount());
  EXPECT_TRUE(dia->goBtnOff->activeSelf());
  dia->OnClickView();
  dia->OnRewarded();  // a late reward of a video is checked as well
  EXPECT_EQ(user().diaCount, once);
  EXPECT_EQ(UserInfoManager::advertisement().todayDiaCount, 1);
}

TEST_F(StoreScreensTest, CountDownsStopAtZero) {
  EXPECT_EQ(UI_AdvertisementBox::CountdownText(59 * 60 + 5), ":59:05");
  EXPECT_EQ(UI_AdvertisementBox::CountdownText(-3), ":00:00");
  // 245 s are 4 minutes and 5 seconds, and this format doesn't pad with zeros, unlike the box
  // above.
  EXPECT_EQ(Popup_AdvertisementDia::CooldownText(245), "4:5");
  EXPECT_EQ(Popup_AdvertisementDia::CooldownText(-1), "0:0");
  // The gauge empties over 3600 s, so 1800 s left give one half. Nothing left, or less than
  // nothing, reads as a full gauge.
  EXPECT_NEAR(UI_AdBuffBtn::GaugeFill(1800), 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(UI_AdBuffBtn::GaugeFill(0), 1);
  EXPECT_FLOAT_EQ(UI_AdBuffBtn::GaugeFill(-60), 1);
}

TEST_F(StoreScreensTest, ANewPlayerIsPaidDayOneOnceADay) {
  ASSERT_EQ(user().nowLevel, 1);
  LaunchGreeting::OnFirstStageStart();
  auto* days = Screen<Popup_Attendance>("Popup_Attendance");
  ASSERT_TRUE(days->isShown());
  EXPECT_EQ(days->cellTriggers[0], "reward");
  for (int i = 1; i < Popup_Attendance::kDays; ++i) EXPECT_EQ(days->cellTriggers[i], "notreward");
  EXPECT_EQ(user().attendanceCount, 1);
  // Taken after the first day was paid, so an equal sum later proves that the second opening added
  // nothing.
  BigInteger paid = user().diaCount;
  days->OnClickClose();
  // Opened again on the same Korean day: closes at once and pays nothing.
  popups->OpenPopup(E_Popup::attendance);
  EXPECT_FALSE(days->isShown());
  EXPECT_EQ(user().diaCount, paid);
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(StoreScreensTest, TheIdleRewardPaysOnceAndHidesWhenNothingIsDue) {
  user().nowLevel = 5;
  user().lastPlayStage = 1;
  // An hour and a half before the fixed clock, which gives the "1" and "30" expected in the time
  // text.
  records->lastSaveDate = DateTime::Utc(2024, 6, 2, 8, 30);
  popups->OpenPopup(E_Popup::afkReward);
  auto* idle = Screen<Popup_AfkReward>("Popup_AfkReward");
  ASSERT_TRUE(idle->isShown());
  EXPECT_EQ(idle->textTime->text(), table->GetLocalString(90009, "", "1", "30"));
  // The gold is already in the record while the popup is open, so it is paid on opening and not on
  // closing.
  BigInteger gold = user().goldCount;
  EXPECT_GT(gold, BigInteger(0));
  idle->OnClickClose();  // leads into the attendance check
  EXPECT_TRUE(Screen<Popup_Attendance>("Popup_Attendance")->isShown());
  // The clock hasn't moved since the first payment, so no idle time is due and the popup must not
  // stay open.
  popups->OpenPopup(E_Popup::afkReward);
  EXPECT_FALSE(idle->isShown());
  EXPECT_EQ(user().goldCount, gold);
}

}  // namespace
