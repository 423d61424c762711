/*
 * Offers a sweep for rewards, paid for by an ad or by diamonds. Refresh asks SweepRules for the
 * current mode, fills the texts and keeps the computed rewards in rewardInfos; a press then takes
 * the route for that mode, and both routes end in PlaySweepBattle. That method has SweepRules
 * carry out the sweep, shows the reward popup on success and redraws the dialog. SweepRules
 * decides on limits and payment, while this class handles the display and the messages.
 */
#include "battle/views/stage/Popup_SweepBattle.h"

#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_DataLoading.h"
#include "player/E_CalculatedStatus.h"
#include "player/StatusManager.h"
#include "player/SweepRules.h"
#include "player/UserInfoManager.h"
#include "services/AdmobManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {

float Gain(E_CalculatedStatus status) {
  // Checks that the manager exists before asking for it, and uses a gain of 1 when it does not.
  return StatusManager::Exists() ? StatusManager::Instance()->GetBuffValue(status) : 1.0f;
}

void Toast(const std::string& text) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(text);
}

// The button's picture at its left end, clear of the centred label.
void ButtonIcon(ScreenBuilder& ui, const char* icon) {
  ui.Image("Icon", icon).At(UiAlign::Left, 16, 0).Size(44, 44).Raycast(false);
}

}  // namespace

void Popup_SweepBattle::Awake() {
  instance_ = this;
}

void Popup_SweepBattle::OnDestroy() {
  ModalScreen::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_SweepBattle::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1060, 620).Title(FrameText::Get(kRewardTitle))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -2).Size(60, 60)
            .Icon("icon_close", 40).OnClick([this] { OnClickCloseBtn(); });
        ui.Label("TopDescription", "", Palette::kTitleSize).At(UiAlign::Top, 0, -84).Size(900, 44)
            .Bold().TextColor(Palette::Gold()).Bind("textTopDescription", textTopDescription);
        ui.Grid("Cells", 190, 180).At(UiAlign::Center, 0, 0).Size(960, 360).Columns(5)
            .Children([&] {
              // A fixed set of cells, made once and hidden; Refresh shows as many as there are
              // rewards, up to this number.
              for (int i = 0; i < kCellCount; ++i)
                rewards.push_back(ui.Widget<UI_RewardItem>("Item" + std::to_string(i))
                                      .Active(false).object()->GetComponent<UI_RewardItem>());
            });
        ui.Label("Description", "").At(UiAlign::Bottom, -190, 36).Size(560, 60)
            .Bind("textDescription", textDescription);
        ui.Button("AdBtn", FrameText::Get(kAdTop), ButtonStyle::Green).At(UiAlign::Bottom, 290, 24)
            .Size(420, 84).OnClick([this] { OnClickSweepBtn(); })
            .Children([&] { ButtonIcon(ui, "icon_speed"); })
            .Bind("goBtns0", goBtns[0]);
        // Sits in the same place as the ad button, so Refresh must keep exactly one of the two
        // active. Both call the same handler, which works out the mode afresh.
        ui.Button("DiaBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, 290, 24).Size(420, 84)
            .OnClick([this] { OnClickSweepBtn(); })
            .Children([&] { ButtonIcon(ui, "icon_dia"); })
            .Bind("goBtns1", goBtns[1]).Bind("textPrice", textPrice);
      });
}

void Popup_SweepBattle::Show() {
  OpenModal({.tap = true});
  // The daily reset comes before Refresh, so that the mode, the count and the price are drawn from
  // today's values.
  if (UserInfo::User* user = UserInfoManager::user())
    SweepRules::ResetIfNewDay(*user, DateTime::UtcNow());
  Refresh();
}

void Popup_SweepBattle::Refresh() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  const bool ad = SweepRules::IsAdMode(*user);
  goBtns[0]->SetActive(ad);
  goBtns[1]->SetActive(!ad);
  if (ad) {
    textDescription->SetText(FrameText::Get(kAdDescription));
    textTopDescription->SetText(FrameText::Get(kAdTop));
  } else {
    textTopDescription->SetText(FrameText::Get(kDiaTop));
    textDescription->SetText(FrameText::Get(
        kDayCount, {std::to_string(user->sweepDiaTodayCount),
                    std::to_string(SweepRules::kDiaSweepsPerDay)}));
    textPrice->SetText(SweepRules::GetPriceText(*user));
  }
  // Kept in a member because PlaySweepBattle hands this same list to SweepRules, so the sweep
  // starts from the rewards on display.
  rewardInfos = SweepRules::GetRewards(*user, Gain(E_CalculatedStatus::goldGain),
                                       Gain(E_CalculatedStatus::expGain));
  for (size_t i = 0; i < rewards.size(); ++i) {
    const bool shown = i < rewardInfos.size();
    rewards[i]->gameObject()->SetActive(shown);
    if (shown) rewards[i]->SetData(rewardInfos[i]);
  }
}

void Popup_SweepBattle::OnClickSweepBtn() {
  UserInfo* info = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
  if (!info) return;
  // The daily limit blocks a press only outside ad mode; in ad mode the press goes on to the ad
  // route.
  if (SweepRules::IsSoldOut(info->user) && !SweepRules::IsAdMode(info->user)) {
    Toast(FrameText::Get(kDayCount, {"5", "5"}));
    return;
  }
  if (SweepRules::IsAdMode(info->user)) {
    // A player marked as an in-app buyer gets the ad sweep at once, without an ad being shown.
    if (info->store.isIapPlayer) {
      PlaySweepBattle(true);
      return;
    }
    if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->StartNetworkGauge();
    // Looks the cover up again when it runs, since that can be long after the press and the cover
    // may be gone by then.
    auto hide = [] {
      if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->Hide();
    };
    AdmobManager::EnsurePlayer();
    // Showing the ad does not itself run the sweep; that happens in the callback that calls
    // PlaySweepBattle. When the no-ad callback runs instead, the player gets a message and the
    // cover is lifted.
    AdmobManager::Show(
        E_Ad::dia1, nullptr,
        [hide] {
          Toast(FrameText::Get(kNoAd));
          hide();
        },
        nullptr, nullptr, [this] { PlaySweepBattle(true); }, hide, nullptr);
    // Leaves here so that the ad route does not fall through to the diamond sweep below.
    return;
  }
  PlaySweepBattle(false);
}

void Popup_SweepBattle::PlaySweepBattle(bool isAd) {
  UserInfo* info = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
  if (!info) return;
  // A local copy serves both Play and the reward popup, so rewardInfos stays as displayed until
  // Refresh rebuilds it.
  std::vector<InventoryItemInfo> paid = rewardInfos;
  switch (SweepRules::Play(*info, isAd, paid, DateTime::UtcNow())) {
    case SweepRules::Result::done:
      break;
    case SweepRules::Result::noDiamonds:
      Toast(FrameText::Get(kNoDiamonds));
      // Goes through Show, not just Refresh, so the daily reset is checked again and the dialog is
      // open for another try.
      Show();
      return;
    case SweepRules::Result::soldOut:
      Toast(FrameText::Get(kDayCount, {"5", "5"}));
      return;
    // The stage or the mode no longer fits the press, so the dialog is redrawn from the current
    // state and nothing is shown as won.
    case SweepRules::Result::noStage:
    case SweepRules::Result::wrongMode:
      Refresh();
      return;
  }
  if (Popup_Reward* reward = PopupManager::reward()) {
    reward->gameObject()->SetActive(true);
    reward->Show(paid, FrameText::Get(kRewardTitle));
  }
  // The sweep may have changed the count, the price or the mode, so the dialog behind the reward
  // popup is brought up to date.
  Refresh();
}

void Popup_SweepBattle::OnClickCloseBtn() {
  CloseModal();
}
