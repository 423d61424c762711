/*
 * Edits four troops: a left panel shows the leaders or one chosen card, and the right side holds
 * the troop's slots above a scrolling grid of all cards. Placing a card or changing a leader
 * writes to the user record at once, and tempTroops only points into that record, so there is
 * nothing to save or undo. SetState is the centre of the display: it switches the left panel and
 * updates the highlights of slots and tiles. The grid reuses a small pool of tiles as it scrolls.
 * OnClickClose passes a change on to the running battle.
 */
#include "screens/growth/Popup_TroopFormationNew.h"

#include <algorithm>
#include <cmath>

#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "battle/rules/stage/StageBattle.h"
#include "battle/views/stage/StageBattleField.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/RowLookup.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/E_Alarm.h"
#include "frame/E_UiDisplayType.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/ScrollViewForPool.h"
#include "frame/UI_TempInfo.h"
#include "player/QuestManager.h"
#include "player/E_Quest.h"
#include "player/LeaderInfo.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/CardSlot.h"
#include "screens/growth/UI_SkillInfo.h"
#include "screens/growth/UI_TroopFormationDescription.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "frame/UI_BigCard.h"
#include "frame/UI_MiddleCard.h"
#include "ui/UiSprites.h"

namespace {

// The troop step of the tutorial runs on main quest 4 until the tutorial ends.
bool InTroopTutorial() {
  if (!UserInfoManager::Instance() || !UserInfoManager::user()) return false;
  const UserInfo::Quest& quest = UserInfoManager::quest();
  return !quest.isTutorialDone && quest.mainQuest && quest.mainQuest->idx == 4;
}

void Quest(E_Quest kind, int value) {
  NeighbourServices::quests().SetQuestData(kind, value);
}

}  // namespace

void Popup_TroopFormationNew::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  // No dim layer: the window covers the field.
  ui.Panel("Window").At(UiAlign::Center, 0, -44).Size(1240, 620).Title("")
      .Bind("textLeftTitle", textLeftTitle)
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).Icon("icon_close", 32)
            .At(UiAlign::TopRight, -8, -8).Size(52, 48).OnClick([this] { OnClickClose(); })
            .Bind("trCloseBtn", trCloseBtn);
        ui.Button("InfoBtn", "", ButtonStyle::Blue).Icon("icon_info", 30)
            .At(UiAlign::TopRight, -68, -8).Size(52, 48).OnClick([this] { OnClickQuestionBtn(); })
            .Bind("rtInfoBtn", rtInfoBtn);
        ui.Button("TypeInfoBtn", "", ButtonStyle::Blue).Icon("icon_shield", 30)
            .At(UiAlign::TopRight, -128, -8).Size(52, 48)
            .OnClick([this] { OnClickTypeInformation(); });
        ui.Object("Left").At(UiAlign::TopLeft, 14, -72).Size(452, 536).Children([&] {
          ui.Object("LeaderPanel").Fill().Bind("leftLeaderPopup", leftLeaderPopup).Children([&] {
            for (int i = 0; i < 3; ++i) {
              leaderBigCards[i] = ui.Widget<UI_BigCard>("Leader" + std::to_string(i))
                                      .At(UiAlign::TopLeft, 8 + 148.0f * i, 0).Size(136, 182)
                                      .object()->GetComponent<UI_BigCard>();
              // A clear button of the same place and size lies over each leader card and takes the
              // press. The three start at 8, 156 and 304, so the last ends at 440 inside the 452
              // wide panel.
              ui.Button("LeaderBtn" + std::to_string(i), "", ButtonStyle::Grey)
                  .At(UiAlign::TopLeft, 8 + 148.0f * i, 0).Size(136, 182)
                  .Color(engine::Color::Clear()).OnClick([this, i] { OnClickLeader(i); });
              ui.Label("LeaderName" + std::to_string(i), "", 18)
                  .At(UiAlign::TopLeft, 8 + 148.0f * i, -184).Size(136, 26).Bold().BestFit(10, 18)
                  .Bind("textLeaderNames" + std::to_string(i), textLeaderNames[i]);
            }
            for (int k = 0; k < 5; ++k)
              leaderSkillInfos[k] = ui.Widget<UI_SkillInfo>("SkillInfo" + std::to_string(k))
                                        .At(UiAlign::TopLeft, 6, -214 - 64.0f * k).Size(440, 62)
                                        .object()->GetComponent<UI_SkillInfo>();
          });
          ui.Object("DescriptionPanel").Fill().Active(false)
              .Bind("leftDescriptionPopup", leftDescriptionPopup).Children([&] {
                description = ui.Widget<UI_TroopFormationDescription>("Description").Fill()
                                  .object()->GetComponent<UI_TroopFormationDescription>();
              });
          ui.Button("LeftCloseBtn", "", ButtonStyle::Grey).Icon("icon_back", 28)
              .At(UiAlign::TopRight, 0, 0).Size(48, 44).Active(false)
              .OnClick([this] { OnClickLeftCloseBtn(); }).Bind("leftCloseBtn", leftCloseBtn);
        });
        ui.Object("Right").At(UiAlign::TopRight, -14, -72).Size(752, 536).Children([&] {
          for (int t = 0; t < 4; ++t)
            ui.Button("TroopTab" + std::to_string(t), std::to_string(t + 1), ButtonStyle::Grey)
                .At(UiAlign::TopLeft, 96.0f * t, 0).Size(88, 46)
                .OnClick([this, t] { OnClickTroopTapBtn(t); })
                .Bind("imgTabBtns" + std::to_string(t), imgTabBtns[t]);
          const char* icons[3] = {"icon_stone_red", "icon_stone_blue", "icon_stone_green"};
          for (int s = 0; s < 3; ++s)
            ui.Image("Stone" + std::to_string(s), "panel_dark")
                .At(UiAlign::TopRight, -252.0f + 126.0f * s, 0).Size(120, 44).Raycast(false)
                .Children([&] {
                  ui.Image("Icon", icons[s]).At(UiAlign::Left, 4, 0).Size(34, 34).Raycast(false);
                  ui.Label("Count", "", 18).Fill(40, 0, 4, 0).Bold().BestFit(10, 18)
                      .Bind("textStoneCount" + std::to_string(s), textStoneCount[s]);
                });
          ui.Object("Slots").At(UiAlign::TopLeft, 0, -52).Size(752, 130).Children([&] {
            for (int i = 0; i < kSlotCount; ++i) {
              ScreenNode node = ui.Widget<CardSlot>("Slot" + std::to_string(i))
                                    .At(UiAlign::TopLeft, 2 + 94.0f * i, 0).Size(180, 250);
              // The slot is laid out at 180 by 250 and shrunk to 90 by 125, which leaves 4 between
              // slots placed 94 apart. The pivot at the top left makes that corner the fixed point
              // of the scaling.
              node.object()->transform().SetLocalScale({0.5f, 0.5f, 1});
              node.object()->transform().SetPivot({0, 1});
              slots[i] = node.object()->GetComponent<CardSlot>();
              // The slot needs its number and this popup to report a press, so both are set as
              // soon as it exists.
              slots[i]->order = i;
              slots[i]->popup = this;
            }
          });
          scrollView = ui.Widget<ScrollViewForPool>("ScrollView").At(UiAlign::Bottom, 0, 0)
                           .Size(752, 348).object()->GetComponent<ScrollViewForPool>();
        });
        ui.Object("TypeInformation").At(UiAlign::Center).Size(700, 400).Active(false)
            .Bind("goPopupTypeInformation", goPopupTypeInformation).Children([&] {
              ui.Panel("Panel").Fill().Title(CardScreenText::Get(10113));
              ui.Label("Text", CardScreenText::Get(10114), 22).Fill(24, 80, 24, 100);
              ui.Button("Close", CardScreenText::Get(90001), ButtonStyle::Gold)
                  .At(UiAlign::Bottom, 0, 16).Size(220, 70)
                  .OnClick([this] { OnClickTypeInformationCloseBtn(); });
            });
      });
  rtScrollContentsParent = scrollView->content();
  ui.NoteBinding("scrollView", scrollView->gameObject());
  ui.NoteBinding("description", description->gameObject());
  for (int i = 0; i < 3; ++i) ui.NoteBinding("leaderBigCards" + std::to_string(i),
                                             leaderBigCards[i]->gameObject());
  for (int k = 0; k < 5; ++k) ui.NoteBinding("leaderSkillInfos" + std::to_string(k),
                                             leaderSkillInfos[k]->gameObject());
  for (int i = 0; i < kSlotCount; ++i) ui.NoteBinding("slots" + std::to_string(i),
                                                      slots[i]->gameObject());
  description->popup = this;
  // Levelling a leader skill is done inside its row, so the row calls back to have the stone
  // counts redrawn.
  for (UI_SkillInfo* info : leaderSkillInfos) info->onLevelUp = [this] { RefreshCurrency(); };
}

// Push and Remove both take their action from here, so they name the same owner and method and the
// entry pushed is the one removed.
EscAction Popup_TroopFormationNew::TypeInformationCloseAction() {
  return InputManager::Action(this, "OnClickTypeInformationCloseBtn",
                              [this] { OnClickTypeInformationCloseBtn(); });
}

// Gives the record's own troop and not a copy. at() throws while tempTroops is empty, that is
// before the first Open, which is why the refresh methods test for empty first.
UserInfoInventory::TroopInfo& Popup_TroopFormationNew::nowTroopInfo() {
  return *tempTroops.at(static_cast<size_t>(nowTroopNum));
}

std::vector<int>& Popup_TroopFormationNew::GetOverridedSlot(int troopNum) {
  return tempTroops.at(static_cast<size_t>(troopNum))->slots;
}

void Popup_TroopFormationNew::Show() {
  if (!PassGate()) return;
  Open();
}

// The order matters: the record is repaired, the troop pointers are collected, and only then are
// slots, grid and left panel drawn from them. Without a record the popup does not open at all.
void Popup_TroopFormationNew::Open() {
  UserInfo* record = CardScreenText::Record();
  if (!record) return;
  OpenModal({.tap = true});
  isTutorialDone = false;
  scrollView->SetVertical(true);
  if (Navigation_TopCanvas* top = Navigations::top())
    top->SetDisplayType(E_UiDisplayType::troopFormation);
  isChanged = false;
  // Repair runs before the pointers are taken, so a change it makes to the troops cannot leave
  // them stale. From here on the troops must not be moved or erased while the popup is in use.
  record->inventory.Repair();
  // A stored troop number outside 0 to 3 is brought into range, since it is used as an index right
  // away.
  nowTroopNum = std::clamp(record->user.nowTroop, 0, 3);
  tempTroops.clear();
  for (auto& troop : record->inventory.troops) tempTroops.push_back(&troop);
  Init();
  RefreshTabs();
  InitSlot();
  RefreshSort();
  SetState(false, false);
  RefreshCurrency();
}

void Popup_TroopFormationNew::Init() {
  if (isInited) return;
  isInited = true;
  tileParent_ = scrollView->tempParent->gameObject();
}

void Popup_TroopFormationNew::RefreshTabs() {
  for (int i = 0; i < 4; ++i)
    imgTabBtns[i]->SetSprite(UiSprites::Get(i == nowTroopNum ? "button_gold" : "button_grey"));
}

void Popup_TroopFormationNew::InitSlot() {
  for (int i = 0; i < kSlotCount; ++i) slots[i]->order = i;
  RefreshSlot();
}

// With five open slots, slots 0 to 4 show their cards and slot 5 is locked with the level for slot
// number 6. A troop list shorter than the open slots is read as having 0, no card, in the rest.
void Popup_TroopFormationNew::RefreshSlot() {
  UserInfo* record = CardScreenText::Record();
  if (!record || tempTroops.empty()) return;
  std::vector<int>& troop = GetOverridedSlot(nowTroopNum);
  for (int i = 0; i < kSlotCount; ++i) {
    if (i < record->user.openSlotCount)
      slots[i]->Init(i < static_cast<int>(troop.size()) ? troop[i] : 0);
    else
      slots[i]->SetLock(UserInfo::User::GetSlotOpenLevel(i + 1));
  }
}

// Five cards make a row and a started row counts in full: 11 cards give 10 / 5 + 1 = 3 rows. No
// cards still give one row, as -1 / 5 is 0. The absolute value makes the height positive whatever
// sign kRowHeight has, and 50 is added as a margin.
float Popup_TroopFormationNew::ContentHeight(int cardCount) {
  return std::fabs(static_cast<float>((cardCount - 1) / 5 + 1) * kRowHeight) + 50;
}

// The tile is made under the scroll view's temporary parent, which Init stores, so Init must have
// run before.
UI_MiddleCard* Popup_TroopFormationNew::NewTile() {
  UI_MiddleCard* tile = ScreenBuilder::Make<UI_MiddleCard>(tileParent_, "InventoryCard");
  tile->rtSlot()->SetLocalScale({kTileScale, kTileScale, 1});
  return tile;
}

// Takes a returned tile if there is one and makes a new one otherwise. The click action captures
// the tile and not a card, so it stays right when the tile is later bound to another cell.
UI_MiddleCard* Popup_TroopFormationNew::SpawnCard() {
  UI_MiddleCard* tile = nullptr;
  if (!inventoryCardsAvilable.empty()) {
    tile = inventoryCardsAvilable.front();
    inventoryCardsAvilable.erase(inventoryCardsAvilable.begin());
  } else {
    tile = NewTile();
  }
  inventoryCardsInInventory.push_back(tile);
  // Shown by the pooled view with its row; switching all on here would only switch most off again.
  tile->SetOnClickAction([this, tile] { OnClickInventoryCard(tile); });
  return tile;
}

// Moves a tile from the used list to the free one, hidden and back under the temporary parent. The
// tile is never destroyed, so pointers to it stay good.
void Popup_TroopFormationNew::ReturnCard(UI_MiddleCard* card) {
  card->gameObject()->SetActive(false);
  card->rtSlot()->SetParent(scrollView->tempParent, false);
  auto it = std::find(inventoryCardsInInventory.begin(), inventoryCardsInInventory.end(), card);
  if (it != inventoryCardsInInventory.end()) inventoryCardsInInventory.erase(it);
  inventoryCardsAvilable.push_back(card);
}

void Popup_TroopFormationNew::ReturnAllInventory() {
  // Goes from the back because ReturnCard erases from this same vector; going forwards would skip
  // every second tile.
  for (int i = static_cast<int>(inventoryCardsInInventory.size()) - 1; i >= 0; --i)
    ReturnCard(inventoryCardsInInventory[static_cast<size_t>(i)]);
}

// Rebuilds the grid from the card table: all tiles go back to the pool, the cells are listed in
// order, the scroll view gets its measures, and the shown rows are bound. The cards come from the
// whole table, so cards the player does not own are listed too.
void Popup_TroopFormationNew::RefreshSort() {
  ReturnAllInventory();
  // Card ids ascending; a stable sort keeps rows of the same id in table order.
  std::vector<std::shared_ptr<DatabaseCard::CardData>> rows;
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    if (row) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->idx < b->idx; });
  // cells_ keeps plain pointers, which stay good because the table's own list holds the rows after
  // the local copy is gone. Null cells fill the last row, so 12 cards become 15 cells while n
  // stays 12.
  cells_.clear();
  for (const auto& row : rows) cells_.push_back(row.get());
  while (cells_.size() % 5 != 0) cells_.push_back(nullptr);
  int n = static_cast<int>(rows.size());
  float w = rtScrollContentsParent->rect().width;
  engine::Vec2 size = rtScrollContentsParent->sizeDelta();
  rtScrollContentsParent->SetSizeDelta({size.x, ContentHeight(n) * kTileScale});
  // Five columns of a fifth of the width each have their centres at a tenth, three tenths and so
  // on: with a width of 750 the first is at 75 and the next at 225. The vertical step is the row
  // height at tile scale, like the content height above.
  scrollView->firstPos = {w * 0.1f, -125 * kTileScale - 10};
  scrollView->interval = {w * 0.2f, kRowHeight * kTileScale};
  scrollView->intervalMultiplyF = 1.0f / std::fabs(kRowHeight * kTileScale);
  // The view shows under two rows; one row more above and below is enough.
  scrollView->shownRows = 3;
  // Only the shown rows have tiles; they take other cells as the grid scrolls.
  size_t pool = std::min(cells_.size(), static_cast<size_t>(scrollView->shownRows) * 5);
  // The pool is 15 tiles, or fewer when there are fewer cells: 40 cells use 15 tiles and 10 cells
  // use 10. Both numbers are multiples of 5, so the pool always consists of whole rows. Tiles
  // start one row above the grid until they are bound.
  for (size_t i = 0; i < pool; ++i) SpawnCard()->SetPosNum(-5);
  // The view gets its own copy of the tile list, so it must be assigned again whenever the pool
  // changes.
  scrollView->cards.assign(inventoryCardsInInventory.begin(), inventoryCardsInInventory.end());
  scrollView->onRowsShown = [this](int row) { ShowCells(row); };
  // A reused tile may already carry the right cell number but an old card, and ShowCells would
  // then leave it alone. The flag forces a full binding for this one refresh, which keeps the row
  // the player had scrolled to.
  rebindAll_ = true;
  scrollView->SetRefresh(scrollView->nowRow);
  rebindAll_ = false;
  RefreshCurrency();
}

// Treats the tiles as a ring, so a cell maps to the same tile for as long as it is shown. With 15
// tiles, row 0 shows cells 0 to 14; row 1 needs 5 to 19, where cells 15 to 19 take over tiles 0 to
// 4 and the other ten keep theirs. The row is expected to be 0 or more, since the cell number is
// used as an index.
void Popup_TroopFormationNew::ShowCells(int row) {
  size_t pool = inventoryCardsInInventory.size();
  if (pool == 0) return;
  int first = row * 5;
  for (size_t i = 0; i < pool; ++i) {
    int cell = first + static_cast<int>(i);
    UI_MiddleCard* tile = inventoryCardsInInventory[static_cast<size_t>(cell) % pool];
    if (cell >= static_cast<int>(cells_.size())) {
      // Past the last row: parked above the grid, where the view hides it.
      tile->SetPosNum(-5);
      continue;
    }
    // Tiles that already show their cell are skipped, so scrolling by one row binds five tiles and
    // not the whole pool.
    if (rebindAll_ || tile->orderNum != cell) BindTile(tile, cell);
  }
}

// The card is set first because SearchCardState reads the tile's card_idx. The highlight comes
// from the values SetState stored, so a tile that scrolls into view later looks like those already
// there. Cells that only fill the last row pass null here.
void Popup_TroopFormationNew::BindTile(UI_MiddleCard* tile, int cell) {
  tile->SetCardInTroopFormation(cells_[static_cast<size_t>(cell)]);
  tile->SetPosNum(cell);
  tile->SetLight(lightIdx_, lightOn_);
  tile->SetState(SearchCardState(tile->card_idx));
}

void Popup_TroopFormationNew::RefreshCurrency() {
  UserInfo* record = CardScreenText::Record();
  if (!record) return;
  const E_Currency stones[3] = {E_Currency::RedEnchantStone, E_Currency::BlueEnchantStone,
                                E_Currency::GreenEnchantStone};
  for (int s = 0; s < 3; ++s) textStoneCount[s]->SetText(record->user.GetString(stones[s]));
}

// Looks in the selected troop alone, so a card that serves in another troop still counts as none.
// The value compared is a card id, and 0 stands for no card.
E_CardAppointmentState Popup_TroopFormationNew::SearchCardState(int inventory_idx) {
  if (inventory_idx == 0 || tempTroops.empty()) return E_CardAppointmentState::none;
  const std::vector<int>& troop = GetOverridedSlot(nowTroopNum);
  return std::find(troop.begin(), troop.end(), inventory_idx) != troop.end()
             ? E_CardAppointmentState::inBattle
             : E_CardAppointmentState::none;
}

// Switches between the leader view (on false) and the card view. The description must already hold
// the new card, since its nowItem gives the id to highlight, and the slots must be up to date,
// since their cards are compared with it.
void Popup_TroopFormationNew::SetState(bool on, bool isNoCard) {
  description->isNoCard = isNoCard;
  SetLeftPopup(on);
  int idx = on && description->nowItem ? description->nowItem->idx : 0;
  for (CardSlot* slot : slots) {
    // A card the player cannot use has nowhere to go, so no slot is offered. Otherwise each slot
    // that does not already hold the chosen card gets the focus as a possible place.
    if (isNoCard) {
      slot->SetFocus(false);
      slot->SetLight(0, false);
    } else {
      slot->SetFocus(on && slot->middleCard->card_idx != idx);
      slot->SetLight(idx, on);
    }
  }
  // Kept for BindTile, because only the pooled tiles can be updated in the loop below.
  lightIdx_ = idx;
  lightOn_ = on;
  for (UI_MiddleCard* tile : inventoryCardsInInventory) {
    tile->SetLight(idx, on);
    tile->SetState(SearchCardState(tile->card_idx));
  }
}

void Popup_TroopFormationNew::SetLeftPopup(bool on) {
  isDescriptionOn = on;
  textLeftTitle->SetText(CardScreenText::Get(on ? kCardTitle : kLeaderTitle));
  leftDescriptionPopup->SetActive(on);
  leftLeaderPopup->SetActive(!on);
  // The leader panel is filled only when it is about to show, so a leader change made elsewhere
  // appears on the next return to it.
  if (!on) RefreshLeaderInfo();
  leftCloseBtn->SetActive(on);
}

void Popup_TroopFormationNew::RefreshLeaderInfo() {
  if (tempTroops.empty()) return;
  // The stored leader is limited to 0 to 2 because it selects the card to mark and the skill rows
  // below.
  int chosen = std::clamp(nowTroopInfo().leader, 0, 2);
  for (int i = 0; i < 3; ++i) {
    LeaderInfo leader(static_cast<E_Leader>(i));
    leaderBigCards[i]->SetCard(leader, i == chosen);
    auto row = TableDataManager::Exists()
                   ? TableDataManager::Instance()->GetNowLeaderData(static_cast<E_Leader>(i))
                   : nullptr;
    textLeaderNames[i]->SetText(row ? CardScreenText::Get(row->name) : "");
  }
  LeaderInfo leader(static_cast<E_Leader>(chosen));
  auto data = leader.data();
  // Without leader data the grade is 0, which leaves all five skill rows closed.
  int grade = data ? data->grade : 0;
  for (int k = 0; k < 5; ++k) {
    // Skill ids run in hundreds by leader: leader 0 has 101 to 105 and leader 2 has 301 to 305.
    // With grade 3, k 0 to 2 are passed as open and k 3 and 4 as closed.
    auto skill = Tabrel::QX::RowLookup::Find(DatabaseSkill::LeaderSkillData::LeaderSkillDataMap,
                                 chosen * 100 + 101 + k);
    leaderSkillInfos[k]->Set(k + 1, skill, k, k < grade);
  }
}

// A cardIdx of 0 empties the slot. PlaceCard changes the record directly and RefreshSlot sees it
// through tempTroops. isChanged does not guard the saving; it only tells OnClickClose that the
// battle has to be updated.
void Popup_TroopFormationNew::ChangeAppointmentInfo(int slotNum, int cardIdx) {
  isChanged = true;
  if (UserInfo* record = CardScreenText::Record())
    record->inventory.PlaceCard(nowTroopNum, slotNum, cardIdx);
  RefreshSlot();
}

// A second press on the card already described closes the description. A card that is owned and on
// can be placed in a slot; any other card is shown for information only.
void Popup_TroopFormationNew::OnClickInventoryCard(UI_MiddleCard* tile) {
  if (!tile || tile->card_idx == 0) return;
  CardScreenText::Tap();
  if (isDescriptionOn && description->nowItem && description->nowItem->idx == tile->card_idx) {
    SetState(false, false);
    return;
  }
  CardInfo* card = UserInfoManager::inventory().GetCard(tile->card_idx);
  if (card && card->isOn()) {
    description->SetCardDescriptionByInventoryItem(card, false);
    SetState(true, false);
    SetTutorial();
  } else {
    description->SetNoCard(tile->card_idx);
    SetState(true, true);
  }
}

// The press depends on the left panel. With an unusable card shown it only closes the description;
// with a usable one it places that card in the slot; with the leaders shown it opens the
// description of the card in the slot, and an empty slot does nothing.
void Popup_TroopFormationNew::OnClickSlot(int slotNum) {
  if (isDescriptionOn && (description->isNoCard || !description->nowItem)) {
    SetState(false, false);
    return;
  }
  if (isDescriptionOn) {
    // The card is placed before SetState, so the tile marks that SetState works out already count
    // it as in the troop.
    ChangeAppointmentInfo(slotNum, description->nowItem->idx);
    RefreshSlot();
    SetState(false, false);
    // Makes the next SetTutorial point at the close button instead of asking for another card.
    if (InTroopTutorial()) isTutorialDone = true;
    Quest(E_Quest::equipCard, 1);
    return;
  }
  int cardIdx = GetOverridedSlot(nowTroopNum)[static_cast<size_t>(slotNum)];
  if (cardIdx == 0) return;
  CardInfo* card = UserInfoManager::inventory().GetCard(cardIdx);
  if (!card || !card->isOn()) return;
  description->SetCardDescriptionByInventoryItem(card, false);
  SetState(true, false);
}

// Takes the card out of the slot and returns to the leaders. The tutorial is updated last because
// its next arrow depends on the emptied slot and the closed description.
void Popup_TroopFormationNew::OnClickSelectedSlot(int order) {
  ChangeAppointmentInfo(order, 0);
  SetState(false, false);
  SetTutorial();
}

// Points the arrow at the next step: a usable card in the grid, then an empty open slot while a
// card is described, then the close button once a card was placed. It does nothing outside the
// tutorial's troop step.
void Popup_TroopFormationNew::SetTutorial() {
  if (!InTroopTutorial()) return;
  QuestManager* quests = QuestManager::Instance();
  if (!quests) return;
  // Scrolling is freed first on each call and locked again only when the arrow points at a tile,
  // so no later step is left with a fixed grid.
  if (scrollView) scrollView->SetVertical(true);
  if (isTutorialDone) {
    if (trCloseBtn) quests->SetTutorialArrow(trCloseBtn->position(), true);
    return;
  }
  if (isDescriptionOn) {
    if (description->isNoCard || !description->nowItem) return;
    const std::vector<int>& troop = GetOverridedSlot(nowTroopNum);
    for (CardSlot* slot : slots)
      if (slot && slot->isAvailable && slot->order < static_cast<int>(troop.size()) &&
          troop[static_cast<size_t>(slot->order)] == 0) {
        quests->SetTutorialArrow(slot->gameObject()->transform().position(), false);
        return;
      }
    return;
  }
  for (UI_MiddleCard* tile : inventoryCardsInInventory) {
    CardInfo* card = tile ? UserInfoManager::inventory().GetCard(tile->card_idx) : nullptr;
    // Tiles parked or scrolled out of view are inactive, so the arrow goes only to a tile that is
    // on screen. If none qualifies, no arrow is set and the grid can still be scrolled.
    if (!card || !card->isOn() || !tile->gameObject()->activeInHierarchy()) continue;
    quests->SetTutorialArrow(tile->gameObject()->transform().position(), false);
    // The tile stays under the arrow.
    if (scrollView) scrollView->SetVertical(false);
    return;
  }
}

// Pressing the present leader is ignored, so it neither reports to the quest nor marks a change.
// The new leader goes straight into the record, where RefreshLeaderInfo reads it back.
void Popup_TroopFormationNew::OnClickLeader(int num) {
  if (tempTroops.empty() || nowTroopInfo().leader == num) return;
  Quest(E_Quest::changeLeader, 1);
  SoundManager::Sfx(E_Sound::Effect_ChangeSlot);
  isChanged = true;
  if (UserInfo* record = CardScreenText::Record())
    record->inventory.SetTroopLeader(nowTroopNum, num);
  RefreshLeaderInfo();
}

// Choosing another troop counts as a change because closing makes it the active one, even if no
// card moved. The number must be set before the refreshes, and SetState comes last so that slots
// and tiles are marked for the new troop.
void Popup_TroopFormationNew::OnClickTroopTapBtn(int troop) {
  SoundManager::Sfx(E_Sound::Effect_ChangeSlot);
  if (troop != nowTroopNum) isChanged = true;
  nowTroopNum = std::clamp(troop, 0, 3);
  RefreshTabs();
  InitSlot();
  SetState(false, false);
}

void Popup_TroopFormationNew::OnClickLeftCloseBtn() {
  CardScreenText::Tap();
  leftCloseBtn->SetActive(false);
  SetState(false, false);
}

void Popup_TroopFormationNew::OnClickQuestionBtn() {
  SetState(false, false);
  if (UI_TempInfo* help = UI_TempInfo::Instance()) help->ShowHero();
}

// The panel lies over the popup, so its own close action is pushed to let the back key close it
// before the popup. The close method removes the entry again, whichever way it was reached.
void Popup_TroopFormationNew::OnClickTypeInformation() {
  goPopupTypeInformation->SetActive(true);
  Quest(E_Quest::openWeaknessPopup, 1);
  InputManager::Push(TypeInformationCloseAction());
}

void Popup_TroopFormationNew::OnClickTypeInformationCloseBtn() {
  InputManager::Remove(TypeInformationCloseAction());
  goPopupTypeInformation->SetActive(false);
}

// This popup closes fully before the store opens, so its changes and its top bar layout are
// settled first.
void Popup_TroopFormationNew::OnClickAddDiaBtn() {
  OnClickClose();
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::store);
}

// Marks the open slots that could take the described card, leaving out the one that already holds
// it. Passing false hides every arrow.
void Popup_TroopFormationNew::SetTempArrow(bool isOn) {
  int idx = isDescriptionOn && description->nowItem ? description->nowItem->idx : 0;
  for (CardSlot* slot : slots)
    slot->focusArrow->SetActive(isOn && slot->isAvailable && slot->middleCard->card_idx != idx);
}

void Popup_TroopFormationNew::OnClickClose() {
  // A second call after closing would run the quest report and the stat update again, so it ends
  // here.
  if (!isShown()) return;
  UserInfo* record = CardScreenText::Record();
  if (Navigation_TopCanvas* top = Navigations::top()) {
    top->newCards.clear();
    top->RefreshAlarm(E_Alarm::troopFormation);
  }
  // Without a change the running battle is left alone. The cool times are read before SetNowTroop,
  // while the skill panel still belongs to the old line-up, and are then handed to the battle
  // together with the new one. Outside a battle only the troop number is stored.
  if (isChanged && record) {
    std::vector<std::pair<int, float>> coolTimes;
    StageBattleField* field = StageBattleField::Instance();
    if (field) coolTimes = field->battle().skillPanel.GetCoolTimeList(static_cast<float>(field->battle().now()));
    record->user.SetNowTroop(nowTroopNum);
    if (field) field->battle().OnCloseTroopFormation(coolTimes);
  }
  if (onClose) {
    // The callback is moved out and the member cleared before it runs, so it fires once and may
    // set a new onClose or close the popup itself without running again.
    std::function<void()> run = std::move(onClose);
    onClose = nullptr;
    run();
  }
  Quest(E_Quest::changeLeader, 0);
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetDisplayType(E_UiDisplayType::stage);
  // The modal closes last, so the callback, the stat update and the top bar change above all
  // happen while the popup still counts as shown.
  CloseModal();
}
