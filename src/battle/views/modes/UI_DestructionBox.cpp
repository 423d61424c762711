/*
 * Shows one destruction kind in the lobby and carries out the player's choices on it. Set is the
 * single redraw: it reads the player's record, refreshes the daily counters and picks which
 * buttons are visible, so the arrow, sweep and reset handlers finish by calling it. Entering is
 * left to the owning panel, while sweeps and resets go straight to the record, which answers with
 * 0 or the text id of a refusal. Both type and panel must be assigned after Build and before the
 * box is used.
 */
#include "battle/views/modes/UI_DestructionBox.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "battle/views/modes/UI_DestructionPanel.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "core/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_Reward.h"
#include "player/DestructionProgress.h"
#include "player/DestructionStages.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

namespace {

// Maps the kind to the text id of its name; stone takes the default branch.
int KindName(E_Destruction type) {
  switch (type) {
    case E_Destruction::gold:
      return 9016;
    case E_Destruction::exp:
      return 9017;
    default:
      return 9018;
  }
}

}  // namespace

void UI_DestructionBox::Build(ScreenBuilder& ui) {
  ui.Root().Size(340, 440);
  ui.Panel("Box").Fill().Title("").Bind("textTitle", textTitle).Children([&] {
    ui.Image("Reward").At(UiAlign::Top, 0, -66).Size(80, 80).Bind("imgReward", imgReward);
    ui.Object("Stage").At(UiAlign::Top, 0, -160).Size(300, 56).Children([&] {
      ui.Button("LeftBtn", "<", ButtonStyle::Grey).At(UiAlign::Left).Size(56, 56)
          .OnClick([this] { OnClickArrowBtn(true); }).Bind("btnLeft", btnLeft);
      ui.Label("StageNum", "", Palette::kTitleSize).At(UiAlign::Center).Size(170, 56).Bold()
          .Bind("textStageNum", textStageNum);
      ui.Button("RightBtn", ">", ButtonStyle::Grey).At(UiAlign::Right).Size(56, 56)
          .OnClick([this] { OnClickArrowBtn(false); }).Bind("btnRight", btnRight);
    });
    ui.Label("Best", "", Palette::kBodySize).At(UiAlign::Top, 0, -222).Size(300, 32)
        .TextColor(Palette::Gold()).Bind("textRewardCount", textRewardCount);
    ui.Label("Today", "", Palette::kSmallSize).At(UiAlign::Top, 0, -256).Size(300, 26)
        .TextColor(Palette::Muted()).Bind("textChallengeCount", textChallengeCount);
    // Two layouts share this 300 by 120 area. Enter (60 high) and sweep (52) stack with 8 units
    // between them, while the reset button and its grey twin (72 each) sit in the centre and would
    // overlap both, so Set must keep the two layouts from being active together.
    ui.Object("Buttons").At(UiAlign::Bottom, 0, 20).Size(300, 120).Children([&] {
      ui.Button("EnterBtn", FrameText::Get(50047), ButtonStyle::Gold).At(UiAlign::Top)
          .Size(300, 60).OnClick([this] { OnClickEnterBtn(); }).Bind("goEnterBtn", goEnterBtn);
      ui.Button("SweepBtn", FrameText::Get(50045), ButtonStyle::Blue).At(UiAlign::Bottom)
          .Size(300, 52).OnClick([this] { OnClickSweepBtn(); }).Bind("goSweepBtn", goSweepBtn)
          .Children([&] { ui.Image("Scroll", "icon_scroll").At(UiAlign::Left, 16, 0).Size(30, 30); });
      ui.Button("InitBtn", FrameText::Get(50046), ButtonStyle::Green).At(UiAlign::Center)
          .Size(300, 72).OnClick([this] { OnClickInitBtn(); }).Bind("goInitBtn", goInitBtn)
          .Children([&] {
            ui.Image("Dia", "icon_dia").At(UiAlign::Right, -92, 0).Size(28, 28);
            ui.Label("Price", "", Palette::kSmallSize).At(UiAlign::Right, -12, 0).Size(80, 30)
                .Bind("textInitPrice", textInitPrice);
          });
      // Looks disabled but still takes clicks, so that a press can explain why nothing more can be
      // bought.
      ui.Button("DisabledBtn", FrameText::Get(50046), ButtonStyle::Grey).At(UiAlign::Center)
          .Size(300, 72).Grey().OnClick([this] { OnClickDisableBtn(); })
          .Bind("goDisabledBtn", goDisabledBtn);
    });
  });
}

void UI_DestructionBox::Toast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

void UI_DestructionBox::RefreshPlayDate(DestructionUserInfo& info) {
  // The day is judged by UTC, the same clock that is passed for sweeping, resetting and entering;
  // mixing in local time could make them disagree about the date.
  DestructionProgress::RefreshPlayDate(info, DateTime::UtcNow());
}

void UI_DestructionBox::Set(int stageNum) {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // The number is stored as given, so callers clamp it first: the arrows to the stages open to the
  // player, the panel to the rows of the table.
  nowStageNum = stageNum;
  DestructionUserInfo& info = DestructionProgress::Info(*user, type);
  realMaxStage = DestructionStages::RowCount(type);
  if (auto stage = DestructionStages::Find(type, stageNum)) {
    nowHp = stage->enemyHp;
    nowDrops = stage->dropAmount;
  }
  // Two limits are kept apart: realMaxStage is the number of rows in the table, and maxStage is
  // how far this player may go. The arrows need both to choose their message.
  maxStage = DestructionProgress::MaxStage(info, realMaxStage);
  // Has to come before the counts are read below, because the refresh may change them.
  RefreshPlayDate(info);
  const E_InventoryItem reward = static_cast<E_InventoryItem>(DestructionStages::GetReward(type));
  if (textTitle) textTitle->SetText(FrameText::Get(KindName(type)));
  if (imgReward) imgReward->SetSprite(UI_ItemCell::IconOf(reward));
  if (textStageNum) textStageNum->SetText("Lv." + std::to_string(nowStageNum));
  if (textRewardCount)
    textRewardCount->SetText(
        FrameText::Get(40102, {BigNumber::GetBigIntegerStringForKorean(info.highScore)}));
  // Shows plays left out of the daily total: with a total of 3 and 1 used, the values are 2 and 3.
  // A count above the total shows 0 rather than a negative number.
  const int daily = DestructionProgress::DailyCount();
  if (textChallengeCount)
    textChallengeCount->SetText(FrameText::Get(
        90050, {std::to_string(std::max(0, daily - info.todayCount)), std::to_string(daily)}));
  // Exactly one of three states results: plays left shows enter and sweep; no plays but a reset
  // left shows the priced reset button; neither shows the grey button.
  const bool playsLeft = DestructionProgress::HasPlaysLeft(info);
  goSweepBtn->SetActive(playsLeft);
  goEnterBtn->SetActive(playsLeft);
  const bool resetsLeft = info.todayInitCount < DestructionProgress::ResetCount();
  goInitBtn->SetActive(!playsLeft && resetsLeft);
  goDisabledBtn->SetActive(!playsLeft && !resetsLeft);
  // The price is looked up by the number of resets already bought today, so it is that of the next
  // one.
  if (textInitPrice)
    textInitPrice->SetText(ExtensionMethods::GroupThousands(
        std::to_string(DestructionProgress::ResetPrice(info.todayInitCount))));
}

void UI_DestructionBox::OnClickArrowBtn(bool isLeft) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  // Only the right arrow explains itself. The end of the table is tested first, so a player on the
  // very last stage is not told to clear it to go on.
  if (!isLeft) {
    if (nowStageNum >= realMaxStage)
      Toast(DestructionProgress::kLastStage);
    else if (nowStageNum >= maxStage)
      Toast(DestructionProgress::kClearFirst);
  }
  // The redraw also happens at a limit, where the stage stays put: at stage 4 with maxStage 4,
  // right asks for 5 and gets 4; at stage 1, left asks for 0 and gets 1. The inner max keeps the
  // upper bound from dropping below 1, which std::clamp requires.
  Set(std::clamp(nowStageNum + (isLeft ? -1 : 1), 1, std::max(1, maxStage)));
}

void UI_DestructionBox::OnClickEnterBtn() {
  if (panel) panel->EnterStage(type, nowStageNum);
}

void UI_DestructionBox::OnClickSweepBtn() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  DestructionProgress::SweepResult result =
      DestructionProgress::Sweep(*user, type, DateTime::UtcNow());
  if (result.refusal) {
    Toast(result.refusal);
    return;
  }
  // The sweep has already been carried out here, so a missing popup skips only the display of the
  // reward.
  if (Popup_Reward* reward = PopupManager::reward())
    reward->Show(InventoryItemInfo(static_cast<int>(result.item), result.amount),
                 FrameText::Get(50023));
  // Redraws the same stage, since the sweep may have changed the counts that decide which buttons
  // show.
  Set(nowStageNum);
}

void UI_DestructionBox::OnClickInitBtn() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // Checked before asking, so the player is not offered a purchase that would be refused at once.
  if (int refusal = DestructionProgress::CheckReset(*user, type, DateTime::UtcNow())) {
    Toast(refusal);
    return;
  }
  Popup_Question* question = PopupManager::question();
  if (!question) return;
  const DestructionUserInfo& info = DestructionProgress::Info(*user, type);
  const int resets = DestructionProgress::ResetCount();
  // The question's text id depends on the kind, and its values are the price, the resets left and
  // the daily total: with 3 resets and 1 used, the last two are 2 and 3.
  const std::string text = FrameText::Get(
      static_cast<int>(type) + 50016,
      {ExtensionMethods::GroupThousands(
           std::to_string(DestructionProgress::ResetPrice(info.todayInitCount))),
       std::to_string(resets - info.todayInitCount), std::to_string(resets)});
  question->Show(
      text, 0, 0, 0,
      [this] {
        // The user is fetched again because the answer comes later; the reference obtained before
        // the question is not carried over. BuyReset is given a fresh time too and can still
        // refuse, in which case its reason replaces the success message.
        UserInfo::User* now = UserInfoManager::user();
        if (!now) return;
        int refusal = DestructionProgress::BuyReset(*now, type, DateTime::UtcNow());
        Toast(refusal ? refusal : DestructionProgress::kResetDone);
        // Runs after a refusal as well, so the box shows the record's present state either way.
        Set(nowStageNum);
      },
      nullptr, nullptr);
}

void UI_DestructionBox::OnClickDisableBtn() {
  Toast(DestructionProgress::kNoResetsLeft);
}
