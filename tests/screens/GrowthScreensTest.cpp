// The draw, equipment and treasure screens in the stage scene over the shipped tables: one
// back-key entry per opening however often they refresh, a draw granted before its reveal, and
// the price question's order of actions.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "app/SystemManager.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "frame/PopupManager.h"
#include "player/GachaRules.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCommands.h"
#include "screens/growth/GachaScreens.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_GachaInfomation.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_TreasureNew.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "screens/growth/UI_CompoundRewardBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "frame/FrameText.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlay_Gacha.h"
#include "autoplay/AutoPlayer.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_NaviIcon.h"
#include "support/Harness.h"

namespace {

// Builds a stage scene with its managers and a newly created user record, then lets a test open a
// screen through PopupManager and advance it frame by frame. Outcomes are read from three places:
// the live record, the public state of the popup, and the number of back-key entries held by the
// InputManager. SetUp order matters: resources path before the managers, record before the popups
// and openers, and the draw limits lifted before a screen opens.
class GrowthScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tables are unloaded here and again in TearDown, so what one test loaded does not carry over
    // into the next.
    test::UnloadAllTables();
    std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
    // Without the built-in data the test is skipped, not failed. The body then does not run, but
    // TearDown still does, which is why it must not touch the pointers below: they are still null.
    if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
      GTEST_SKIP() << "no built-in data in " << assets;
    engine::Files::SetResourcesPath(assets);
    engine::Screen::SetSize(1280, 720);
    harness.BuildScene(InputManager::kStageScene, [this](engine::Scene&) {
      engine::GameObject* managers = engine::GameObject::Create("Managers");
      managers->AddComponent<DataSet>();
      managers->AddComponent<TableDataManager>();
      managers->AddComponent<SystemManager>();
      managers->AddComponent<SceneLoader>();
      input = managers->AddComponent<InputManager>();
      records = managers->AddComponent<UserInfoManager>();
      limits = managers->AddComponent<LimitationManager>();
    });
    // Created is required, since tests compare totals such as 11 weapon copies directly, with no
    // starting value subtracted.
    ASSERT_EQ(records->Init(1), UserInfoManager::InitResult::Created);
    PopupManager::Create();
    GachaScreens::InstallOpeners();
    ScreenCommands::Install();
    // While this flag is set the back key is held off, so it starts cleared for PressBack to work.
    // A draw sets it for the length of its reveal.
    input->isStopEscape = false;
    limits->gachaCard = limits->gachaWeapon = limits->gachaHorse = limits->gachaTreasure = true;
    // The starting balance that the price checks subtract from: a draw costing p must leave
    // exactly 100000 - p.
    record().user.diaCount = BigInteger(100000);
  }
  void TearDown() override { test::UnloadAllTables(); }

  UserInfo& record() { return *records->userInfo(); }
  // Processes the event system by hand because stepping the harness does not stand in for that
  // part of the game's loop; the player tests below do the same between steps.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape);
    engine::EventSystem::Process();
    harness.Step();
  }
  // Converts seconds to frames at 60 a second, cuts off the fraction and adds one, so a wait is
  // not shorter than asked: 3 seconds gives 181 frames.
  void StepSeconds(double seconds) { harness.Step(static_cast<int>(seconds * 60) + 1); }

  test::Harness harness;
  // The three pointers are borrowed from components on the Managers object, which the scene
  // builder fills in during SetUp.
  InputManager* input = nullptr;
  UserInfoManager* records = nullptr;
  LimitationManager* limits = nullptr;
};

TEST_F(GrowthScreensTest, TheGachaHoldsOneEntryPerPanelHoweverOftenItDrawsOrRefreshes) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  ASSERT_NE(gacha, nullptr);
  EXPECT_EQ(input->StackCount(), 1);
  // Showing and refreshing a popup that is already open must reuse its back-key entry. A second
  // one would make the player press back twice to leave.
  gacha->Show(true);
  gacha->RefreshGachaItem(E_Gacha::card);
  EXPECT_EQ(input->StackCount(), 1);

  // The first batch starts from the draw panel; the next two start from the result panel left by
  // the batch before, with the last argument true. The count must stay at 2 through all three.
  for (int batch = 0; batch < 3; ++batch) {
    gacha->OnClickGachaBtn(E_Gacha::card, 0, batch > 0);
    StepSeconds(3);
    ASSERT_TRUE(gacha->isResultPanel) << batch;
    EXPECT_EQ(input->StackCount(), 2) << batch;  // close and confirm, never more
  }
  PressBack();  // the confirm entry: back to the draw panel
  EXPECT_FALSE(gacha->isResultPanel);
  EXPECT_EQ(input->StackCount(), 1);
  PressBack();
  EXPECT_FALSE(gacha->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(GrowthScreensTest, ADrawIsGrantedAndSavedBeforeItsReveal) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  int price = GachaRules::GetPrice(E_Gacha::weapon, 1);
  // No frame is stepped between this call and the checks after it, so they hold only if payment,
  // grant and save all happen inside the click itself.
  gacha->OnClickGachaBtn(E_Gacha::weapon, 1, false);
  // Before any frame: paid, granted, counted and on disk.
  EXPECT_EQ(record().user.diaCount, BigInteger(100000 - price));
  EXPECT_EQ(record().store.weaponGacha.totalExp, 11);
  // Drawing the same weapon twice raises its count instead of guaranteeing a second entry, so the
  // copies are summed; counting entries could give fewer than 11.
  int copies = 0;
  for (const EquipmentInfo& weapon : record().inventory.weapons) copies += weapon.count;
  EXPECT_EQ(copies, 11);
  // Reads the record back through the static lookup, apart from the live one, so a change made
  // only in memory would not pass.
  auto saved = UserInfoManager::GetUserInfo(1);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->user.diaCount, BigInteger(100000 - price));
  EXPECT_EQ(saved->store.weaponGacha.totalExp, 11);
  EXPECT_FALSE(gacha->isResultPanel);
  EXPECT_TRUE(input->isStopEscape);  // the back key waits for the reveal

  StepSeconds(8);
  EXPECT_TRUE(gacha->isResultPanel);
  EXPECT_FALSE(input->isStopEscape);
  int shown = 0;
  // The tile list can hold inactive tiles as well, so only active ones are counted against the 11
  // items drawn.
  for (UI_GachaRewardItem* tile : gacha->rewards)
    if (tile->gameObject()->activeSelf()) ++shown;
  EXPECT_EQ(shown, 11);
}

TEST_F(GrowthScreensTest, TheResultTilesShareOneSizeInAGridCentredInThePanel) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  // Two draw sizes go through the same popup, so the second layout must also hold after the first
  // has used the tiles.
  for (int order : {1, 2}) {
    SCOPED_TRACE(order);
    gacha->OnClickGachaBtn(E_Gacha::weapon, order, false);
    // The reveal is given 481 frames for order 1 and 1801 for order 2 before the result panel is
    // required.
    StepSeconds(order == 1 ? 8 : 30);
    ASSERT_TRUE(gacha->isResultPanel);
    std::vector<engine::Rect> tiles;
    for (UI_GachaRewardItem* tile : gacha->rewards)
      if (tile->gameObject()->activeSelf()) tiles.push_back(tile->transform().worldRect());
    // With a single tile the size and overlap checks below would pass without comparing anything.
    ASSERT_GT(tiles.size(), 1u);
    float left = tiles[0].x, right = tiles[0].x + tiles[0].width;
    float bottom = tiles[0].y, top = tiles[0].y + tiles[0].height;
    // Visits each pair once, since j starts after i. The comparisons are strict, so tiles that
    // only touch are allowed: one spanning 0 to 100 and one starting at 100 do not overlap. The
    // same pass widens the bounds to enclose the whole block.
    for (size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_FLOAT_EQ(tiles[i].width, tiles[0].width);
      EXPECT_FLOAT_EQ(tiles[i].height, tiles[0].height);
      // No tile reaches into another.
      for (size_t j = i + 1; j < tiles.size(); ++j)
        EXPECT_FALSE(tiles[i].x < tiles[j].x + tiles[j].width &&
                     tiles[j].x < tiles[i].x + tiles[i].width &&
                     tiles[i].y < tiles[j].y + tiles[j].height &&
                     tiles[j].y < tiles[i].y + tiles[i].height)
            << i << " and " << j;
      left = std::min(left, tiles[i].x);
      right = std::max(right, tiles[i].x + tiles[i].width);
      bottom = std::min(bottom, tiles[i].y);
      top = std::max(top, tiles[i].y + tiles[i].height);
    }
    // The block of tiles stands in the middle of the grid's area, not along its top.
    const engine::Rect area = gacha->tilesGrid->gameObject()->transform().worldRect();
    EXPECT_NEAR((left + right) / 2, area.x + area.width / 2, 2.0f);
    // Vertical centring is looser than horizontal: half a tile plus 8, so tiles 100 high may sit
    // up to 58 off the middle.
    EXPECT_NEAR((bottom + top) / 2, area.y + area.height / 2, tiles[0].height / 2 + 8);
    // Leaves the result panel, so the next order again starts from the draw panel.
    gacha->OnClickConfirmBtn();
  }
}

TEST_F(GrowthScreensTest, TheDrawsFlashIsABurstOverTheCardsNotAWhiteScreen) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  gacha->OnClickGachaBtn(E_Gacha::weapon, 1, false);
  bool flashed = false;
  // Stops at the first sample where the image is visible and more than half opaque, because its
  // size is checked at that moment. StepSeconds turns 1/60 into two frames, so the search covers
  // up to 960 frames.
  for (int frame = 0; frame < 8 * 60 && !flashed; ++frame) {
    StepSeconds(1.0 / 60);
    flashed = gacha->imgWhite->gameObject()->activeInHierarchy() &&
              gacha->imgWhite->color().a > 0.5f;
  }
  ASSERT_TRUE(flashed);
  // A drawn burst centred on the cards, narrower than the window.
  EXPECT_TRUE(gacha->imgWhite->sprite());
  const engine::Rect flash = gacha->imgWhite->gameObject()->transform().rect();
  EXPECT_LT(flash.width, static_cast<float>(engine::Screen::width()));
}

TEST_F(GrowthScreensTest, ARefusedDrawStartsNoReveal) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  // Too little for the draw. The refusal must leave the balance at 1, add no entry for a result
  // panel and keep the back key working.
  record().user.diaCount = BigInteger(1);
  gacha->OnClickGachaBtn(E_Gacha::card, 2, false);
  StepSeconds(3);
  EXPECT_FALSE(gacha->isResultPanel);
  EXPECT_EQ(input->StackCount(), 1);
  EXPECT_EQ(record().user.diaCount, BigInteger(1));
  EXPECT_FALSE(input->isStopEscape);
}

TEST_F(GrowthScreensTest, AClaimRefillsTheInformationWithoutAnotherEntry) {
  record().store.cardGacha.level = 3;
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  // Index 0 opens the card information, the same page that Show(E_Gacha::card) refills further
  // down. The stack then holds the gacha and the information popup.
  gacha->OnClickInfoBtn(0);
  EXPECT_EQ(input->StackCount(), 2);
  gacha->gachaInfoPopup->OnClickGetRewardBtn();
  EXPECT_EQ(record().store.cardGacha.lastReceiveRewardLevel, 3);
  // The reward popup adds its own entry; the information popup keeps one.
  EXPECT_EQ(input->StackCount(), 3);
  gacha->gachaInfoPopup->Show(E_Gacha::card);
  EXPECT_EQ(input->StackCount(), 3);
}

TEST_F(GrowthScreensTest, TheClaimButtonIsPressableOnlyWhileALevelWaits) {
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  Popup_Gacha* gacha = Popup_Gacha::Instance();
  struct Case {
    int level, claimed;
    bool pressable;
  };
  // The button depends on level being greater than claimed: 3/1 and 1/0 can be pressed, 3/3
  // cannot. The 4/5 row tells "greater" apart from a mere "different".
  for (Case c : {Case{3, 1, true}, Case{3, 3, false}, Case{1, 0, true}, Case{4, 5, false}}) {
    record().store.cardGacha.level = c.level;
    record().store.cardGacha.lastReceiveRewardLevel = c.claimed;
    gacha->OnClickInfoBtn(0);
    auto* button = gacha->gachaInfoPopup->btnGetReward->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsInteractable(), c.pressable) << c.level << "/" << c.claimed;
    // Closed after each row so that the next opening reads the new levels.
    gacha->gachaInfoPopup->OnClickCloseBtn();
  }
}

TEST_F(GrowthScreensTest, EquipmentAndTreasureOpenWithOneEntry) {
  PopupManager::Instance()->OpenPopup(E_Popup::equipment);
  Popup_EquipmentNew* equipment = Popup_EquipmentNew::Instance();
  ASSERT_NE(equipment, nullptr);
  ASSERT_TRUE(equipment->isShown());
  // Switching tab and showing again are both refreshes of an open screen, so the stack must still
  // hold one entry.
  equipment->OnClickTab(0);
  equipment->Show(true);
  EXPECT_EQ(input->StackCount(), 1);
  EXPECT_EQ(equipment->nowIdx(), 201);  // nothing equipped: rank 1, owned or not
  PressBack();
  EXPECT_FALSE(equipment->isShown());

  PopupManager::Instance()->OpenPopup(E_Popup::treasure);
  Popup_TreasureNew* treasure = Popup_TreasureNew::Instance();
  ASSERT_NE(treasure, nullptr);
  treasure->OnClickTab(1);
  treasure->Show();
  EXPECT_EQ(input->StackCount(), 1);
  PressBack();
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(GrowthScreensTest, AnnouncementsCarryNamesAsWritten) {
  // The chat labels are plain, so the names need no escaping to stay text.
  std::string line = Popup_Gacha::AnnouncementText(90066, "<color=red>Boss</color>", "<b>Sword");
  EXPECT_NE(line.find("<color=red>Boss</color>"), std::string::npos);
  EXPECT_NE(line.find("<b>Sword"), std::string::npos);
}

TEST_F(GrowthScreensTest, ACompoundRewardBoxShowsReceivedTargetOrNotYet) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("BoxCanvas");
  auto* box = ScreenBuilder::Make<UI_CompoundRewardBox>(canvas, "UI_CompoundRewardBox");
  struct Case {
    bool received;
    bool target;
    E_Grade grade;
    const char* trigger;
    bool check, frame, dimmed;
  };
  // The first row is both received and target, and received wins: check mark, no frame. For a
  // target the trigger follows the grade, SetTarget3 for specialRare and SetTarget5 for ultraRare.
  // One box takes all rows in turn, so marks left from the previous row would also fail.
  const Case cases[] = {
      {true, true, E_Grade::rare, "SetCheck", true, false, true},
      {false, true, E_Grade::specialRare, "SetTarget3", false, true, false},
      {false, true, E_Grade::ultraRare, "SetTarget5", false, true, false},
      {false, false, E_Grade::normal, "SetOff", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    box->SetEquip(20, c.received, c.target, c.grade, UI_ItemCell::IconOf(E_InventoryItem::W5),
                  "Sword");
    EXPECT_EQ(box->ani, c.trigger);
    EXPECT_EQ(box->goCheck->activeSelf(), c.check);
    EXPECT_EQ(box->imgTarget->gameObject()->activeSelf(), c.frame);
    EXPECT_EQ(box->goOff->activeSelf(), c.dimmed);
    EXPECT_TRUE(box->imgIcon->gameObject()->activeSelf());
    EXPECT_FALSE(box->textInner->gameObject()->activeSelf());
    EXPECT_EQ(box->textGrade->text(), "Sword");
    EXPECT_EQ(box->textLevel->text(), FrameText::Get(UI_CompoundRewardBox::kLevelText, {"20"}));
    // The comparison above would still pass if the label text had no place for the level; this
    // shows that the number really appears.
    EXPECT_NE(box->textLevel->text().find("20"), std::string::npos);
  }
  // Switches a box last used for equipment, so the icon turned on by SetEquip has to be hidden
  // again and the inner text shown.
  box->SetCompound(7);
  EXPECT_FALSE(box->imgIcon->gameObject()->activeSelf());
  EXPECT_TRUE(box->textInner->gameObject()->activeSelf());
  EXPECT_EQ(box->compoundIdx, 7);
}

TEST_F(GrowthScreensTest, TheQuestionConfirmsThenCloses) {
  Popup_InventoryQuestion* question = GachaScreens::InventoryQuestion();
  std::vector<std::string> order;
  question->ShowOpenSlot([&] { order.push_back("confirm"); }, [&] { order.push_back("close"); });
  question->OnClickOkBtn();
  EXPECT_EQ(order, (std::vector<std::string>{"confirm", "close"}));
  EXPECT_FALSE(question->isShown());
  order.clear();
  // Reopens the same popup with one action only. Backing out must run neither that action nor
  // anything kept from the first question.
  question->ShowLevelupInit([&] { order.push_back("reset"); });
  PressBack();
  EXPECT_TRUE(order.empty());  // the slot question's close action is not run again
  EXPECT_EQ(input->StackCount(), 0);
}

}  // namespace

namespace {

// The headless player's gacha task, through the real top bar and screens.
class GachaTaskTest : public GrowthScreensTest {};

TEST_F(GachaTaskTest, ThePlayerDrawsClaimsAndLevelsThroughTheButtons) {
  Navigations* frame = Navigations::Create();
  ASSERT_NE(frame, nullptr);
  Navigations::top()->SetNormalBattle();
  // The task also levels weapons up, so the equipment limits are lifted here as well; the fixture
  // lifts only the draws.
  limits->equipWeapon = limits->equipHorse = true;
  record().store.cardGacha.level = 2;  // a level reward waits
  record().user.equipmentEnchantStoneCount = BigInteger(100000);
  auto* player = engine::GameObject::Create("Player")->AddComponent<AutoPlayer>();
  // The counters are shared statics, so counts from earlier play would break the comparison with
  // this record's draws.
  AutoPlayCounters::Clear();
  AutoPlay_Gacha task;
  harness.Step(60 * 21);  // the task's first start
  int acted = 0;
  // Ends after 200 successful acts or 400 tries, whichever comes first. A try is followed by 36
  // frames, so the loop covers at most 14400.
  for (int i = 0; i < 400 && acted < 200; ++i) {
    if (task.Act(*player)) ++acted;
    engine::EventSystem::Process();  // the game's loop does this each frame
    harness.Step(36);
  }
  // totalExp grows by one per item drawn, 11 for a batch of 11, so the counters must count items
  // and not button presses to match.
  int draws = record().store.cardGacha.totalExp + record().store.weaponGacha.totalExp +
              record().store.horseGacha.totalExp + record().store.treasureGacha.totalExp;
  EXPECT_GT(draws, 0);
  long long counted = AutoPlayCounters::Get("bought", "gachaCard") +
                      AutoPlayCounters::Get("bought", "gachaWeapon") +
                      AutoPlayCounters::Get("bought", "gachaHorse") +
                      AutoPlayCounters::Get("bought", "gachaTreasure");
  EXPECT_EQ(counted, draws);
  EXPECT_EQ(record().store.cardGacha.lastReceiveRewardLevel, 2);
  EXPECT_GT(AutoPlayCounters::Get("bought", "weaponLevelUp"), 0);
  EXPECT_EQ(input->StackCount(), 0);  // every screen closed again
}

TEST_F(GachaTaskTest, ClosingTheGachaRefreshesTheCollectionBadge) {
  Navigations::Create();
  Navigation_TopCanvas* top = Navigations::top();
  top->SetNormalBattle();
  // Sets a known starting point: the badge must be off before the card is added, or finding it on
  // at the end would prove nothing.
  top->RefreshAlarm(E_Alarm::collection);
  ASSERT_FALSE(top->collectionIcon->goAlarm->activeSelf());
  PopupManager::Instance()->OpenPopup(E_Popup::gacha);
  // A card that can now be compounded, as a draw may leave one.
  record().inventory.AddCard(1, 1);
  CardInfo& card = *record().inventory.GetCard(1);
  card.enforcement = 5;
  card.count = 4;
  // The test asks for no badge refresh after changing the record, so closing the screen has to
  // bring it about.
  Popup_Gacha::Instance()->OnClickCloseBtn();
  EXPECT_TRUE(top->collectionIcon->goAlarm->activeSelf());
}

TEST_F(GachaTaskTest, NothingIsSpentWithoutSpending) {
  Navigations::Create();
  Navigations::top()->SetNormalBattle();
  auto* player = engine::GameObject::Create("Player")->AddComponent<AutoPlayer>();
  player->SetSpending(false);
  AutoPlay_Gacha task;
  // The same wait as in the spending test, so a false from Act cannot be put down to the task not
  // having reached its first start.
  harness.Step(60 * 21);
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(task.Act(*player));
    engine::EventSystem::Process();
    harness.Step(36);
  }
  EXPECT_EQ(record().user.diaCount, BigInteger(100000));
}

}  // namespace
