/*
 * Shows one ranking entry as a read-only modal popup. Build creates the hidden widgets and fills
 * the member pointers, so it has to run before Show writes through them. Show opens the popup,
 * sets the texts and hands the entry's packed numbers to SetLeader, SetEquip and SetCard. Those
 * three look the numbers up in the game tables or check their range, and switch a cell off when
 * nothing fits, so a cell reused from the previous player never keeps old content.
 */
#include "screens/meta/Popup_RankingUserDetail.h"

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/CardBaseData.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/UI_RankingBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_ItemCell.h"
#include "ui/UI_RewardItem.h"

namespace {

// Only the weapon and horse ranges may be shown as equipment.
bool IsEquipment(int itemIdx, int index) {
  // Slot 0 takes 201 to 300 and the other slot 301 to 400, both ends included: item 250 passes in
  // slot 0 and is refused in slot 1.
  return index == 0 ? itemIdx >= 201 && itemIdx <= 300 : itemIdx >= 301 && itemIdx <= 400;
}

}  // namespace

void Popup_RankingUserDetail::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1160, 640).Title(MetaUi::Text(125034)).Children([&] {
    ui.Widget<UI_CardFace>("LeaderCard").At(UiAlign::TopLeft, 40, -80).Size(210, 290)
        .Bind("leaderCard", leaderCard);
    ui.Label("Grade", "", Palette::kBodySize).At(UiAlign::TopLeft, 270, -84).Size(300, 36).Plain()
        .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textGrade", textGrade);
    ui.Label("Level", "", Palette::kBodySize).At(UiAlign::TopLeft, 270, -124).Size(300, 36)
        .Plain().NoWrap().TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleLeft)
        .Bind("textLevel", textLevel);
    ui.Label("Name", "", Palette::kTitleSize).At(UiAlign::TopLeft, 270, -166).Size(300, 48)
        .Plain().NoWrap().Bold().Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
    const char* equipNames[2] = {"Weapon", "Horse"};
    for (int i = 0; i < 2; ++i) {
      ui.Widget<UI_ItemCell>(equipNames[i]).At(UiAlign::BottomLeft, 40 + 150.0f * i, 70)
          .Size(120, 120).Bind(i == 0 ? "equips" : "equips1", equips[i]);
      ui.Label(std::string(equipNames[i]) + "Rank", "", Palette::kSmallSize)
          .At(UiAlign::BottomLeft, 40 + 150.0f * i, 36).Size(120, 30).Plain().NoWrap()
          .Bind(i == 0 ? "equipRanks" : "equipRanks1", equipRanks[i]);
    }
    ui.Object("Cards").At(UiAlign::TopRight, -40, -80).Size(600, 500).Children([&] {
      // Four cards to a row: slot 5 lands in column 1 of the second row, at x 150 and y -230.
      for (int i = 0; i < kSlots; ++i) {
        UI_CardFace* face = nullptr;
        ui.Widget<UI_CardFace>("Card" + std::to_string(i))
            .At(UiAlign::TopLeft, (i % 4) * 150.0f, -(i / 4) * 230.0f).Size(140, 210)
            .Bind(i == 0 ? "cards" : "cards" + std::to_string(i), face);
        // Appended in slot order, because SetCard uses the position in this list as the slot
        // number.
        cards.push_back(face);
      }
    });
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
        .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
  });
}

bool Popup_RankingUserDetail::isShown() const {
  return gameObject()->activeInHierarchy();
}

// Counts the cells' own active flags as SetCard last left them.
int Popup_RankingUserDetail::shownCards() const {
  int shown = 0;
  for (UI_CardFace* face : cards) shown += face->gameObject()->activeSelf() ? 1 : 0;
  return shown;
}

// An entry that is null or carries no data closes the popup instead of leaving the previous troop
// on screen.
void Popup_RankingUserDetail::Show(const RankingInfo* entry) {
  if (!entry || !entry->data) {
    OnClickCloseBtn();
    return;
  }
  OpenModal({.tap = true});
  const UserDataForRanking& data = *entry->data;
  UI_RankingBox::SetTier(textGrade, data.tier);
  textLevel->SetText(FrameText::Get(kLevelText, {std::to_string(data.level)}));
  textName->SetText(entry->displayName);
  textName->SetPlayerWritten(true);
  SetLeader(data);
  SetEquip(0, data.weapon);
  SetEquip(1, data.horse);
  // The loop runs over the cells, not over the reply's cards. With five cards in the data, cells 5
  // to 7 get 0, which SetCard hides; cards beyond the last cell are ignored.
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    SetCard(i, i < static_cast<int>(data.cards.size()) ? data.cards[i] : 0);
}

// Takes two lookups: the tier row names three leaders, and leaderIdx picks one of them. Values
// other than 1 and 2 fall back to the first. If the tier or the leader is unknown, the card is
// hidden and a warning is logged.
void Popup_RankingUserDetail::SetLeader(const UserDataForRanking& data) {
  auto tier = DatabaseUser::UserTierData::UserTierDataMap.find(data.tier);
  std::shared_ptr<DatabaseUser::LeaderData> leader;
  int stars = 0;
  if (tier != DatabaseUser::UserTierData::UserTierDataMap.end()) {
    const DatabaseUser::UserTierData& row = *tier->second;
    int leaderIdx = data.leaderIdx == 2 ? row.leader3_idx
                    : data.leaderIdx == 1 ? row.leader2_idx
                                          : row.leader1_idx;
    auto found = DatabaseUser::LeaderData::LeaderDataMap.find(leaderIdx);
    if (found != DatabaseUser::LeaderData::LeaderDataMap.end()) leader = found->second;
    stars = row.starlevel;
  }
  leaderCard->gameObject()->SetActive(leader != nullptr);
  if (!leader) {
    engine::Log::Warning("ranking detail: no leader for tier " + std::to_string(data.tier));
    return;
  }
  // Without the table manager the leader card still shows, with an empty name.
  std::string name = TableDataManager::Exists()
                         ? TableDataManager::Instance()->GetLocalString(leader->name)
                         : std::string();
  leaderCard->SetCard(CardBaseData(*leader), name, data.level, stars);
}

// The value packs the item number times 100 plus a bonus. In slot 0, 20503 gives item 205 and
// bonus 3, shown as "Rank 5  +3". Zero, negative or out-of-range values hide both the cell and its
// text.
void Popup_RankingUserDetail::SetEquip(int index, int value) {
  int itemIdx = value / 100;
  bool shown = value > 0 && IsEquipment(itemIdx, index);
  equips[index]->gameObject()->SetActive(shown);
  equipRanks[index]->gameObject()->SetActive(shown);
  if (!shown) return;
  equips[index]->SetItem(static_cast<E_InventoryItem>(itemIdx), 1,
                         static_cast<E_Grade>(UI_RewardItem::GetEquipmentGrade(itemIdx)));
  equips[index]->SetCountHidden(true);
  equipRanks[index]->SetText("Rank " + std::to_string(itemIdx % 100) + "  +" +
                             std::to_string(value % 100));
}

// Packed like the equipment: 1203 means card 12, with 3 passed where SetLeader passes the stars.
// Zero, a negative value or a card the table lacks hides the cell, as does a missing table
// manager.
void Popup_RankingUserDetail::SetCard(int index, int value) {
  UI_CardFace* face = cards[index];
  std::shared_ptr<DatabaseCard::CardData> row;
  if (value > 0 && TableDataManager::Exists()) row = TableDataManager::Instance()->GetCard(value / 100);
  face->gameObject()->SetActive(row != nullptr);
  if (!row) return;
  std::string name = TableDataManager::Instance()->GetLocalString(row->name_string_idx);
  face->SetCard(CardBaseData(*row), name, 0, value % 100);
}

void Popup_RankingUserDetail::OnClickCloseBtn() {
  CloseModal();
}
