/*
 * Runs the collection window, whose three tabs share one page area. Show is the single way in, for
 * opening and for switching tabs: it swaps the visible page, moves the tab mark and refreshes the
 * badges. The relationship page is built with the window and serves two tabs, while the compound
 * page is reached through hooks and built on first visit. Closing resets the compound filter and
 * updates the status and the top bar's badge.
 */
#include "screens/growth/Popup_Collection.h"

#include "engine/GameObject.h"
#include "frame/E_Alarm.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_TempInfo.h"
#include "player/E_Quest.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/Popup_Collection_Buff.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

// One set of hooks for all instances, empty until someone fills it; callers therefore test a hook
// before calling it.
Popup_Collection::CompoundPage& Popup_Collection::compoundPage() {
  static CompoundPage page;
  return page;
}

void Popup_Collection::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  // No dim layer: the window covers the field.
  ui.Panel("Window").At(UiAlign::Center, 0, -44).Size(1240, 620)
      .Title(CardScreenText::Get(UI_TempInfo::kCollectionTitle))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).Icon("icon_close", 32)
            .At(UiAlign::TopRight, -8, -8).Size(52, 48).OnClick([this] { OnClickCloseBtn(); });
        ui.Button("QuestionBtn", "", ButtonStyle::Blue).Icon("icon_info", 30)
            .At(UiAlign::TopRight, -68, -8).Size(52, 48).OnClick([this] { OnClickQuestionBtn(); });
        const int tabTexts[3] = {99073, 66001, 20005};
        // Badges are not stored in tab order: tab 0 shows badge 2, tab 1 badge 0 and tab 2 badge
        // 1. RefreshAlarms writes by badge entry, so this table is what puts each badge on its
        // tab.
        const int alarmOf[3] = {2, 0, 1};  // badge entries: 0 relationships, 1 compound, 2 equipment
        for (int t = 0; t < 3; ++t)
          ui.Button("Tab" + std::to_string(t), CardScreenText::Get(tabTexts[t]), ButtonStyle::Grey)
              .At(UiAlign::TopLeft, 14, -80 - 84.0f * t).Size(200, 72)
              .OnClick([this, t] { OnClickTabBtn(t); })
              .Bind("tabBtns" + std::to_string(t), tabBtns[t])
              .Children([&] {
                ui.Image("Check", "glow_gold").Fill(-4).Raycast(false).Active(false)
                    .Bind("leftTabsCheck" + std::to_string(t), leftTabsCheck[t]);
                ui.Image("Alarm", "badge").At(UiAlign::TopRight, 6, 6).Size(26, 26).Raycast(false)
                    .Active(false)
                    .Bind("goAlarms" + std::to_string(alarmOf[t]), goAlarms[alarmOf[t]]);
              });
        ui.Object("Page").At(UiAlign::TopRight, -14, -76).Size(1000, 530).Children([&] {
          relationshipPopup = ui.Widget<Popup_Collection_Relationship>("RelationshipPage").Fill()
                                  .object()->GetComponent<Popup_Collection_Relationship>();
          ui.Object("CompoundPage").Fill().Active(false).Bind("compoundPopup", compoundPopup);
        });
      });
  buffPopup = ui.Widget<Popup_Collection_Buff>("Popup_Collection_Buff").object()
                  ->GetComponent<Popup_Collection_Buff>();
  // The buff popup is made after the window, so the relationship page can only be given its
  // pointers here.
  relationshipPopup->collection = this;
  relationshipPopup->buffPopup = buffPopup;
  ui.NoteBinding("relationshipPopup", relationshipPopup->gameObject());
}

void Popup_Collection::Show(E_Collection type) {
  OpenModal({.tap = true});
  nowType = type;
  // Sent at each Show, which includes every switch to another tab.
  NeighbourServices::quests().SetQuestData(E_Quest::openCollection, 1);
  switch (type) {
    case E_Collection::equip:
    case E_Collection::relationship:
      compoundPopup->SetActive(false);
      relationshipPopup->Show(type == E_Collection::equip);
      break;
    case E_Collection::compound: {
      relationshipPopup->gameObject()->SetActive(false);
      compoundPopup->SetActive(true);
      CompoundPage& page = compoundPage();
      // With no show hook the gap is reported and the page area stays empty. The break leaves only
      // the switch, so the tab mark and badges below are still updated.
      if (!page.show) {
        MissingNeighbour::Report("Popup_Collection_Compound");
        break;
      }
      // The page is built once for each collection popup; later visits only show it.
      if (!compoundBuilt_ && page.build) page.build(compoundPopup);
      compoundBuilt_ = true;
      page.show();
      break;
    }
    case E_Collection::NONE:
      break;
  }
  // The type's number doubles as the tab's index, here and in OnClickTabBtn, so the enum and the
  // tab order must stay in step.
  for (int i = 0; i < 3; ++i) leftTabsCheck[i]->SetActive(i == static_cast<int>(type));
  RefreshAlarms();
}

void Popup_Collection::OnClickTabBtn(int num) {
  // A click on the open tab is ignored, so the page is not shown again and the quest data is not
  // sent again.
  if (num == static_cast<int>(nowType)) return;
  Show(static_cast<E_Collection>(num));
}

void Popup_Collection::RefreshAlarms() {
  UserInfo* record = CardScreenText::Record();
  // Without a record the badges keep their last state.
  if (!record) return;
  goAlarms[0]->SetActive(record->inventory.IsExistRelationship());
  goAlarms[1]->SetActive(record->inventory.IsExistCompound());
  goAlarms[2]->SetActive(record->inventory.IsExistEquipCollection());
}

void Popup_Collection::OnClickQuestionBtn() {
  if (UI_TempInfo* help = UI_TempInfo::Instance()) help->ShowCollection();
}

void Popup_Collection::OnClickCloseBtn() {
  // Keeps a second close from repeating the status update and the badge refresh.
  if (!isShown()) return;
  nowType = E_Collection::NONE;
  if (compoundPage().resetFilter) compoundPage().resetFilter();
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::collection);
  CloseModal();
}
