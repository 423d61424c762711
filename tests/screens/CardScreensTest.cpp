// The troop formation, the card tiles and the collection popup over the sample record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "screens/growth/UI_RelationshipSet.h"
#include "screens/growth/UI_MonarchInfo.h"
#include "screens/growth/UI_MonarchInfoItem.h"
#include "player/StatusManager.h"
#include "data/TextTable.h"
#include "engine/ui/Text.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "frame/PopupManager.h"
#include "frame/ScrollViewForPool.h"
#include "frame/UI_MiddleCard.h"
#include "player/E_Quest.h"
#include "player/IQuestReporter.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/CardScreens.h"
#include "screens/growth/CardSlot.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Buff.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "screens/growth/Popup_Collection_Compound.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_Enforcement.h"
#include "screens/growth/Popup_CompoundReward.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "player/CardCompound.h"
#include "screens/growth/Popup_StampInfo.h"
#include "screens/growth/UI_TroopFormationStampBox.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "player/CardStampRules.h"
#include "engine/Object.h"
#include "frame/FrameText.h"
#include "frame/Popup_Question.h"
#include "engine/Rect.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/growth/UI_RelationBuffSet.h"
#include "screens/growth/UI_RelationBuffSetInPopup.h"
#include "screens/growth/UI_TroopFormationDescription.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "data/TableDataManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "player/CardGrowth.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenHost.h"
#include "frame/UI_BigCardForRaidBoss.h"
#include "frame/UI_MiddleCard.h"
#include "ui/UiArt.h"

namespace {

// Adds up the values reported for each quest kind instead of keeping the last one, so two reports
// of 1 read as 2. Reading a kind that was never reported gives 0, because the map creates the
// missing entry on access.
class CountingQuests : public IQuestReporter {
 public:
  std::map<E_Quest, int> counts;
  void SetQuestData(E_Quest kind, int value) override { counts[kind] += value; }
};

// Shared ground for the popup tests. SetUp builds the stage scene with its input manager, starts
// the screens, creates the popup manager and installs the quest counter. A test then edits the
// live record through record(), opens a popup from CardScreens and calls its click handlers
// directly. The popups read the record when they are shown or refreshed, so a test sets up its
// record values before that point or refreshes afterwards. gtest makes a new fixture for each
// test, so the quest counts start empty.
class CardScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ScreenWorld::Prepare();
    // The builder runs before BuildScene returns, which is why input can be used on the very next
    // statement.
    harness.BuildScene(InputManager::kStageScene, [this](engine::Scene&) {
      engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
      input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    });
    input->isStopEscape = false;
    std::string error;
    // A failed assertion here leaves SetUp at once and gtest skips the test body, so no test runs
    // against half-started screens. TearDown still runs, and it copes with quests never having
    // been installed.
    ASSERT_TRUE(ScreenHost::Start(true, error)) << error;
    PopupManager::Create();
    // The service keeps a plain pointer to a member of this fixture, so TearDown has to take it
    // back before the fixture is destroyed.
    NeighbourServices::SetQuests(&quests);
  }
  void TearDown() override {
    NeighbourServices::SetQuests(nullptr);
    Tabrel::QX::TableSetCache::Clear();
  }
  // A reference into the live record, not a copy: what a test writes here is what the popups read
  // and what their clicks change.
  UserInfo& record() { return *UserInfoManager::Instance()->userInfo(); }

  test::Harness harness;
  // Not owned: the component belongs to the InputManager object that SetUp creates in the scene.
  InputManager* input = nullptr;
  CountingQuests quests;
};

TEST_F(CardScreensTest, EachOpeningStacksOneBackEntryHoweverOftenItRefreshes) {
  // The checks compare against this starting depth, so whatever is already on the back stack does
  // not matter.
  int before = input->StackCount();
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  ASSERT_TRUE(troop->isShown());
  // A tab click, a sort and a second Open all refresh a popup that is already open. None of them
  // may push another back entry, or one escape press would no longer bring the stack back to where
  // it began.
  troop->OnClickTroopTapBtn(1);
  troop->RefreshSort();
  troop->Open();
  EXPECT_EQ(input->StackCount(), before + 1);
  // Sends an escape press through the input manager, which must both close the popup and remove
  // its entry.
  input->UpdateEscapeKey(true);
  EXPECT_FALSE(troop->isShown());
  EXPECT_EQ(input->StackCount(), before);

  Popup_Collection* collection = CardScreens::Collection();
  collection->Show(Popup_Collection::E_Collection::relationship);
  // The quest count adds up as follows: Show gives 1, switching to tab 0 gives 2, to tab 1 gives
  // 3, the repeated click adds nothing, and the last switch to tab 0 gives 4.
  collection->OnClickTabBtn(0);
  collection->OnClickTabBtn(1);
  collection->OnClickTabBtn(1);  // the current tab: nothing
  collection->OnClickTabBtn(0);
  EXPECT_EQ(input->StackCount(), before + 1);
  // The opening and each real switch count the quest once.
  EXPECT_EQ(quests.counts[E_Quest::openCollection], 4);
  input->UpdateEscapeKey(true);
  EXPECT_FALSE(collection->isShown());
  // Closing also forgets the tab, so no tab counts as the current one while the popup is closed.
  EXPECT_EQ(collection->nowType, Popup_Collection::E_Collection::NONE);
  EXPECT_EQ(input->StackCount(), before);
}

TEST_F(CardScreensTest, PlacingACardMovesItWithinTheTroopAndClosingCommits) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  // Four open slots are the indexes 0 to 3, so slot 3, the target below, is the last one that can
  // take a card. It is set before Show so the popup opens with it.
  record().user.openSlotCount = 4;
  troop->Show();
  // A reference to the slots the popup is editing, so the reads after the click see the move
  // without fetching them again.
  std::vector<int>& slots = troop->GetOverridedSlot(troop->nowTroopNum);
  int card = slots[0];
  ASSERT_NE(card, 0);
  // OnClickSlot receives nothing but a slot index. The card it places is the one in the
  // description panel, so the panel has to be filled and the state set first.
  troop->description->SetCardDescriptionByInventoryItem(record().inventory.GetCard(card), false);
  troop->SetState(true, false);
  troop->OnClickSlot(3);
  EXPECT_EQ(slots[3], card);
  // The card is moved rather than copied: its old slot falls back to 0, the value for an empty
  // slot, so the troop does not hold it twice.
  EXPECT_EQ(slots[0], 0);
  EXPECT_EQ(quests.counts[E_Quest::equipCard], 1);
  EXPECT_FALSE(troop->isDescriptionOn);
  // Another troop keeps its own slots; switching tabs marks the formation changed.
  troop->OnClickTroopTapBtn(2);
  troop->OnClickTroopTapBtn(0);
  EXPECT_TRUE(troop->isChanged);
  troop->OnClickTroopTapBtn(2);
  // Closing with tab 2 selected makes troop 2 the current one, while the card placed in troop 0
  // earlier must still be in the record. Closing therefore keeps edits of troops other than the
  // selected one.
  troop->OnClickClose();
  EXPECT_EQ(record().user.nowTroop, 2);
  EXPECT_EQ(record().inventory.troops[0].slots[3], card);
}

TEST_F(CardScreensTest, LockedSlotsShowTheirLevelEvenWhenTheTroopListsACard) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  // Two open slots are the indexes 0 and 1. Slot 5 is closed, yet the next line lists a card in it
  // directly in the record, a state that placing cards by clicks would not be expected to produce.
  record().user.openSlotCount = 2;
  record().inventory.troops[0].slots[5] = record().inventory.cards[0].idx;
  record().user.nowTroop = 0;
  troop->Show();
  // Slot 1 is the last open index, so it checks the boundary as well as the open case.
  EXPECT_TRUE(troop->slots[1]->isAvailable);
  EXPECT_FALSE(troop->slots[5]->isAvailable);
  EXPECT_TRUE(troop->slots[5]->goLockBtn->activeSelf());
  // Being closed wins over the listed card: the lock button shows and the tile stays hidden.
  EXPECT_FALSE(troop->slots[5]->middleCard->gameObject()->activeSelf());
}

TEST_F(CardScreensTest, AClosedSlotAsksForThePearlsItTakes) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  // With three slots open the next one is the fourth. SlotPrice and GetSlotOpenLevel take that
  // number counted from 1, while troop->slots counts from 0, so the slot bought here is slots[3].
  record().user.openSlotCount = 3;
  troop->Show();
  int price = Popup_InventoryQuestion::SlotPrice(4);
  ASSERT_GT(price, 0);
  // Exactly the price, so the purchase must leave 0. The five diamonds are there to show that the
  // other currency is not touched.
  record().user.pearlCount = BigInteger(price);
  record().user.diaCount = BigInteger(5);
  troop->slots[6]->OnClickMiddleCard();  // any closed slot offers the next one
  Popup_InventoryQuestion* question = Popup_InventoryQuestion::Instance();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->isShown());
  // The purchase has its own question popup, and the shared one must stay closed. The shared one
  // may not exist yet, hence the null test before isShown.
  EXPECT_FALSE(PopupManager::question() && PopupManager::question()->isShown());
  EXPECT_EQ(question->textDescription->text(), FrameText::Get(Popup_InventoryQuestion::kOpenSlot));
  EXPECT_EQ(question->textDescriptionSub->text(),
            FrameText::Get(Popup_InventoryQuestion::kOpenSlotSub,
                           {std::to_string(UserInfo::User::GetSlotOpenLevel(4))}));
  question->OnClickOkBtn();
  EXPECT_EQ(record().user.openSlotCount, 4);
  EXPECT_EQ(record().user.pearlCount, BigInteger(0));
  EXPECT_EQ(record().user.diaCount, BigInteger(5));
  // The click was on slots[6], but the slot that opens is the next in order.
  EXPECT_TRUE(troop->slots[3]->isAvailable);
}

TEST_F(CardScreensTest, TheGridTilesOnlyTheShownRowsAndHandsThemOnAsItScrolls) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  // The expected order of the grid, worked out separately from the popup: table ids in ascending
  // order.
  std::vector<int> ids;
  for (const auto& row : DatabaseCard::CardData::CardDataList) ids.push_back(row->idx);
  std::stable_sort(ids.begin(), ids.end());
  // Rounds the card count up to full rows of five: 43 cards give 47 / 5 * 5 = 45 cells, and 45
  // cards stay at 45.
  size_t cells = (ids.size() + 4) / 5 * 5;
  // At most three rows of five tiles exist however long the table is. A table with fewer cells
  // than that needs just one tile per cell.
  size_t pool = std::min<size_t>(cells, 15);
  EXPECT_EQ(troop->inventoryCardsInInventory.size(), pool);
  EXPECT_EQ(troop->scrollView->cards.size(), pool);
  // Every shown tile holds the card of its cell, in the shown rows only.
  auto expectShownCells = [&](const char* where) {
    int shown = 0;
    for (UI_MiddleCard* tile : troop->inventoryCardsInInventory) {
      // A hidden tile may still carry the cell it showed last, so its contents say nothing about
      // the grid.
      if (!tile->gameObject()->activeSelf()) continue;
      ++shown;
      int cell = tile->orderNum;
      // Cells are numbered along the rows, five to a row: cell 12 is in row 2.
      int row = cell / 5;
      EXPECT_GE(row, troop->scrollView->nowRow) << where;
      EXPECT_LT(row, troop->scrollView->nowRow + troop->scrollView->shownRows) << where;
      ASSERT_LT(static_cast<size_t>(cell), cells) << where;
      // The last row can have cells beyond the last card, and those must hold 0. With 43 cards
      // these are cells 43 and 44.
      int want = static_cast<size_t>(cell) < ids.size() ? ids[static_cast<size_t>(cell)] : 0;
      EXPECT_EQ(tile->card_idx, want) << where << " cell " << cell;
    }
    // Without this the loop would pass on a grid whose tiles are all hidden.
    EXPECT_GT(shown, 0) << where;
  };
  expectShownCells("top");
  // Down to the last row and back up, one row a step.
  engine::Transform* content = troop->scrollView->content();
  float height = content->sizeDelta().y;
  // The position is set by hand and the handler called with the same {0, 0} at every step, so the
  // grid has to work out its row from the content's position and not from the argument.
  for (float y = 0; y <= height; y += 208) {
    content->SetAnchoredPosition({0, y});
    troop->scrollView->OnScrollChange({0, 0});
  }
  expectShownCells("bottom");
  // When every cell fits into the pool there is no tile to hand on and the first row may stay
  // where it is.
  if (cells > pool) {
    EXPECT_GT(troop->scrollView->nowRow, 0);
  }
  content->SetAnchoredPosition({0, 0});
  troop->scrollView->OnScrollChange({0, 0});
  expectShownCells("back at the top");
  // Opening again reuses the tiles instead of making new ones.
  troop->OnClickClose();
  troop->Show();
  // After reopening, tiles in use and spare tiles together still make up the first pool. A larger
  // sum would mean that new tiles were made while old ones were kept.
  EXPECT_EQ(troop->inventoryCardsInInventory.size() + troop->inventoryCardsAvilable.size(), pool);
  expectShownCells("reopened");
  // 43 and 45 cards both take nine rows and so the same height. The 46th card starts a tenth row,
  // which adds 260.
  EXPECT_FLOAT_EQ(Popup_TroopFormationNew::ContentHeight(43), 2390);
  EXPECT_FLOAT_EQ(Popup_TroopFormationNew::ContentHeight(45), 2390);
  EXPECT_FLOAT_EQ(Popup_TroopFormationNew::ContentHeight(46), 2650);
}

TEST_F(CardScreensTest, MiddleTileEmptyLooksAndSelection) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Tiles", 0);
  UI_MiddleCard* cell = ScreenBuilder::Make<UI_MiddleCard>(canvas, "Cell");
  // A tile has two empty looks, chosen by the call that fills it: emptyCards[1] for a grid cell,
  // and emptyCards[0] for a formation slot.
  cell->SetCardInTroopFormation(nullptr);
  EXPECT_EQ(cell->card_idx, 0);
  EXPECT_TRUE(cell->emptyCards[1]->activeSelf());
  EXPECT_FALSE(cell->emptyCards[0]->activeSelf());
  UI_MiddleCard* slot = ScreenBuilder::Make<UI_MiddleCard>(canvas, "Slot");
  slot->SetCardByCardInfo(nullptr, false, true);
  EXPECT_TRUE(slot->emptyCards[0]->activeSelf());

  int idx = record().inventory.cards[0].idx;
  // The slot is filled from the player's card and the cell from the table row of the same id, so
  // one SetLight call with that id can match either.
  slot->SetCardByCardInfo(record().inventory.GetCard(idx), false, true);
  cell->SetCardInTroopFormation(DatabaseCard::CardData::CardDataMap.at(idx).get());
  // The result does not say whether the tile lit up. The slot returns true and shows its
  // subtraction mark, while the cell lights up and still returns false.
  EXPECT_TRUE(slot->SetLight(idx, true));
  EXPECT_TRUE(slot->goSubtraction->activeSelf());
  EXPECT_FALSE(cell->SetLight(idx, true));
  EXPECT_TRUE(cell->lightForSelect->activeSelf());
  // Id 0 means no card, so it must not match a tile that holds one.
  EXPECT_FALSE(slot->SetLight(0, true));
}

TEST_F(CardScreensTest, AnUnownedCardShowsItsFirstUpgradeNeedAndTheLock) {
  int idx = record().inventory.cards[0].idx;
  CardInfo* card = record().inventory.GetCard(idx);
  // Level 0 makes the card unowned. The tile is handed nothing but the table row below, so it has
  // to look up the level in the record, and this change must come before that call.
  card->level = 0;
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Tiles", 0);
  UI_MiddleCard* cell = ScreenBuilder::Make<UI_MiddleCard>(canvas, "Cell");
  cell->SetCardInTroopFormation(DatabaseCard::CardData::CardDataMap.at(idx).get());
  // rfind with position 0 can match at the very start alone, so this tests for the prefix "0/".
  // The number after the slash comes from the tables and is left open.
  EXPECT_EQ(cell->textGaugeCount->text().rfind("0/", 0), 0u);
  EXPECT_TRUE(cell->goLock->activeSelf());
  EXPECT_FALSE(cell->goEnforcement->activeSelf());
}

// Every collection of the table has its row at its place down the list, but only the rows in
// sight are shown and filled; scrolling shows and fills the ones coming into view.
TEST_F(CardScreensTest, TheRelationshipListFillsTheRowsItScrollsTo) {
  const auto& table = DatabaseCard::CollectionData::CollectionDataList;
  // The list must be longer than the view, or the last row would be in sight from the start and
  // the checks on hidden rows would fail.
  ASSERT_GT(table.size(), 4u);
  Popup_Collection* collection = CardScreens::Collection();
  collection->Show(Popup_Collection::E_Collection::relationship);
  Popup_Collection_Relationship* page = collection->relationshipPopup;
  // Row objects exist for the whole table at once. What depends on scrolling is whether a row is
  // active and has its data.
  ASSERT_EQ(page->setInPopup.size(), table.size());
  const float step = Popup_Collection_Relationship::kRowStep;
  EXPECT_FLOAT_EQ(page->scrollForSet->sizeDelta().y, step * static_cast<float>(table.size()));
  // Rows hang down from the top of the content, so row i sits at minus i steps: row 2 is two steps
  // below row 0.
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_FLOAT_EQ(page->setInPopup[i]->transform().anchoredPosition().y, -step * static_cast<float>(i));
  UI_RelationshipSet* first = page->setInPopup.front();
  UI_RelationshipSet* last = page->setInPopup.back();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->data, table.front());
  // A row not yet scrolled to is inactive and also has no data, which shows that filling is put
  // off and not merely hidden.
  EXPECT_FALSE(last->gameObject()->activeSelf());
  EXPECT_EQ(last->data, nullptr);

  // Scrolled to the end: the last row shows, filled; the first is parked.
  page->scrollForSet->SetAnchoredPosition({0, step * static_cast<float>(table.size()) - 490});
  // Moving the content directly is followed by an explicit pass over the rows, which fills the
  // ones now in view and parks the rest.
  page->ShowRowsInView();
  EXPECT_TRUE(last->gameObject()->activeSelf());
  EXPECT_EQ(last->data, table.back());
  EXPECT_FALSE(last->textTitle->text().empty());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // The equipment tab refills the rows from the other table.
  collection->OnClickTabBtn(0);
  // The same page serves both tabs, so its number of rows has to follow the table of the chosen
  // tab.
  EXPECT_EQ(page->setInPopup.size(), DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList.size());
  EXPECT_NE(page->setInPopup.front()->equipdata, nullptr);
}

// The compound tab fills the collection's page area with the compound page (its cards listed,
// no window of its own) instead of reporting it missing.
TEST_F(CardScreensTest, TheCompoundTabShowsTheCompoundPageInsideTheCollection) {
  Popup_Collection* collection = CardScreens::Collection();
  collection->Show(Popup_Collection::E_Collection::compound);
  // One frame has to run before the log and the page's layout are examined.
  harness.Step(1);
  EXPECT_FALSE(harness.LogContains("not wired"));
  auto* page = collection->compoundPopup->GetComponentInChildren<Popup_Collection_Compound>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject()->activeInHierarchy());
  EXPECT_EQ(page->nowGrade, E_Grade::normal);
  engine::Rect area = collection->compoundPopup->transform().worldRect();
  for (engine::GameObject* button : {page->compoundBtn, page->autoBtn}) {
    // Both rectangles are upright, so if the lowest and highest corners lie in the page area the
    // whole button does.
    engine::Rect r = button->transform().worldRect();
    EXPECT_TRUE(area.Contains(r.min()) && area.Contains(r.max())) << button->name();
  }
  // Closing the collection clears the grade filter.
  collection->OnClickCloseBtn();
  EXPECT_EQ(page->nowGrade, E_Grade::none);
}

TEST_F(CardScreensTest, ACompoundRevealsItsCardsAfterAMomentAndBlocksPressesMeanwhile) {
  Popup_Collection* collection = CardScreens::Collection();
  collection->Show(Popup_Collection::E_Collection::compound);
  harness.Step(1);
  auto* page = collection->compoundPopup->GetComponentInChildren<Popup_Collection_Compound>();
  ASSERT_NE(page, nullptr);
  // Only one normal card has copies: 16, three sets of four and one left over set.
  for (CardInfo& c : record().inventory.cards) c.count = 0;
  CardInfo* card = nullptr;
  // Picks the first owned card of normal grade, the grade the page opens on, so the automatic fill
  // below can find its copies.
  for (CardInfo& c : record().inventory.cards)
    if (c.isOn() && CardCompound::CardGrade(c.idx) == E_Grade::normal) {
      card = &c;
      break;
    }
  ASSERT_NE(card, nullptr);
  card->count = 16;
  card->enforcement = 0;
  // A card the tab's badge will find once the page refreshes it.
  CardInfo& other = *std::find_if(record().inventory.cards.begin(), record().inventory.cards.end(),
                                  [&](const CardInfo& c) {
                                    return c.isOn() && CardCompound::CardGrade(c.idx) != E_Grade::normal;
                                  });
  collection->RefreshAlarms();
  // The badge must be off before the next two lines change the record. Nothing in the test
  // refreshes it after that, so finding it lit later shows that compounding did.
  ASSERT_FALSE(collection->goAlarms[1]->activeSelf());
  other.enforcement = 5;
  other.count = 4;

  page->OnClickAutoBtn();
  page->OnClickCompoundBtn();
  int left = card->count;
  EXPECT_LE(left, 16 - 12 + 3);  // twelve copies left at once; a drawn card may add one
  EXPECT_TRUE(collection->goAlarms[1]->activeSelf());
  // The true argument includes inactive objects. The popup may be absent or present but hidden at
  // this moment, and either is right before the reveal.
  Popup_CompoundReward* reward = engine::FindObjectOfType<Popup_CompoundReward>(true);
  EXPECT_TRUE(reward == nullptr || !reward->isShown());

  // At least four copies are left, enough to fill one set again. Checking that the set is full
  // shows that the press had something to spend, so an unchanged count can come from the block
  // alone.
  page->OnClickAutoBtn();
  ASSERT_TRUE(CardCompound::IsFull(page->compoundSets[0]));
  page->OnClickCompoundBtn();  // within the block: ignored
  EXPECT_EQ(card->count, left);

  harness.Step(60);  // past the reveal's start
  reward = engine::FindObjectOfType<Popup_CompoundReward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->isShown());
  harness.Step(60);
  EXPECT_TRUE(reward->isRevealed());
  // Three full sets were compounded, and each yields one card.
  EXPECT_EQ(reward->shown.size(), 3u);
  int tiles = 0;
  // Boxes without a reward stay in the list but inactive, so the active ones are counted instead
  // of the list's size.
  for (UI_GachaRewardItem* box : reward->boxes) tiles += box->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(tiles, 3);
  reward->OnClickCloseBtn();

  page->OnClickAutoBtn();
  page->OnClickCompoundBtn();  // after the block
  // A set takes four copies and its draw can return at most one, so the count falls even if the
  // same card is drawn.
  EXPECT_LT(card->count, left);
}

TEST_F(CardScreensTest, BuffTableMarksTheLineOfTheLevel) {
  ASSERT_FALSE(DatabaseCard::CollectionData::CollectionDataList.empty());
  Popup_Collection* collection = CardScreens::Collection();
  const auto& row = *DatabaseCard::CollectionData::CollectionDataList.front();
  // The level is the index of the line to mark, counted from 0, so level 3 marks the fourth line
  // and no other.
  collection->buffPopup->Show(row, 3);
  for (int i = 0; i < Popup_Collection_Buff::kLineCount; ++i)
    EXPECT_EQ(collection->buffPopup->sets[i]->goCheck->activeSelf(), i == 3) << i;
  // A level of -1 matches no line. Showing it right after level 3 also checks that the earlier
  // mark is removed.
  collection->buffPopup->Show(row, -1);
  for (auto* line : collection->buffPopup->sets) EXPECT_FALSE(line->goCheck->activeSelf());
}

TEST_F(CardScreensTest, UpgradeAnnouncementQuotesOutsideNamesAndRepeatsItsMark) {
  std::string once = UI_TroopFormationDescription::UpgradeAnnouncement("a", "b", 0);
  std::string five = UI_TroopFormationDescription::UpgradeAnnouncement("a", "b", 4);
  ASSERT_FALSE(once.empty());
  // The last argument counts from 0: 0 prints one star and 4 prints five, a difference of four.
  // size() counts bytes and the star takes several, so its own size is the unit; in UTF-8 that is
  // 4 * 3 = 12.
  EXPECT_EQ(five.size() - once.size(), 4 * std::string("★").size());
  std::string line = UI_TroopFormationDescription::UpgradeAnnouncement(
      "<color=#ff0000>Boss</color>", "<b>x", 1);
  // Chat lines show as plain text: the names go in as written.
  EXPECT_NE(line.find("<color=#ff0000>Boss</color>"), std::string::npos);
  EXPECT_NE(line.find("<b>x"), std::string::npos);
  // The copies held are cut to "99+" above 99, and 99 itself is still written out. The number
  // needed is left as it is.
  EXPECT_EQ(UI_TroopFormationDescription::CopiesText(150, 5), "99+ / 5");
  EXPECT_EQ(UI_TroopFormationDescription::CopiesText(99, 5), "99 / 5");
  EXPECT_EQ(UI_RelationBuffSet::Percent(0.125f), "12.50%");
}

TEST_F(CardScreensTest, HoldingLevelUpRaisesWhatTheStonesPayThenStops) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  CardInfo* card = nullptr;
  // Needs a card with room for more than three levels, so that running out of stones stops the
  // raising and not the level cap.
  for (CardInfo& c : record().inventory.cards)
    if (CardGrowth::PricesOf(c).cap > c.level + 3) {
      card = &c;
      break;
    }
  ASSERT_NE(card, nullptr);
  troop->description->SetCardDescriptionByInventoryItem(card, false);
  troop->SetState(true, false);
  // Exactly three levels' worth of the card's stone.
  CardGrowth::CardPrices p = CardGrowth::PricesOf(*card);
  // Adds up the price at the present level and at the next two. From level 10 these are the prices
  // for 10, 11 and 12.
  BigInteger need;
  for (int l = 0; l < 3; ++l)
    need += TableDataManager::Instance()->GetCardLevelUpPrice(p.grade, card->level + l);
  // A reference to the record's own balance of the stone this card uses, so the assignment below
  // funds the player and the last check reads what is left. Anything but blue or green is taken as
  // red.
  BigInteger& balance = p.levelUpCurrency == E_Currency::BlueEnchantStone
                            ? record().user.blueEnchantStoneCount
                        : p.levelUpCurrency == E_Currency::GreenEnchantStone
                            ? record().user.greenEnchantStoneCount
                            : record().user.redEnchantStoneCount;
  balance = need;
  int before = card->level;
  // Button positions come from the layout, so it has to be brought up to date before the rectangle
  // is read.
  engine::Canvas::ForceUpdateCanvases();
  engine::Vec2 at = troop->description->btnLevelUp->transform().worldRect().center();
  auto* canvas = troop->description->btnLevelUp->GetComponentInParent<engine::Canvas>();
  // The injected pointer works in screen coordinates, while the rectangle is in the canvas's world
  // space.
  at = canvas->WorldToScreen(at);
  // The press must be processed before time advances, or the button would not be held during the
  // steps that follow.
  engine::Input::InjectPointerDown(at.x, at.y);
  engine::EventSystem::Process();
  harness.Step(90);  // 1.5 s held
  engine::Input::InjectPointerUp(at.x, at.y);
  engine::EventSystem::Process();
  harness.Step();
  // Exactly three: fewer would mean the hold was too slow or stopped early, more would mean a
  // level was given without payment.
  EXPECT_EQ(card->level, before + 3);
  EXPECT_EQ(balance, BigInteger(0));
}

// A card of at least this grade from the sample record, shown in the detail panel.
CardInfo* ShowOwnedCard(Popup_TroopFormationNew* troop, UserInfo& record, int grade) {
  for (CardInfo& c : record.inventory.cards) {
    auto row = c.data();
    // Passes over cards that are not owned, have no table row or are below the wanted grade.
    if (!c.isOn() || !row || row->grade < grade) continue;
    troop->description->SetCardDescriptionByInventoryItem(&c, false);
    troop->SetState(true, false);
    // Points into the record itself, so changes made through it are changes to the player's card.
    // The panel does not follow them until it is filled or refreshed again.
    return &c;
  }
  // No card fits; the callers assert on this before they use the pointer.
  return nullptr;
}

TEST_F(CardScreensTest, AnUpgradeAsksWithTheCardItsCopiesAndPearlsThenFillsItsFirstStamp) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  CardInfo* card = ShowOwnedCard(troop, record(), 1);
  ASSERT_NE(card, nullptr);
  // Starts from a card without upgrades or stamps, so any stamp found later comes from this
  // upgrade.
  card->enforcement = 0;
  card->stamps.assign(CardInfo::kStampCount, StampBoxInfo{});
  CardGrowth::CardPrices p = CardGrowth::PricesOf(*card);
  // Meets the conditions directly: level at its cap, more copies than needed, and exactly the
  // pearls of the price. The 150 copies also bring out the "99+" form in the popup.
  card->level = p.cap;
  card->count = 150;
  record().user.pearlCount = p.upgradePrice;
  // The record was changed behind the panel's back, so the panel is filled again before its button
  // is used.
  troop->description->SetCardDescriptionByInventoryItem(card, false);
  EXPECT_EQ(troop->description->stampBoxes[0]->textStamp->text(), FrameText::Get(98));

  troop->description->OnClickEnforcementBtn();
  EXPECT_FALSE(PopupManager::question() && PopupManager::question()->isShown());
  Popup_Enforcement* confirm = engine::FindObjectOfType<Popup_Enforcement>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->isShown());
  EXPECT_EQ(confirm->textCount->text(), "99+ / " + std::to_string(p.copiesNeeded));
  EXPECT_EQ(confirm->textPearl->text(), p.upgradePrice.ToString());
  EXPECT_EQ(card->enforcement, 0);  // nothing before the answer

  confirm->OnClickOkBtn();
  EXPECT_FALSE(confirm->isShown());
  EXPECT_EQ(card->enforcement, 1);
  EXPECT_EQ(card->count, 150 - p.copiesNeeded);
  EXPECT_EQ(record().user.pearlCount, BigInteger(0));
  EXPECT_NE(card->stamps[0].idx, 0);  // the free stamp
  // The box no longer shows the text it had while empty, so the panel refreshed itself after the
  // upgrade.
  EXPECT_NE(troop->description->stampBoxes[0]->textStamp->text(), FrameText::Get(98));
  for (int o = 1; o < CardInfo::kStampCount; ++o) EXPECT_EQ(card->stamps[o].idx, 0) << o;
}

TEST_F(CardScreensTest, TheDiceChangeUnlockedBoxesAndPayByTheLocks) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  CardInfo* card = ShowOwnedCard(troop, record(), 2);
  ASSERT_NE(card, nullptr);
  UI_TroopFormationDescription* detail = troop->description;
  int used = CardStampRules::UsedBoxes(*card);
  const auto& ability = DatabaseGacha::StampAbilityData::StampAbilityDataList.front();
  // Low stamps, so no question comes first; box 0 is locked with a value no roll gives.
  for (int o = 0; o < CardInfo::kStampCount; ++o)
    card->stamps[o] = StampBoxInfo{.idx = ability->idx, .grade = 1, .value = -7, .isLocked = o == 0};
  // Read after the loop has set the locks, because the price depends on them.
  int price = CardStampRules::Price(*card);
  ASSERT_GT(price, 0);
  // Enough for exactly one change, so the same press also leads to the look for a player who
  // cannot pay.
  record().user.diceCount = BigInteger(price);
  detail->RefreshStamps();
  EXPECT_FALSE(detail->goDiceChangeBtn[0]->activeSelf());  // the available look
  EXPECT_TRUE(detail->stampBoxes[0]->goLock->activeSelf());
  EXPECT_TRUE(detail->stampBoxes[1]->goTarget->activeSelf());
  // Boxes beyond those the card can use are hidden, even though the loop above put a stamp into
  // each of them.
  for (int o = 0; o < CardInfo::kStampCount; ++o)
    EXPECT_EQ(detail->stampBoxes[o]->gameObject()->activeSelf(), o < used) << o;

  EXPECT_TRUE(detail->OnClickChangeBtn());
  EXPECT_EQ(record().user.diceCount, BigInteger(0));
  // Box 0 is locked and keeps its marker value, while the unlocked boxes in use must have lost
  // theirs.
  EXPECT_EQ(card->stamps[0].value, -7);
  for (int o = 1; o < used; ++o) EXPECT_NE(card->stamps[o].value, -7) << o;
  EXPECT_EQ(detail->stampBoxes[1]->lastTrigger, "open");
  EXPECT_TRUE(detail->goDiceChangeBtn[0]->activeSelf());  // nothing left to pay with

  // Every used box locked: no price, and a press changes nothing.
  for (int o = 1; o < used; ++o) detail->OnClickLock(o);
  // Plenty of dice, so the refusal can only come from the locks.
  record().user.diceCount = BigInteger(1000);
  // A copy, since the stamps themselves would change along with a roll.
  std::vector<StampBoxInfo> before = card->stamps;
  EXPECT_FALSE(detail->OnClickChangeBtn());
  EXPECT_EQ(record().user.diceCount, BigInteger(1000));
  for (int o = 0; o < used; ++o) EXPECT_EQ(card->stamps[o].value, before[o].value) << o;
}

TEST_F(CardScreensTest, TheStampChancesOpenForTheCardsGradeAndGiveTheArrowsBack) {
  Popup_TroopFormationNew* troop = CardScreens::Troop();
  troop->Show();
  CardInfo* card = ShowOwnedCard(troop, record(), 1);
  ASSERT_NE(card, nullptr);
  troop->SetTempArrow(true);
  // Counts the formation slots whose arrow is showing at the moment of the call.
  auto arrows = [&] {
    int shown = 0;
    for (CardSlot* slot : troop->slots) shown += slot->focusArrow->activeSelf() ? 1 : 0;
    return shown;
  };
  int before = arrows();
  // With no arrows to begin with, the checks that they vanish and return would prove nothing.
  ASSERT_GT(before, 0);
  troop->description->OnClickInfoBtn();
  Popup_StampInfo* info = engine::FindObjectOfType<Popup_StampInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isShown());
  EXPECT_FALSE(info->isTraining);
  EXPECT_EQ(info->textDescription->text(),
            FrameText::Get(Popup_StampInfo::kDescription + card->data()->grade));
  EXPECT_EQ(arrows(), 0);
  info->OnClickCloseBtn();
  // Opening the chances hid the arrows, and closing must bring back the same number.
  EXPECT_EQ(arrows(), before);
}

// The look is a function of distance alone and is called without any object, so no fixture is
// needed. The scale is the same on both sides of the centre, as 200 and -200 show.
TEST(RaidBossCardTest, CarouselLookByDistance) {
  EXPECT_FLOAT_EQ(UI_BigCardForRaidBoss::ScaleAt(0), 1.5f);
  EXPECT_FLOAT_EQ(UI_BigCardForRaidBoss::AlphaAt(0), 1.0f);
  EXPECT_NEAR(UI_BigCardForRaidBoss::ScaleAt(200), 1.173f, 1e-4);
  EXPECT_NEAR(UI_BigCardForRaidBoss::ScaleAt(-200), 1.173f, 1e-4);
  EXPECT_NEAR(UI_BigCardForRaidBoss::AlphaAt(200), 0.533f, 1e-4);
}

TEST_F(CardScreensTest, TheLeaderStatPanelFillsItsColumnsFromTheRecordsSources) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("MonarchCanvas", 10);
  auto* panel = ScreenBuilder::Make<UI_MonarchInfo>(canvas, "UI_MonarchInfo");
  panel->Show();
  panel->ShowSources();
  ASSERT_EQ(panel->items.size(), static_cast<size_t>(UI_MonarchInfo::kRows));
  // The title alone: the sign and unit go with the values.
  EXPECT_EQ(panel->items[0]->titleText->text(), TextTable::Get(125101));
  StatusManager& status = *StatusManager::Instance();
  // Row 0, the health multiplier: of the equipment only the horses serve it; the weapons give 0
  // there, which must not zero the product.
  ASSERT_EQ(status.GetWeaponBuff(E_Status::healthPowerMultiplier), 0);
  const float equipment = status.GetHorseBuff(E_Status::healthPowerMultiplier);
  ASSERT_GT(equipment, 1);
  char expected[32];
  // The multiplier is shown as a percentage after a star: 1.25 would read "*125.00%". The doubled
  // percent sign prints a single one.
  std::snprintf(expected, sizeof expected, "*%.2f%%", static_cast<double>(equipment) * 100.0);
  EXPECT_EQ(panel->items[0]->texts[0]->text(), expected);
  // A row no source serves reads as none, in its own sign and unit.
  EXPECT_EQ(panel->items[6]->texts[4]->text(), "+0.00%");
  // Goes over the whole panel, since a source without a value must still give a formatted zero and
  // not a blank or a dash.
  for (UI_MonarchInfoItem* row : panel->items)
    for (engine::Text* value : row->texts) {
      EXPECT_FALSE(value->text().empty()) << row->titleName;
      EXPECT_NE(value->text(), "-") << row->titleName;
    }
  // The attack increase is a plain number: the training adds to it in the sample record.
  EXPECT_EQ(panel->items[3]->texts[2]->text().front(), '+');
  EXPECT_EQ(panel->items[3]->texts[2]->text().find('%'), std::string::npos);
}

}  // namespace
