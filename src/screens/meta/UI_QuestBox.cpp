/*
 * Shows one quest, daily or normal, in a row whose widgets can be bound again to another quest.
 * The setters store the table row and pass its texts and reward to Fill, which ends in Refresh;
 * Refresh asks QuestClaims for the live state and draws it. Whether dailyData is set decides which
 * kind of quest is read and claimed, so the two row pointers must never both be set. The first
 * daily row also runs a routine that rewrites the countdown until the reset time.
 */
#include "screens/meta/UI_QuestBox.h"

#include "core/BigNumber.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/E_InventoryItem.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "app/SystemManager.h"
#include "player/QuestClaims.h"
#include "screens/growth/GrowthText.h"
#include "screens/meta/Popup_Quest.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_QuestBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(1080, 104);
  ui.Image("Back", "panel").Fill().Raycast(false);
  ui.Image("RewardBox", "item_box_0").At(UiAlign::Left, 14, 0).Size(80, 80).Raycast(false)
      .Children([&] {
        ui.Image("RewardIcon", "icon_gold").Fill(10).Raycast(false).Bind("imgRewardIcon", imgRewardIcon);
        ui.Label("RewardCount", "", 16).At(UiAlign::Bottom, 0, -2).Size(80, 24).Bold()
            .BestFit(10, 16).Bind("textRewardCount", textRewardCount);
      });
  ui.Label("Title", "").At(UiAlign::TopLeft, 110, -8).Size(520, 36).Bold()
      .Align(engine::TextAnchor::MiddleLeft).BestFit(14, Palette::kBodySize).Bind("textTitle", textTitle);
  ui.Label("Description", "", Palette::kSmallSize).At(UiAlign::TopLeft, 110, -44).Size(520, 26)
      .TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft).BestFit(11, Palette::kSmallSize)
      .Bind("textDescription", textDescription);
  ui.Image("Gauge", "panel_dark").At(UiAlign::BottomLeft, 110, 10).Size(420, 22).Raycast(false)
      .Children([&] {
        ui.Image("Filled").Fill(2).Color(Palette::Good()).Raycast(false)
            .Filled(engine::Image::FillMethod::Horizontal, 0, 0).Bind("imgGaugeFilled", imgGaugeFilled);
        ui.Label("Count", "", 16).Fill().Bold().BestFit(10, 16).Bind("textGaugeCount", textGaugeCount);
      });
  ui.Label("TimeCount", "", 16).At(UiAlign::BottomLeft, 560, 8).Size(260, 28).TextColor(Palette::Info())
      .Align(engine::TextAnchor::MiddleLeft).BestFit(10, 16).Active(false)
      .Bind("dailyTimeCount", dailyTimeCount);
  // Labels, styles and goBtns share one index, which is also the state number Refresh compares
  // with: 0 running, 1 ready to claim, 2 claimed. Changing the order here means changing the
  // states too. Only button 1 gets a click handler.
  const std::array<int, 3> labels = {70006, GrowthText::kClaim, GrowthText::kClaimed};
  const std::array<ButtonStyle, 3> styles = {ButtonStyle::Grey, ButtonStyle::Gold, ButtonStyle::Grey};
  for (int i = 0; i < 3; ++i) {
    auto node = ui.Button("Btn" + std::to_string(i), FrameText::Get(labels[i]), styles[i])
                    .At(UiAlign::Right, -16, 0).Size(190, 72).Bind("goBtns" + std::to_string(i), goBtns[i]);
    if (i == 1) node.OnClick([this] { OnClickGetBtn(); });
  }
  ui.Image("Shadow", "panel").Fill().Color({0, 0, 0, 0.45f}).Raycast(false).Active(false)
      .Bind("goShadow", goShadow);
}

// The quest id used for both the state lookup and the claim; 0 while no row is bound.
int UI_QuestBox::kind() const {
  if (dailyData) return dailyData->quest_idx;
  if (nqData) return nqData->quest_idx;
  return 0;
}

void UI_QuestBox::Fill(int titleIdx, int explainIdx, int goal, int rewardItem) {
  textTitle->SetText(FrameText::Get(titleIdx));
  // The goal is passed as the text's argument, so a goal of 30 arrives as "30" for the explanation
  // to place.
  textDescription->SetText(FrameText::Get(explainIdx, {std::to_string(goal)}));
  imgRewardIcon->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(rewardItem)));
  Refresh();
}

void UI_QuestBox::SetDailyQuest(std::shared_ptr<DatabaseQuest::DailyQuest> row,
                                std::shared_ptr<DatabaseQuest::QuestData> data) {
  if (!row) return;
  // Both pointers are settled before Fill, because Fill calls Refresh, which picks the daily or
  // normal lookup through isDailyQuest and kind.
  dailyData = std::move(row);
  nqData = nullptr;
  questData = std::move(data);
  // Reads the member and not the parameter, which has just been moved from. Without quest data the
  // title and explanation fall back to text id 0, while goal and reward still come from the row.
  Fill(questData ? questData->quest_name_string_idx : 0,
       questData ? questData->quest_explain_string_idx : 0, dailyData->quest_count,
       dailyData->quest_reward_idx);
  bool first = dailyData->order == 1;
  dailyTimeCount->gameObject()->SetActive(first);
  if (first) SetDailyTimeCount();
}

void UI_QuestBox::SetNormalQuest(std::shared_ptr<DatabaseQuest::NormalQuest> row,
                                 std::shared_ptr<DatabaseQuest::QuestData> data) {
  if (!row) return;
  nqData = std::move(row);
  dailyData = nullptr;
  questData = std::move(data);
  dailyTimeCount->gameObject()->SetActive(false);
  // The row may have shown the daily countdown before; its routine would otherwise go on writing
  // to the label that was just hidden.
  StopRoutine(timeRoutine_);
  Fill(questData ? questData->quest_name_string_idx : 0,
       questData ? questData->quest_explain_string_idx : 0, nqData->quest_count,
       nqData->quest_reward_idx);
}

void UI_QuestBox::Refresh() {
  QuestClaims::RowView view =
      isDailyQuest() ? QuestClaims::DailyRow(kind()) : QuestClaims::NormalRow(kind());
  goShadow->SetActive(view.state == 2);
  textRewardCount->SetText(BigNumber::GetBigIntegerStringForKorean(view.rewardCount));
  // Progress can pass the goal: a fill of 1.2 is drawn as a full bar, while the gauge text is
  // shown just as QuestClaims gives it.
  imgGaugeFilled->SetFillAmount(view.fill > 1 ? 1 : view.fill);
  textGaugeCount->SetText(view.gauge);
  // Switches on the button whose index equals the state and hides the others, so states 0 to 2
  // show exactly one.
  for (int i = 0; i < 3; ++i) goBtns[i]->SetActive(i == view.state);
  // The quest screen's alarm is updated along with the row, so a claim that goes through Refresh
  // is reflected there too.
  if (Popup_Quest* quest = Popup_Quest::Instance()) quest->RefreshAlarm();
}

void UI_QuestBox::OnClickGetBtn() {
  bool claimed = isDailyQuest() ? QuestClaims::ClaimDaily(kind()) : QuestClaims::ClaimNormal(kind());
  // A refused claim changes nothing on screen; the header and the row are redrawn only after a
  // successful one.
  if (!claimed) return;
  if (isDailyQuest())
    if (Popup_Quest* quest = Popup_Quest::Instance()) quest->RefreshDailyHeader();
  Refresh();
}

void UI_QuestBox::SetDailyTimeCount() {
  initDate = SystemManager::GetInitTime();
  // Stops the earlier routine first, so that binding the row again does not leave two of them
  // ticking.
  StopRoutine(timeRoutine_);
  ShowTimeLeft();
  // The text is already written by now, so an inactive row still shows a value; only the ticking
  // needs an active object.
  if (gameObject()->activeInHierarchy()) timeRoutine_ = StartRoutine(IETime());
}

void UI_QuestBox::ShowTimeLeft() {
  QuestClaims::Countdown left = QuestClaims::TimeLeft(initDate, DateTime::UtcNow());
  dailyTimeCount->SetText(FrameText::Get(kResetCountdownText,
                                         {std::to_string(left.hours), std::to_string(left.minutes),
                                          std::to_string(left.seconds)}));
}

engine::Routine UI_QuestBox::IETime() {
  // Stops at zero rather than counting below it.
  while (DateTime::UtcNow() < initDate) {
    // Waits in real time, so a game time scale of 0 does not hold up the countdown.
    co_await engine::WaitForSecondsRealtime{1};
    ShowTimeLeft();
  }
}

void UI_QuestBox::OnDisable() {
  // Ends the ticking while the row is hidden; SetDailyTimeCount is what starts it again.
  StopRoutine(timeRoutine_);
}
