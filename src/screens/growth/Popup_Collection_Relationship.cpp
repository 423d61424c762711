/*
 * Lists the collections of either the card or the equipment table as scrolling rows, with the
 * active bonuses beside them. Show picks the table through isEquip and calls Refresh, which
 * returns rows and lines to their pools and takes them out again. A row gets its content only when
 * ShowRowsInView first finds it in sight, so row i, table entry i and filled_[i] must stay in
 * step.
 */
#include "screens/growth/Popup_Collection_Relationship.h"

#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/RowLookup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/CardGrowth.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Buff.h"
#include "screens/growth/UI_RelationBuffSet.h"
#include "screens/growth/UI_RelationshipSet.h"
#include "ui/ContentFit.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_Collection_Relationship::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1000, 530);  // the collection popup's page
  // Two lines of body text across the list, ending where the list begins.
  ui.Label("InfoDescription", "", 16).At(UiAlign::TopLeft, 4, 0).Size(672, 42)
      .TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft).BestFit(12, 16)
      .Bind("textInfoDescription", textInfoDescription);
  ScreenNode list = ui.ScrollView("Sets").At(UiAlign::TopLeft, 0, -42).Size(676, 486);
  auto* scroll = list.object()->GetComponent<engine::ScrollRect>();
  scrollForSet = scroll->content();
  view_ = &list.transform();
  // Rows stand at fixed places, so the ones out of sight can be parked.
  if (auto* column = scrollForSet->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
    column->SetEnabled(false);
  // The content height is set by hand in RefreshRelationshipSet from the number of rows, so
  // automatic fitting is switched off as well.
  if (auto* fit = scrollForSet->gameObject()->GetComponent<ContentFit>()) fit->SetEnabled(false);
  scroll->onValueChanged.AddListener([this](engine::Vec2) { ShowRowsInView(); });
  ui.NoteBinding("scrollForSet", list.object());
  // This inactive object is the parent of pooled rows and bonus lines while they are not in use.
  ui.Object("TempParentForSet").Active(false).Bind("rtTempParentForSet", rtTempParentForSet);
  ui.Panel("Right").At(UiAlign::TopRight, 0, 0).Size(320, 528).Title("")
      .Bind("textRightTitle", textRightTitle).Children([&] {
        ScreenNode buffs = ui.ScrollView("Buffs").Fill(10, 72, 10, 10).Spacing(4);
        scrollBuff = buffs.object()->GetComponent<engine::ScrollRect>()->content();
        ui.NoteBinding("scrollBuff", buffs.object());
        ui.Label("NoText", CardScreenText::Get(66005), 18).At(UiAlign::Center).Size(280, 80)
            .TextColor(Palette::Muted()).Bind("goNoText", goNoText);
      });
}

// Reuses a pooled row or makes one, and appends it to setInPopup, where its position becomes its
// table index. The row is not activated here, unlike a line from TakeBuff, because ShowRowsInView
// decides that.
UI_RelationshipSet* Popup_Collection_Relationship::TakeSet() {
  UI_RelationshipSet* set = nullptr;
  if (!setInAvailable.empty()) {
    set = setInAvailable.back();
    setInAvailable.pop_back();
    set->transform().SetParent(scrollForSet, false);
  } else {
    set = ScreenBuilder::Make<UI_RelationshipSet>(scrollForSet->gameObject(), "Set");
  }
  set->popup = this;
  setInPopup.push_back(set);
  return set;
}

UI_RelationBuffSet* Popup_Collection_Relationship::TakeBuff() {
  UI_RelationBuffSet* line = nullptr;
  if (!setBuffInAvailable.empty()) {
    line = setBuffInAvailable.back();
    setBuffInAvailable.pop_back();
    line->transform().SetParent(scrollBuff, false);
  } else {
    line = ScreenBuilder::Make<UI_RelationBuffSet>(scrollBuff->gameObject(), "Buff");
  }
  line->gameObject()->SetActive(true);
  setBuffInPopup.push_back(line);
  return line;
}

void Popup_Collection_Relationship::Show(bool equip) {
  // Has to be set before Refresh, which reads it to choose the table and the bonuses.
  isEquip = equip;
  isInited = true;
  gameObject()->SetActive(true);
  Refresh();
  textInfoDescription->SetText(CardScreenText::Get(isEquip ? kEquipInfoText : kCardInfoText));
  textRightTitle->SetText(CardScreenText::Get(isEquip ? kEquipRightTitle : kCardRightTitle));
}

void Popup_Collection_Relationship::Refresh() {
  RefreshRelationshipSet();
  RefreshBuffSet();
  if (collection) collection->RefreshAlarms();
}

void Popup_Collection_Relationship::RefreshRelationshipSet() {
  for (UI_RelationshipSet* set : setInPopup) {
    set->gameObject()->SetActive(false);
    set->transform().SetParent(rtTempParentForSet, false);
    setInAvailable.push_back(set);
  }
  setInPopup.clear();
  size_t rows = isEquip ? DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList.size()
                        : DatabaseCard::CollectionData::CollectionDataList.size();
  // Each table entry gets a row object and a place, even when out of sight. Row 2 stands at -348,
  // and a table of 10 rows makes the content 1740 high.
  for (size_t i = 0; i < rows; ++i)
    TakeSet()->transform().SetAnchoredPosition({0, -kRowStep * static_cast<float>(i)});
  // Reused rows still carry their earlier content, perhaps from the other table, so all of them
  // count as unfilled again.
  filled_.assign(rows, false);
  scrollForSet->SetSizeDelta({scrollForSet->sizeDelta().x, kRowStep * static_cast<float>(rows)});
  scrollForSet->SetAnchoredPosition({0, 0});
  // Called directly so that the first rows appear without waiting for the player to scroll.
  ShowRowsInView();
}

void Popup_Collection_Relationship::FillRow(size_t i) {
  if (isEquip) {
    const auto& list = DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList;
    if (list[i]) setInPopup[i]->Set(list[i]);
  } else {
    const auto& list = DatabaseCard::CollectionData::CollectionDataList;
    if (list[i]) setInPopup[i]->Set(list[i]);
  }
  filled_[i] = true;
}

void Popup_Collection_Relationship::ShowRowsInView() {
  float top = scrollForSet->anchoredPosition().y;
  float bottom = top + (view_ ? view_->size().y : 0);
  for (size_t i = 0; i < setInPopup.size() && i < filled_.size(); ++i) {
    float rowTop = kRowStep * static_cast<float>(i);
    // A row counts as in view when any part of it overlaps the window. With top at 200 and a view
    // 486 high, bottom is 686: row 0 ends at 174 and is hidden, rows 1 to 3 show, and row 4 starts
    // at 696 and is hidden.
    bool inView = rowTop < bottom && rowTop + kRowStep > top;
    setInPopup[i]->gameObject()->SetActive(inView);
    if (inView && !filled_[i]) FillRow(i);
  }
}

// Rebuilds the bonus lines from the player's record. With no record the bonus list is empty, and
// the label for an empty list is shown instead. A bonus whose status row is not found keeps its
// value but has an empty name.
void Popup_Collection_Relationship::RefreshBuffSet() {
  for (UI_RelationBuffSet* line : setBuffInPopup) {
    line->gameObject()->SetActive(false);
    line->transform().SetParent(rtTempParentForSet, false);
    setBuffInAvailable.push_back(line);
  }
  setBuffInPopup.clear();
  UserInfo* record = CardScreenText::Record();
  std::vector<BuffInfo> buffs;
  if (record) buffs = CardGrowth::ActiveBuffs(*record, isEquip);
  for (const BuffInfo& buff : buffs) {
    auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, buff.idx);
    TakeBuff()->SetText(status ? CardScreenText::Get(status->name_idx) : "", buff.value);
  }
  goNoText->SetActive(buffs.empty());
}

void Popup_Collection_Relationship::OnClickDetailBtn(const DatabaseCard::CollectionData& data,
                                                     int level) {
  if (buffPopup) buffPopup->Show(data, level);
}

void Popup_Collection_Relationship::OnClickDetailBtn(
    const DatabaseEquipment::EquipmentCollectionData& data, int level) {
  if (buffPopup) buffPopup->Show(data, level);
}

// Leaves the rows alone, so the list keeps its scroll position, which a full Refresh would set
// back to the top. Only the bonus list and the badges are brought up to date.
void Popup_Collection_Relationship::AfterLevelUp() {
  RefreshBuffSet();
  if (collection) collection->RefreshAlarms();
}
