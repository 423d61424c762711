/*
 * Shows one collection of heroes or of equipment with its stars, members and bonus, and lets the
 * player raise its level. Each Set overload hides the old members, makes its own kind of tile on
 * first use, reads the level from the user's record and ends in Finish, which fills the parts
 * common to both kinds. isEquipColection tells which of data and equipdata is in use, and the
 * click handlers go by it. A level of -1 means the record has no entry for the collection. After a
 * successful raise the row runs Set again on its own data and then tells the popup.
 */
#include "screens/growth/UI_RelationshipSet.h"

#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/E_InventoryItem.h"
#include "data/RowLookup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardGrowth.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "frame/UI_MiddleCard.h"
#include "ui/UiSprites.h"

namespace {

// One clock both sets and tests starAniEndTime; the two uses must not drift apart.
double Now() {
  return engine::Time::unscaledTime();
}

}  // namespace

void UI_RelationshipSet::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(660, 168);
  ui.Image("Back", "row").Fill().Raycast(false);
  ui.Label("Title", "", 22).At(UiAlign::TopLeft, 14, -6).Size(300, 34).Bold()
      .Align(engine::TextAnchor::MiddleLeft).BestFit(12, 22).Bind("textTitle", textTitle);
  ui.Row("Stars").At(UiAlign::TopLeft, 300, -10).Size(150, 26).Spacing(2)
      .Bind("goStarParent", goStarParent).Children([&] {
        for (int i = 0; i < kStarCount; ++i)
          goGradeStarsOn[i] = ui.Image("Star" + std::to_string(i), "icon_star_empty")
                                  .Size(26, 26).Raycast(false).object()
                                  ->GetComponent<engine::Image>();
      });
  // Shares its place with the stars; SetStars shows one or the other.
  ui.Label("State", "", 18).At(UiAlign::TopLeft, 320, -8).Size(160, 30)
      .TextColor(Palette::Muted()).Bind("textState", textState);
  // Member tiles or cells are made when a row first shows that kind.
  ui.Object("Members").At(UiAlign::TopLeft, 10, -42).Size(470, 122).Bind("members", members_);
  ui.Label("BuffType", "", 18).At(UiAlign::TopRight, -64, -12).Size(150, 28)
      .Align(engine::TextAnchor::MiddleRight).BestFit(10, 18).Bind("textBuffType", textBuffType);
  ui.Label("Buff", "", 22).At(UiAlign::TopRight, -64, -42).Size(170, 30).Bold()
      .TextColor(Palette::Good()).Align(engine::TextAnchor::MiddleRight).Plain()
      .Bind("textBuff", textBuff);
  ui.Button("DetailBtn", "", ButtonStyle::Blue).Icon("icon_info", 26)
      .At(UiAlign::TopRight, -10, -10).Size(48, 48).OnClick([this] { OnClickDetailBtn(); });
  // Both buttons sit on the same spot, and Finish shows exactly one of them. This one can't be
  // pressed and only says why no raise is possible.
  ui.Button("OffBtn", "", ButtonStyle::Grey).At(UiAlign::BottomRight, -12, 10).Size(164, 56)
      .Interactable(false).Bind("textOffBtn", textOffBtn).Bind("btnOff", btns[0]);
  ui.Button("OnBtn", CardScreenText::Get(90202), ButtonStyle::Green)
      .At(UiAlign::BottomRight, -12, 10).Size(164, 56).Active(false)
      .OnClick([this] { OnClickLevelUpBtn(); }).Bind("btnOn", btns[1]);
}

namespace {

// Places members from the top left in steps of 92, so member 2 starts at 184. A tile has to be
// drawn narrower than 92 to stay clear of the next.
void PlaceMember(engine::Transform& t, int i, float width, float height) {
  t.SetAnchors({0, 1}, {0, 1});
  t.SetPivot({0, 1});
  t.SetAnchoredPosition({92.0f * i, 0});
  t.SetSizeDelta({width, height});
}

}  // namespace

// Cards are made all together, so the first one tells whether the set exists.
void UI_RelationshipSet::MakeCards() {
  if (cards[0]) return;
  for (int i = 0; i < kMemberCount; ++i) {
    cards[i] = ScreenBuilder::Make<UI_MiddleCard>(members_, "Card" + std::to_string(i));
    PlaceMember(cards[i]->transform(), i, 180, 250);
    // Scaled by 0.48, the 180 by 250 card takes about 86 by 120, which fits the step of 92 and the
    // members area's height of 122.
    cards[i]->transform().SetLocalScale({0.48f, 0.48f, 1});
    cards[i]->gameObject()->SetActive(false);
  }
}

void UI_RelationshipSet::MakeItems() {
  if (items[0]) return;
  for (int i = 0; i < kMemberCount; ++i) {
    items[i] = ScreenBuilder::Make<UI_ItemCell>(members_, "Item" + std::to_string(i));
    PlaceMember(items[i]->transform(), i, 88, 88);
    engine::GameObject* need = engine::GameObject::Create("Need", items[i]->gameObject());
    need->transform().MakeRect();
    need->transform().SetAnchors({0, 0}, {1, 1});
    // With the anchors at the parent's corners, the size is an addition: the glow is 8 larger than
    // its 88 cell in each direction and shows as a rim.
    need->transform().SetSizeDelta({8, 8});
    auto* glow = need->AddComponent<engine::Image>(UiSprites::Get("glow_gold"));
    glow->SetRaycastTarget(false);
    need->SetActive(false);
    needEnforcement[i] = need;
    items[i]->gameObject()->SetActive(false);
  }
}

// Hides both kinds because the same row can change from heroes to equipment; either kind may not
// have been made yet, hence the checks.
void UI_RelationshipSet::HideMembers() {
  for (int i = 0; i < kMemberCount; ++i) {
    if (cards[i]) cards[i]->gameObject()->SetActive(false);
    if (items[i]) items[i]->gameObject()->SetActive(false);
  }
}

// Shows the stars from level 0 up and the not-started text below that. That text is set before the
// animation check, so a running animation never delays it.
void UI_RelationshipSet::SetStars() {
  goStarParent->SetActive(level >= 0);
  textState->gameObject()->SetActive(level < 0);
  if (level < 0) {
    textState->SetText(CardScreenText::Get(kNotStartedText));
    return;
  }
  // Stars stay as they are while the level-up animation plays.
  if (Now() < starAniEndTime) return;
  // Level 3 fills stars 0, 1 and 2 and empties the rest.
  for (int i = 0; i < kStarCount; ++i)
    goGradeStarsOn[i]->SetSprite(UiSprites::Get(i < level ? "icon_star" : "icon_star_empty"));
}

void UI_RelationshipSet::Set(std::shared_ptr<DatabaseCard::CollectionData> row) {
  HideMembers();
  MakeCards();
  data = std::move(row);
  equipdata = nullptr;
  isEquipColection = false;
  UserInfo* record = CardScreenText::Record();
  // With no row or no record the members stay hidden, and the title, stars and buttons keep what
  // they last showed.
  if (!data || !record) return;
  const RelationshipInfo* info = record->inventory.GetRelationship(data->idx);
  // A missing entry is kept apart from level 0: it shows the not-started text in place of empty
  // stars, and gives no bonus.
  level = info ? info->level : -1;
  myMinimumEnforcement = CardGrowth::MinimumEnforcement(*record, *data);
  for (int i = 0; i < kMemberCount && i < static_cast<int>(data->card_idx.size()); ++i) {
    cards[i]->gameObject()->SetActive(true);
    CardInfo* card = record->inventory.GetCard(data->card_idx[i]);
    // An owned hero is drawn from the player's card with the collection's level; any other is
    // drawn from the card table, without the player's details.
    if (card && card->isOn()) {
      cards[i]->SetCardWithRelationship(card, level);
    } else {
      auto cardRow = Tabrel::QX::RowLookup::Find(DatabaseCard::CardData::CardDataMap,
                                                 data->card_idx[i]);
      cards[i]->SetCardWithoutInfo(cardRow.get(), true);
    }
  }
  Finish(data->buff_idx, data->buff_start_value, data->buff_increase_value, data->name_string_idx,
         CardGrowth::CanAdvance(level, myMinimumEnforcement));
}

void UI_RelationshipSet::Set(std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> row) {
  HideMembers();
  MakeItems();
  equipdata = std::move(row);
  data = nullptr;
  isEquipColection = true;
  UserInfo* record = CardScreenText::Record();
  if (!equipdata || !record) return;
  const EquipCollectionInfo* info = record->inventory.GetEquipCollection(equipdata->idx);
  level = info ? info->level : -1;
  myMinimumEnforcement = CardGrowth::MinimumEnforcement(*record, *equipdata);
  // Worked out before the loop because the marks on the items depend on it as well as the buttons.
  bool possible = CardGrowth::CanAdvance(level, myMinimumEnforcement);
  for (int i = 0; i < kMemberCount && i < static_cast<int>(equipdata->equip_idx.size()); ++i) {
    int id = equipdata->equip_idx[i];
    items[i]->gameObject()->SetActive(true);
    // The last two digits of the id are the rank, and four ranks make a grade: ranks 1 to 4 give
    // grade 1, and an id ending in 13 gives (13 - 1) / 4 + 1 = 4.
    int rank = id % 100;
    items[i]->SetItem(static_cast<E_InventoryItem>(id), BigInteger(0),
                      static_cast<E_Grade>((rank - 1) / 4 + 1));
    items[i]->SetCountHidden(true);
    const EquipmentInfo* item =
        record->inventory.GetInventoryItem(UserInfoInventory::GetItemType(id), id);
    bool owned = item && item->isOn();
    items[i]->imgInner->SetMaterial(owned ? engine::Material::Default() : engine::Material::Grey());
    // Marks the items that hold a started collection back: owned, at the minimum enforcement and
    // still below 5. With a minimum of 2, items at 2, 3 and 2 have the first and third marked.
    // Testing owned before the enforcement also keeps a null item from being read.
    needEnforcement[i]->SetActive(!possible && owned && level >= 0 &&
                                  item->enforcement == myMinimumEnforcement &&
                                  item->enforcement < 5);
  }
  Finish(equipdata->buff_idx, equipdata->buff_start_value, equipdata->buff_increase_value,
         equipdata->name_string_idx, possible);
}

// Takes plain values instead of a row, so both Set overloads can use it. They must have set level
// beforehand.
void UI_RelationshipSet::Finish(int buffIdx, float start, float increase, int nameIdx,
                                bool possible) {
  SetStars();
  // If the status row is missing, the bonus name is empty and the value is formatted with display
  // type 0.
  auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, buffIdx);
  textTitle->SetText(CardScreenText::Get(nameIdx));
  textBuffType->SetText(status ? CardScreenText::Get(status->name_idx) : "");
  // A collection not started shows 0, so CollectionValue is never given the level -1.
  float value = level >= 0 ? CardGrowth::CollectionValue(start, increase, level) : 0;
  textBuff->SetText(SystemManager::GetDisplayNumber(
      value, static_cast<E_DisplayType>(status ? status->display_type : 0)));
  btns[1]->SetActive(possible);
  btns[0]->SetActive(!possible);
  // From level 5 the button reads as finished, up to level 4 as not ready. The text is set even
  // while the button is hidden.
  textOffBtn->SetText(CardScreenText::Get(level > 4 ? kMaxText : kNotReadyText));
}

void UI_RelationshipSet::OnClickLevelUpBtn() {
  UserInfo* record = CardScreenText::Record();
  if (!record) return;
  // Only a raise from level 0 or above opens a star; starting a collection goes from no entry to a
  // level and has none to animate.
  bool raised = level >= 0;
  // A missing row counts as not ready, which ends the click below without any change.
  CardGrowth::Result r = isEquipColection
                             ? (equipdata ? CardGrowth::AdvanceEquipCollection(*record, *equipdata)
                                          : CardGrowth::Result::notReady)
                             : (data ? CardGrowth::AdvanceRelationship(*record, *data)
                                     : CardGrowth::Result::notReady);
  if (r != CardGrowth::Result::ok) return;
  // The member level still holds the old value here, which is the index of the new star: going
  // from 2 to 3 lights star 2, the third. The minimum keeps the index inside the array.
  if (raised) {
    // The new star opens; the others hold still until it has.
    goGradeStarsOn[std::min(level, kStarCount - 1)]->SetSprite(UiSprites::Get("icon_star"));
    // Has to be set before Set runs below, so that SetStars leaves the stars alone.
    starAniEndTime = Now() + 1;
  }
  // Set takes its pointer by value, so passing the member hands over a copy that keeps the row
  // alive while the member is reassigned.
  if (isEquipColection)
    Set(equipdata);
  else
    Set(data);
  // Comes last, when the record and this row already show the new level.
  if (popup) popup->AfterLevelUp();
}

// Needs a popup and a row of the kind now shown; otherwise the click does nothing.
void UI_RelationshipSet::OnClickDetailBtn() {
  if (!popup) return;
  if (isEquipColection && equipdata)
    popup->OnClickDetailBtn(*equipdata, level);
  else if (!isEquipColection && data)
    popup->OnClickDetailBtn(*data, level);
}
