/*
 * Shows repeatable and daily quests by handing one pool of row objects to whichever tab is open.
 * Build makes the two panels and the pool, and OnClickTabBtn switches panels and refills the rows
 * through ShowNormal or ShowDaily. Refresh is the lighter path: it updates the rows already bound
 * on the current tab without moving them or resetting the scroll. Since both tabs share the rows,
 * filling one tab takes them away from the other, so a tab has to be filled again each time it is
 * opened.
 */
#include "screens/meta/Popup_Quest.h"

#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "player/QuestClaims.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthText.h"
#include "screens/meta/UI_QuestBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

std::shared_ptr<DatabaseQuest::QuestData> KindRow(int kind) {
  return RecordTables::Quest(kind);
}

}  // namespace

Popup_Quest* Popup_Quest::Instance() {
  return instance_;
}

void Popup_Quest::Awake() {
  instance_ = this;
}

void Popup_Quest::OnDestroy() {
  ModalScreen::OnDestroy();
  // Clears the pointer only if it is still this object's, so destroying an old screen can't
  // unregister a newer one.
  if (instance_ == this) instance_ = nullptr;
}

void Popup_Quest::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -12).Size(1160, 668).Title(FrameText::Get(GrowthText::kQuestTitle))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
            .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); }).Bind("closeBtn", closeBtn);
        ui.Row("Tabs").At(UiAlign::TopLeft, 24, -76).Size(400, 60).Spacing(12).Children([&] {
          // Indexed by tab number, and tabs start at 1, so slot 0 is only a filler. The same holds
          // for goTabs and tabBtns, which have three slots for two tabs.
          const int labels[] = {0, GrowthText::kDailyTab, GrowthText::kNormalTab};
          // This order puts the repeatable tab first in the row although its number is the higher
          // one.
          for (int i : {kNormal, kDaily}) {
            std::string n = std::to_string(i);
            ui.Button("Tab" + n, FrameText::Get(labels[i]), ButtonStyle::Blue).Size(180, 56)
                .OnClick([this, i] { OnClickTabBtn(i); }).Bind("tabBtns" + n, tabBtns[i])
                .Children([&] {
                  ui.Image("Mark").At(UiAlign::Bottom, 0, -6).Size(160, 6)
                      .Color(Palette::Gold()).Raycast(false).Bind("goTabs" + n, goTabs[i]);
                  // A reference to the member itself, so that Bind fills the field belonging to
                  // this tab.
                  engine::GameObject*& alarm = i == kDaily ? goDailyAlarm : goNormalAlarm;
                  ui.Image("Alarm", "badge").At(UiAlign::TopRight, 6, 6).Size(24, 24)
                      .Raycast(false).Active(false)
                      .Bind(i == kDaily ? "goDailyAlarm" : "goNormalAlarm", alarm);
                });
          }
        });
        ui.Object("NormalPanel").Fill(20, 146, 20, 20).Bind("normalPanel", normalPanel).Children([&] {
          ScreenNode list = ui.ScrollView("List").Fill().Spacing(6);
          normalContent = &list.content()->transform();
        });
        ui.Object("DailyPanel").Fill(20, 146, 20, 20).Active(false).Bind("dailyPanel", dailyPanel)
            .Children([&] {
              allBox = ui.Widget<UI_QuestBox>("AllBox").At(UiAlign::Top, 0, 0).object()
                           ->GetComponent<UI_QuestBox>();
              ScreenNode list = ui.ScrollView("List").Fill(0, 114, 0, 0).Spacing(6);
              dailyContent = &list.content()->transform();
            });
      });
  // The pool starts under the normal list; the tabs move rows between lists.
  for (int i = 0; i < kPoolSize; ++i) {
    UI_QuestBox* row = ScreenBuilder::Make<UI_QuestBox>(normalContent->gameObject(),
                                                        "QuestBox" + std::to_string(i));
    // Rows stay hidden until a tab fills them.
    row->gameObject()->SetActive(false);
    normalQuestItems.push_back(row);
  }
}

void Popup_Quest::Show() {
  if (!PassGate()) return;
  OpenModal({.tap = true});
  // Each opening starts on the repeatable tab, whatever was open before, and this call also fills
  // the rows.
  OnClickTabBtn(kNormal);
  RefreshAlarm();
}

void Popup_Quest::OnClickTabBtn(int num) {
  // Other numbers are ignored; 0 would pass as an index into goTabs but stands for no tab.
  if (num != kDaily && num != kNormal) return;
  nowQuestType = num;
  goTabs[kDaily]->SetActive(num == kDaily);
  goTabs[kNormal]->SetActive(num == kNormal);
  dailyPanel->SetActive(num == kDaily);
  normalPanel->SetActive(num == kNormal);
  if (num == kNormal)
    ShowNormal();
  else
    ShowDaily();
}

// Fills the pool from the quest table, row k showing entry k, so no more than kPoolSize quests
// appear. Without a user info manager the rows stay as they were.
void Popup_Quest::ShowNormal() {
  if (!UserInfoManager::Instance()) return;
  UserInfo::Quest& quests = UserInfoManager::quest();
  const auto& table = DatabaseQuest::NormalQuest::NormalQuestList;
  // The scroll rect is looked up through the parents because only the content is kept; if none is
  // found, the position is simply not reset.
  if (auto* scroll = normalContent->gameObject()->GetComponentInParent<engine::ScrollRect>())
    scroll->SetNormalizedPosition({0, 1});
  for (int k = 0; k < kPoolSize; ++k) {
    UI_QuestBox* row = normalQuestItems[k];
    // Rows beyond the table (a record of a kind it no longer lists) stay hidden.
    if (!QuestClaims::IsNormalRowShown(k)) {
      row->gameObject()->SetActive(false);
      continue;
    }
    // k is not compared with the table size here, so IsNormalRowShown must have turned down
    // indexes past its end.
    const auto& data = table[k];
    // A quest without a record gets one here, before its row is filled, so opening this tab can
    // add to the player's quest data.
    if (!quests.GetNormalQuest(data->quest_idx))
      quests.AddNormalQuest(QuestManager::GetNormalQuestInfo(data->quest_idx));
    row->transform().SetParent(normalContent, false);
    // Rows may be coming back from the daily list, so the index restores table order.
    row->transform().SetSiblingIndex(k);
    row->gameObject()->SetActive(true);
    row->SetNormalQuest(data, KindRow(data->quest_idx));
  }
}

void Popup_Quest::ShowDaily() {
  if (!UserInfoManager::Instance()) return;
  int n = static_cast<int>(UserInfoManager::quest().dailyList.size());
  const auto& table = DatabaseQuest::DailyQuest::DailyQuestList;
  if (auto* scroll = dailyContent->gameObject()->GetComponentInParent<engine::ScrollRect>())
    scroll->SetNormalizedPosition({0, 1});
  RefreshDailyHeader();
  for (int j = 0; j < kPoolSize; ++j) {
    UI_QuestBox* row = normalQuestItems[j];
    // A row needs both a daily record and a table entry at its index: with 5 records and 8
    // entries, rows from 5 on are hidden. The entry for finishing the daily quests is left out
    // too, because allBox shows it above the list; its pool row stays hidden and the later rows
    // keep their indexes.
    if (j >= n || j >= static_cast<int>(table.size()) ||
        table[j]->quest_idx == QuestClaims::kCompleteDailyQuest) {
      row->gameObject()->SetActive(false);
      continue;
    }
    row->transform().SetParent(dailyContent, false);
    row->gameObject()->SetActive(true);
    row->SetDailyQuest(table[j], KindRow(table[j]->quest_idx));
  }
}

// Hides the header if the table has no such entry, and otherwise binds it again.
void Popup_Quest::RefreshDailyHeader() {
  auto header = RecordTables::DailyQuest(QuestClaims::kCompleteDailyQuest);
  allBox->gameObject()->SetActive(header != nullptr);
  if (header) allBox->SetDailyQuest(header, KindRow(QuestClaims::kCompleteDailyQuest));
}

void Popup_Quest::Refresh() {
  if (nowQuestType == kDaily)
    RefreshDaily();
  else
    RefreshNormal();
}

// The nqData check skips active rows that have no repeatable quest bound.
void Popup_Quest::RefreshNormal() {
  for (UI_QuestBox* row : normalQuestItems)
    if (row->gameObject()->activeSelf() && row->nqData) row->Refresh();
}

void Popup_Quest::RefreshDaily() {
  for (UI_QuestBox* row : normalQuestItems)
    if (row->gameObject()->activeSelf() && row->dailyData) row->Refresh();
  // The header is not part of the pool, so it needs its own refresh.
  if (allBox->dailyData) allBox->Refresh();
}

// Sets both badges whichever tab is open. With no user loaded they keep their last state.
void Popup_Quest::RefreshAlarm() {
  if (!UserInfoManager::Instance() || !UserInfoManager::user()) return;
  const UserInfo::Quest& quests = UserInfoManager::quest();
  goNormalAlarm->SetActive(quests.IsExistNormalQuestToReward());
  goDailyAlarm->SetActive(quests.IsExistDailyQuestToReward());
}

void Popup_Quest::OnClickCloseBtn() {
  // Rewards claimed here can change whether the quest badge outside this screen is due.
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::quest);
  CloseModal();
}
