// The navigation frame: layouts per battle mode and per screen, the player
// display, the menu gates, the badges, the level-up button and the buff
// indicator.

#include <cmath>

#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/BigNumber.h"
#include "engine/TweenManager.h"
#include "frame/E_Popup.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Reward.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/SleepModeManager.h"
#include "frame/ToastMessage.h"
#include "frame/UI_BuffBox.h"
#include "frame/UI_ChatSmallBox.h"
#include "frame/UI_NaviIcon.h"
#include "frame/UI_TempInfo.h"
#include "player/LimitationManager.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "player/QuestInfo.h"
#include "player/RecordChanges.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "services/ChatData.h"
#include "services/FirebaseManager.h"
#include "services/ServiceScreens.h"
#include "ui/ScreenBuilder.h"
#include "frame/RecordingPopup.h"
#include "ui/UiArt.h"
#include "ui/UiSprites.h"
#include "ui/UI_CurrencyCell.h"

namespace {

using engine::GameObject;

// Each test starts with a live navigation frame over the scene the base fixture builds, with a
// user record, the limits and the sleep watch beside it. Tests call the frame's methods, change
// the record or inject input, then read the widgets back. The pointers are borrowed from engine
// objects, so a test that changes scene has to point the ones it still needs at the new objects.
class NavigationTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    // A skip in the base SetUp returns only from the base function, so without this check the
    // managers would still be built for a test that is not going to run.
    if (IsSkipped()) return;
    GameObject* holder = GameObject::Create("Managers");
    system = holder->AddComponent<SystemManager>();
    records = holder->AddComponent<UserInfoManager>();
    limits = holder->AddComponent<LimitationManager>();
    // The record is filled before the frame exists because the bars read the user during their
    // first frame, which the Step below runs.
    records->Init(1);
    sleep = SleepModeManager::Create();
    frame = Navigations::Create();
    top = frame->topCanvas;
    harness.Step();
  }
  void TearDown() override {
    // The scene commands are reached through static calls, not through an object of this fixture,
    // so they are cleared by hand to keep one test's leftovers from the next.
    SceneCommands::Clear();
    test::FrameTest::TearDown();
  }

  UserInfo::User& user() { return *UserInfoManager::user(); }
  // The text of the newest toast.
  std::string LastToast() {
    // Reads the slot that the index points at and does not ask whether the toast is still on
    // screen, so a test must raise its toast first.
    return popups->_Toasts[popups->nowToastNum]->textToast->text();
  }
  // The list follows the order of the cells and leaves hidden ones out, so comparing it checks
  // order and visibility together.
  std::vector<E_Currency> Cells() { return top->shownCurrencies(); }

  SystemManager* system = nullptr;
  UserInfoManager* records = nullptr;
  LimitationManager* limits = nullptr;
  SleepModeManager* sleep = nullptr;
  Navigations* frame = nullptr;
  Navigation_TopCanvas* top = nullptr;
};

TEST_F(NavigationTest, TheFrameIsMadeOnceAndASecondOneGoesInTheSameFrame) {
  EXPECT_TRUE(Navigations::isLoaded);
  EXPECT_TRUE(system->isLeftNaviOn);
  // Held by a handle, not a raw pointer, because the second frame is destroyed during the next
  // step and the test must still be able to ask whether it is alive.
  engine::Handle<Navigations> second = Navigations::Create();
  // The first frame stays the instance even before the step, while the second object still exists.
  EXPECT_EQ(Navigations::Instance(), frame);
  harness.Step();
  EXPECT_FALSE(engine::IsAlive(second));
  EXPECT_EQ(Navigations::top(), top);
  EXPECT_EQ(frame->canvases().size(), 6u);
  EXPECT_NE(UI_TempInfo::Instance(), nullptr);
}

// The headless player presses the bar's controls by these paths.
TEST_F(NavigationTest, ControlsHaveStablePaths) {
  // Each path is the chain of object names from the root, so renaming or moving any object along
  // it breaks the lookup. The failure message prints the path that was not found.
  for (const char* path : {
           "Navigations/TopCanvas/Navigation_TopCanvas/ProfileParent/Profile",
           "Navigations/TopCanvas/Navigation_TopCanvas/MenuClosed/MenuBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/MenuClosed/SettingBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/MenuClosed/RankingBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/MenuOpen/Icons/trainingIcon/Button",
           "Navigations/TopCanvas/Navigation_TopCanvas/MenuOpen/CloseMenuBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/StagePanel/mailIcon/Button",
           "Navigations/TopCanvas/Navigation_TopCanvas/StagePanel/ShopBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/QuickMenu/troopIcon2/Button",
           "Navigations/TopCanvas/Navigation_TopCanvas/BattleButtons/LevelUpBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/BattleButtons/AutoBtn",
           "Navigations/TopCanvas/Navigation_TopCanvas/Equipments/Equipment0",
           "Navigations/BottomCanvas/Navigation_BottomCanvas/DeckBtn",
           "Navigations/LeftCanvas/Navigation_LeftCanvas/ChatBox",
           "Navigations/HelpCanvas/UI_TempInfo/Window/CloseBtn",
           "SleepModeCanvas/Popup_SleepMode/Track/Knob",
       })
    EXPECT_NE(harness.Find(path), nullptr) << path;
}

// Goes through injected pointer events instead of calling SetMenu, so it also covers the button's
// hit area and its click wiring.
TEST_F(NavigationTest, TheMenuButtonOpensTheMenuThroughTheInputPath) {
  harness.Step();
  GameObject* button = harness.Find("Navigations/TopCanvas/Navigation_TopCanvas/MenuClosed/MenuBtn");
  ASSERT_NE(button, nullptr);
  engine::Rect rect = button->transform().worldRect();
  float x = rect.x + rect.width / 2, y = rect.y + rect.height / 2;
  // Press and release are each processed and followed by a step, so they land in separate frames
  // as a real click does.
  engine::Input::InjectPointerDown(x, y);
  engine::EventSystem::Process();
  harness.Step();
  engine::Input::InjectPointerUp(x, y);
  engine::EventSystem::Process();
  harness.Step();
  EXPECT_TRUE(top->rightTopPanels[1]->activeSelf());
}

TEST_F(NavigationTest, SpecialBattlesHideTheLeftBarAndTroopButtonAndStopTheIdleWatch) {
  for (E_NavigationMode mode : {E_NavigationMode::raid, E_NavigationMode::tierBattle,
                                E_NavigationMode::destructionBattle}) {
    // Back to the normal layout before each mode, so that what is hidden below was hidden by this
    // mode and not left over from the pass before.
    frame->SetNavigationMode(E_NavigationMode::normalBattle);
    EXPECT_TRUE(sleep->isChecking);
    EXPECT_TRUE(frame->leftCanvas->gameObject()->activeSelf());
    frame->SetNavigationMode(mode);
    EXPECT_FALSE(sleep->isChecking);
    EXPECT_FALSE(frame->leftCanvas->gameObject()->activeSelf());
    EXPECT_TRUE(frame->bottomCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(frame->bottomCanvas->goDeckBtn->activeSelf());
    EXPECT_FALSE(top->goSweepBtn->activeSelf());
    EXPECT_FALSE(top->rightTopPanels[2]->activeSelf());
    // The left menus only toast there and would cover the drop ticker.
    EXPECT_FALSE(top->troopIcon2->gameObject()->activeInHierarchy());
    // The top bar can return to its normal layout alone: the quick button comes back although the
    // frame was not given a new mode.
    top->SetNormalBattle();
    EXPECT_TRUE(top->troopIcon2->gameObject()->activeInHierarchy());
  }
  // Other modes leave the layout and keep the watch off.
  frame->SetNavigationMode(E_NavigationMode::pvp);
  // The loop ended in destructionBattle with the left bar hidden and the watch stopped. The pvp
  // call records the new mode and both stay as they were.
  EXPECT_EQ(frame->mode, E_NavigationMode::pvp);
  EXPECT_FALSE(frame->leftCanvas->gameObject()->activeSelf());
  EXPECT_FALSE(sleep->isChecking);
}

TEST_F(NavigationTest, EachScreenGetsItsCurrencyCells) {
  struct Case {
    E_UiDisplayType type;
    std::vector<E_Currency> cells;
    bool overlay;
  };
  using C = E_Currency;
  // The cases run in turn on one bar, so each also checks that nothing of the previous screen
  // remains. For example, destructionPopup must bring back the first cell that troopFormation hid,
  // and store must empty the bar that stamp filled.
  for (const Case& c : std::vector<Case>{
           {E_UiDisplayType::stage, {C::Dia, C::Gold}, false},
           {E_UiDisplayType::troopFormation, {C::Pearl, C::Dice}, true},
           {E_UiDisplayType::destructionPopup, {C::Dia, C::Gold, C::Scroll}, true},
           {E_UiDisplayType::equip, {C::Dia, C::Gold, C::EquipmentEnchantStone}, true},
           {E_UiDisplayType::training, {C::Dia, C::Gold, C::Stat}, true},
           {E_UiDisplayType::stamp, {C::Dia, C::Gold, C::Dice}, true},
           {E_UiDisplayType::store, {}, false},
           {E_UiDisplayType::raid, {}, false},
       }) {
    top->SetDisplayType(c.type);
    EXPECT_EQ(Cells(), c.cells) << static_cast<int>(c.type);
    // The third cell stands for the row: overlay screens move it under the overlay parent, and the
    // others must move it back, even when they show no cells at all.
    EXPECT_EQ(top->currency[2]->transform().parent(),
              c.overlay ? top->overlayCurrencyParent : top->originalCurrencyParent);
  }
  // Troop formation leaves the first cell hidden and lifts the profile too.
  top->SetDisplayType(E_UiDisplayType::troopFormation);
  // Pearl and Dice therefore sit in the second and third cells, not in the first two.
  EXPECT_FALSE(top->currency[0]->gameObject()->activeSelf());
  EXPECT_EQ(top->aniUserProfile->transform().parent()->gameObject()->name(),
            "OverlayProfileParent");
  top->SetDisplayType(E_UiDisplayType::stage);
  EXPECT_EQ(top->aniUserProfile->transform().parent(), top->rtProfileParent);
  // On the stage screen the Dia cell offers its plus button and the Gold cell does not.
  EXPECT_TRUE(top->currency[0]->btnPlus->gameObject()->activeSelf());
  EXPECT_FALSE(top->currency[1]->btnPlus->gameObject()->activeSelf());
}

TEST_F(NavigationTest, ANicknameIsShownAsTypedNeverAsMarkup) {
  user().displayName = "<color=#FF0000>운영자</color><b>";
  top->SetNormalBattle();
  EXPECT_EQ(top->textName->text(), "<color=#FF0000>운영자</color><b>");
  // With rich text off, the label draws the tags as plain characters, so a player cannot colour or
  // resize the name.
  EXPECT_FALSE(top->textName->supportRichText());
  // A record may hold no name at all. Refreshing the bar then writes an empty string into the
  // record itself, which is why the value can be read two lines below.
  user().displayName.reset();
  top->SetNormalBattle();
  EXPECT_EQ(*user().displayName, "");
  EXPECT_EQ(top->textName->text(), "");
}

TEST_F(NavigationTest, EquipmentBackgroundFollowsTheRankBand) {
  struct Case {
    int id, index;
  };
  // The expected values fit bands of four ids within each hundred: 201 and 204 give 0, 205 opens
  // band 1, and 220 is the twentieth id, so (20 - 1) / 4 gives 4. An id of 300, with nothing past
  // its hundred, falls into band 0.
  for (Case c : {Case{201, 0}, Case{204, 0}, Case{205, 1}, Case{220, 4}, Case{300, 0},
                 Case{317, 4}})
    EXPECT_EQ(Navigation_TopCanvas::EquipmentBackgroundIndex(c.id), c.index) << c.id;
  UserInfoManager::inventory().equippedWeapon = 220;
  // An id of 0 means that nothing is worn, and the slot is hidden instead of being drawn empty.
  UserInfoManager::inventory().equippedHorse = 0;
  top->RefreshEquipment();
  EXPECT_TRUE(top->goEquipments[0]->activeSelf());
  EXPECT_FALSE(top->goEquipments[1]->activeSelf());
  EXPECT_EQ(top->imgEquipmentBackgrounds[0]->sprite(), top->sprBackgrounds[4]);
}

TEST_F(NavigationTest, LockedMenusNameTheirStepEvenWhenPopupsAreBlocked) {
  // With this flag set an unlocked menu answers with text 21 instead of opening. The lock must be
  // tested first, or the player would not learn which step opens the menu.
  input->isStopEscape = true;
  top->OnClickTrainingBtn();
  // Builds the expected toast by putting the step number over the three characters of the
  // placeholder. If the table text lost its placeholder, find would return npos and replace would
  // throw.
  EXPECT_EQ(LastToast(), Text(96501).replace(Text(96501).find("{0}"), 3, "2"));
  limits->training = true;
  top->OnClickTrainingBtn();
  EXPECT_EQ(LastToast(), Text(21));
}

TEST_F(NavigationTest, AnOpenMenuGoesThroughThePopupManager) {
  using MailBox = test::RecordingPopup<0>;
  // A recording popup takes the real one's place and notes its label each time it opens, so the
  // test sees that the request reached the manager without building the mailbox screen.
  MailBox::Register(E_Popup::mailBox, "mail");
  top->OnClickMailBtn();
  EXPECT_EQ(MailBox::calls, (std::vector<std::string>{"mail"}));
  // The registration is static and would outlive the test. The checks above are EXPECTs, so a
  // failed one still gets here.
  PopupManager::Unregister(E_Popup::mailBox);
}

TEST_F(NavigationTest, OutsideTheStageEveryGatedButtonOnlyToasts) {
  using Store = test::RecordingPopup<0>;
  Store::Register(E_Popup::store, "store");
  // Taken before the scene changes, so the expected text does not depend on the table created
  // below.
  std::string notYet = Text(21);
  harness.BuildScene("Raid_v2", [this](engine::Scene&) {
    // The troop menu is unlocked here so that its toast can come only from being outside the
    // stage, not from the lock.
    GameObject::Create("Managers")->AddComponent<LimitationManager>()->troopFormation = true;
    GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    // The fixture's pointers are aimed at the new scene's objects, because the helpers and checks
    // below work through them. The frame and its top bar are used unchanged, as they live on
    // across the scene change.
    input = GameObject::Create("InputManager")->AddComponent<InputManager>();
    table = GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
  });
  table->languageType = E_Language::ko;
  input->isStopEscape = false;
  popups = PopupManager::Create();
  top->OnClickShopBtn();
  frame->bottomCanvas->OnClickTroopBtn();
  EXPECT_TRUE(Store::calls.empty());
  EXPECT_EQ(LastToast(), notYet);
  PopupManager::Unregister(E_Popup::store);
}

TEST_F(NavigationTest, AnOpenProfileClosesWithoutAnyGate) {
  using Profile = test::RecordingPopup<0>;
  Profile::Register(E_Popup::profile, "profile");
  popups->OpenPopup(E_Popup::profile);
  ASSERT_TRUE(PopupManager::IsShown(E_Popup::profile));
  // The flag that keeps menus from opening must not keep an open profile from closing, or the
  // player could be stuck behind it.
  input->isStopEscape = true;
  top->OnClickProfileBtn();
  EXPECT_FALSE(PopupManager::IsShown(E_Popup::profile));
  EXPECT_EQ(Profile::calls, (std::vector<std::string>{"profile", "close profile"}));
  PopupManager::Unregister(E_Popup::profile);
}

TEST_F(NavigationTest, TheMenuOpensAndClosesItsPanels) {
  // Panel 0 is the closed view with the menu button and panel 1 is the open view, so opening has
  // to switch one off as well as the other on.
  top->SetMenu(true);
  EXPECT_TRUE(top->rightTopPanels[1]->activeSelf());
  EXPECT_FALSE(top->rightTopPanels[0]->activeSelf());
  top->SetMenu(false);
  EXPECT_TRUE(top->rightTopPanels[0]->activeSelf());
}

TEST_F(NavigationTest, LevelUpWithoutEnoughExperienceIsALocalisedText) {
  // Unlocked first, so that the toast comes from the missing experience and not from the menu
  // lock.
  limits->levelUp = true;
  user().nowExp = BigInteger(0);
  top->OnClickLevelUp();
  EXPECT_EQ(LastToast(), Text(Navigation_TopCanvas::kNotEnoughExp));
  // The comparison above would also pass if the table had no such text and both sides were empty,
  // so an empty toast is ruled out on its own.
  EXPECT_NE(LastToast(), "");
  EXPECT_NE(LastToast(), "Not enough EXP");
}

TEST_F(NavigationTest, LevelUpAtTheTopLevelHidesTheButton) {
  limits->levelUp = true;
  user().nowLevel = table->GetUserMaxLevel();
  // Switched on by hand, so that finding it hidden afterwards proves the click did it.
  top->goLevelUpBtn->SetActive(true);
  top->OnClickLevelUp();
  EXPECT_FALSE(top->goLevelUpBtn->activeSelf());
  EXPECT_EQ(LastToast(), Text(20019));
}

TEST_F(NavigationTest, LevelUpSpendsTheExperienceAndRefreshesTheBar) {
  limits->levelUp = true;
  int level = user().nowLevel;
  // Gives exactly the amount needed, which pins the bound as inclusive: having just enough is
  // enough.
  user().nowExp = table->GetLevelupExp(level);
  top->OnClickLevelUp();
  EXPECT_EQ(user().nowLevel, level + 1);
  EXPECT_EQ(top->textLevel->text(), std::to_string(level + 1));
}

// The gauge's fraction is five decimals, truncated, like every gauge: a third of the way
// shows 0.33333, not the nearest float to a third.
TEST_F(NavigationTest, TheExperienceGaugeIsTruncatedToFiveDecimals) {
  int level = user().nowLevel;
  BigInteger need = table->GetLevelupExp(level);
  // The requirement is a divisor further down, so a zero must stop the test here.
  ASSERT_FALSE(need.IsZero());
  // Two thirds tells truncating from rounding: 0.666666 times 100000 floors to 66666, giving
  // 0.66666, while rounding would give 0.66667. A fraction such as a half would look the same
  // either way and would fail the strict comparison at the end.
  user().nowExp = need * BigInteger(2) / BigInteger(3);
  // A negative argument makes the bar work out the fraction from the record. Values from 0
  // upwards, as in the pulse test, are taken as the fraction itself.
  top->RefreshExp(-1);
  double exact = user().nowExp.ToDouble() / need.ToDouble();
  float expected = static_cast<float>(std::floor(exact * 100000)) * 0.00001f;
  EXPECT_FLOAT_EQ(top->imgExpFilled->fillAmount(), expected);
  EXPECT_LT(top->imgExpFilled->fillAmount(), static_cast<float>(exact));
}

TEST_F(NavigationTest, TheBarPulsesOnceWhenItFillsUp) {
  limits->levelUp = true;
  top->RefreshExp(0.5f);
  // Kill returns how many tweens it stopped on the object, so it both counts the pulses and clears
  // them before the next check.
  EXPECT_EQ(engine::TweenManager::Kill(top->aniUserProfile->gameObject()), 0);
  top->RefreshExp(1);
  EXPECT_EQ(engine::TweenManager::Kill(top->aniUserProfile->gameObject()), 1);
  // The bar is already full, so no second pulse may start: it belongs to the change from not full
  // to full, not to each refresh.
  top->RefreshExp(1);
  EXPECT_EQ(engine::TweenManager::Kill(top->aniUserProfile->gameObject()), 0);
  EXPECT_TRUE(top->goLevelUpBtn->activeSelf());
}

TEST_F(NavigationTest, BadgesFollowTheRecord) {
  top->RefreshAlarm(E_Alarm::troopFormation);
  EXPECT_FALSE(top->troopIcon->alarmOn());
  // Adding a card lights both troop icons without a RefreshAlarm call, because the inventory
  // reports the new card to the frame.
  UserInfoManager::inventory().AddCard(1, 1);
  EXPECT_EQ(top->newCards, std::vector<int>{1});
  EXPECT_TRUE(top->troopIcon->alarmOn());
  EXPECT_TRUE(top->troopIcon2->alarmOn());
  // This writes to the record directly, which tells nobody, so the badge needs the refresh that
  // follows.
  user().statPointCount = 3;
  top->RefreshAlarm(E_Alarm::training);
  EXPECT_TRUE(top->trainingIcon->alarmOn());
  user().statPointCount = 0;
  top->RefreshAlarm(E_Alarm::training);
  EXPECT_FALSE(top->trainingIcon2->alarmOn());
  // The quest badge hears the record's quest changes, however they came.
  QuestInfo done(7, E_QuestType::normal);
  done.stateNum = 1;
  // The push alone changes no badge. The icon lights only once the change is announced, and it
  // does so within that call, with no step in between.
  UserInfoManager::quest().normalList.push_back(done);
  EXPECT_FALSE(top->questIcon->alarmOn());
  RecordChanges::ChangedLater(RecordChangeKind::quests);
  EXPECT_TRUE(top->questIcon->alarmOn());
}

TEST_F(NavigationTest, TheRulesSwitchMenuIconsByName) {
  frame->SetIconAvailable("raidIcon2", true);
  EXPECT_TRUE(top->raidIcon2->available());
  frame->SetIconAvailable("raidIcon2", false);
  EXPECT_FALSE(top->raidIcon2->available());
  // An unknown name is logged and otherwise ignored, so a wrong name in the rules does not stop
  // the game.
  frame->SetIconAvailable("noSuchIcon", true);
  EXPECT_TRUE(harness.LogContains("no menu icon named noSuchIcon"));
}

TEST_F(NavigationTest, ABuffEndingNowShowsAnEmptyGaugeThenCloses) {
  UI_BuffBox* box = top->buffBox;
  box->gameObject()->SetActive(true);
  // The end equals the present moment. That still counts as running, so the box opens with an
  // empty gauge and the next step closes it. An end already in the past, as in the next test,
  // closes within Show.
  box->Show(nullptr, engine::Time::time());
  EXPECT_EQ(box->fillAmount(), 0);
  harness.Step();
  EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(NavigationTest, ABuffFillsAsItRunsOutAndAnEndedOneClosesAtOnce) {
  UI_BuffBox* box = top->buffBox;
  box->gameObject()->SetActive(true);
  box->Show(nullptr, engine::Time::time() + 10);
  // At sixty steps a second this is five of the buff's ten seconds, so the gauge stands near one
  // half. The tolerance absorbs a step more or less.
  harness.Step(300);
  EXPECT_NEAR(box->fillAmount(), 0.5f, 0.02f);
  box->Show(nullptr, engine::Time::time() - 1);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_EQ(box->fillAmount(), 1);
}

TEST_F(NavigationTest, TheChatTickerShowsPlayersAndSystemLines) {
  IServiceScreens& screens = ServiceScreens::Get();
  EXPECT_TRUE(screens.IsLeftNaviOn());
  ChatData line;
  line.name = "<color=red>조조</color>";
  line.msg = "<b>안녕</b>";
  line.rank = 5;
  screens.SetChatSmallBox(line);
  UI_ChatSmallBox* box = frame->leftCanvas->chatSmallBox;
  EXPECT_EQ(box->textName->text(), line.name);
  // Name and message are both typed by players, so both labels have rich text turned off.
  EXPECT_FALSE(box->textName->supportRichText());
  EXPECT_FALSE(box->textMsg->supportRichText());
  ChatData notice;
  notice.msg = "점검";
  // A line of rank 1 without a name is shown as a system notice, with its sender taken from the
  // text table and its message in red.
  notice.rank = 1;
  screens.SetChatSmallBox(notice);
  EXPECT_EQ(box->textName->text(), Text(99015));
  EXPECT_EQ(box->textMsg->color(), engine::Color(1, 0, 0, 1));
  ChatData clear;
  clear.rank = ChatData::kClearMarker;
  clear.msg = "gone";
  screens.SetChatSmallBox(clear);
  // A line carrying the clear marker is not chat: its message is dropped and the notice before it
  // stays on display.
  EXPECT_EQ(box->textMsg->text(), "점검");
}

TEST_F(NavigationTest, TheFrameAnswersTheRecordsTopBarCalls) {
  user().goldCount = BigInteger(12345);
  top->SetDisplayType(E_UiDisplayType::stage);
  // The record's side calls through this interface and knows nothing of the frame. The gold count
  // was written directly, so the cell shows it only after this call.
  NeighbourServices::screens().RefreshTopBar();
  EXPECT_EQ(top->currency[1]->textAmount->text(),
            BigNumber::GetBigIntegerStringForKorean(BigInteger(12345)));
  UserInfoManager::inventory().AddInventoryItem(205, BigInteger(1));
  EXPECT_EQ(top->newEquipments, std::vector<int>{205});
  EXPECT_TRUE(top->equipIcon->alarmOn());
}

TEST_F(NavigationTest, TheMailBadgeWaitsForAMailboxWithMail) {
  auto* backend = GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
  top->RefreshAlarm(E_Alarm::mail);
  // No answer has arrived yet, so the badge stays dark while the wait goes on.
  harness.Step(3);
  EXPECT_FALSE(top->mailIcon->alarmOn());
  // An empty mailbox is an answer too, but it neither lights the badge nor ends the wait: the mail
  // set below is noticed without another refresh.
  backend->mailResult = nlohmann::json::array();
  harness.Step(3);
  EXPECT_FALSE(top->mailIcon->alarmOn());
  // The nested braces make a list holding one object with a single key, which is one mail.
  backend->mailResult = nlohmann::json::array({{{"idx", 1}}});
  harness.Step();
  EXPECT_TRUE(top->mailIcon->alarmOn());
  EXPECT_TRUE(top->goMenuAlarm->activeSelf());
  // An answer kept from before lights it at the first step of a new wait.
  top->RefreshAlarm(E_Alarm::mail);
  // Starting a new wait first darkens the badge, and the kept answer is looked at only on the next
  // step.
  EXPECT_FALSE(top->mailIcon->alarmOn());
  harness.Step();
  EXPECT_TRUE(top->mailIcon->alarmOn());
}

TEST_F(NavigationTest, TheRankFillsInWhenTheAnswerArrivesAndOneWaitRuns) {
  auto* backend = GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
  top->RefreshRank();
  top->RefreshRank();
  EXPECT_EQ(top->textRank->text(), "");
  // Counted after two calls. If each call started another wait, the third would raise the number.
  size_t routines = engine::RoutineScheduler::Count();
  top->RefreshRank();
  EXPECT_EQ(engine::RoutineScheduler::Count(), routines);
  backend->myStageRanking = 42;
  harness.Step();
  EXPECT_EQ(top->textRank->text(), table->GetLocalString(9009, "42"));
}

// Whether a label's text fits its width at the smallest size its best fit may use.
bool FitsAtSmallestSize(engine::Text& label) {
  int size = label.fontSize();
  label.SetFontSize(label.resizeTextForBestFit() ? label.resizeTextMinSize() : size);
  float width = label.preferredWidth();
  label.SetFontSize(size);
  return width <= label.transform().size().x + 0.5f;
}

TEST_F(NavigationTest, TheTierAndTheRankReadSideBySideInEveryLanguage) {
  auto* backend = GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
  backend->myStageRanking = 12345;
  engine::Rect tier = top->textTier->transform().worldRect();
  engine::Rect rank = top->textRank->transform().worldRect();
  // The two boxes must not overlap. Together with the fit checks below, which keep each text
  // inside its own box, this means the texts cannot collide.
  EXPECT_LE(tier.x + tier.width, rank.x) << "the tier runs into the rank";
  for (E_Language language :
       {E_Language::ko, E_Language::en, E_Language::ja, E_Language::zhcn, E_Language::zhtw}) {
    table->languageType = language;
    for (int tierIdx : {0, 14, 26, 29}) {
      user().userTier = tierIdx;
      // Both labels are filled again after each change of language or tier, since they keep the
      // string they were last given.
      top->RefreshTier();
      top->SetRank();
      EXPECT_TRUE(FitsAtSmallestSize(*top->textTier))
          << top->textTier->text() << " in language " << static_cast<int>(language);
      EXPECT_TRUE(FitsAtSmallestSize(*top->textRank)) << top->textRank->text();
    }
  }
  table->languageType = E_Language::ko;
}

TEST_F(NavigationTest, ABarFirstMadeOutsideTheStageShowsThePlayerOnItsFirstFrame) {
  frame->SetNavigationMode(E_NavigationMode::raid);
  user().displayName = "관운장";
  user().profileImagePath.reset();
  UserInfoManager::inventory().equippedWeapon = 205;
  UserInfoManager::inventory().equippedHorse = 0;
  // A new bar, as a raid scene loaded first makes it.
  auto* canvas = engine::GameObject::Create("Canvas");
  // A bare object has no rectangle, and the bar's layout needs one on its parent.
  canvas->transform().MakeRect();
  auto* second = ScreenBuilder::Make<Navigation_TopCanvas>(canvas, "Navigation_TopCanvas");
  EXPECT_NE(second->imgFace->sprite(), nullptr) << "no blank face before the record is read";
  // Nothing from the record is shown yet. The equipment and the name appear with the first step,
  // whichever mode the frame is in.
  EXPECT_FALSE(second->goEquipments[0]->activeSelf());
  harness.Step();
  EXPECT_EQ(second->textName->text(), "관운장");
  // A missing picture path is replaced by the default in the record itself, in the same way as a
  // missing name.
  EXPECT_EQ(*user().profileImagePath, Navigation_TopCanvas::kDefaultFace);
  EXPECT_NE(second->imgFace->sprite(), nullptr);
  EXPECT_TRUE(second->goEquipments[0]->activeSelf());
  EXPECT_NE(second->imgEquipments[0]->sprite(), nullptr);
  EXPECT_FALSE(second->goEquipments[1]->activeSelf());
  EXPECT_FALSE(second->textTier->text().empty());
  // Each grade background is drawn art, not a labelled stand-in.
  for (const auto& background : second->sprBackgrounds)
    EXPECT_NE(UiArt::Make(UiSprites::kAtlas, background->name()), nullptr) << background->name();
}

TEST_F(NavigationTest, TheRulesRewardsOpenTheRewardPopup) {
  NeighbourServices::ruleScreens().ShowReward({InventoryItemInfo(102, BigInteger(500))}, 21);
  // Stops here if no popup was made, because the next line dereferences it.
  ASSERT_NE(PopupManager::reward(), nullptr);
  EXPECT_TRUE(PopupManager::reward()->gameObject()->activeSelf());
}

}  // namespace
