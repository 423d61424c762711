/*
 * Offers a rewarded video and pays diamonds for it. Open draws one of three states, cool-down,
 * daily limit or ready, and changes come back to it through Show: the end of the countdown, a
 * refused click, a paid reward. A click leads to OnRewarded either directly or through the ad's
 * callbacks, and AdRewards::GrantDia decides on the payment itself.
 */
#include "screens/meta/Popup_AdvertisementDia.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "frame/UI_DataLoading.h"
#include "player/AdRewards.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "services/AdmobManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_AdvertisementDia::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(680, 440).Title(MetaUi::Text(124018)).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
        .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
    ui.Image("Icon", "icon_dia").At(UiAlign::Top, 0, -84).Size(110, 110).Raycast(false);
    ui.Label("Description", "").At(UiAlign::Top, 0, -204).Size(600, 44)
        .Bind("textDescription", textDescription);
    ui.Label("Daily", "").At(UiAlign::Top, 0, -252).Size(600, 36).TextColor(Palette::Muted())
        .Bind("textDaily", textDaily);
    ui.Button("ViewBtn", MetaUi::Text(90310), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 28)
        .Size(300, 80).OnClick([this] { OnClickView(); }).Bind("goBtnOn", goBtnOn);
    // Lies on the same spot as ViewBtn; Open switches one on and the other off. It takes no clicks
    // and carries the countdown or the limit text.
    ui.Button("OffBtn", "", ButtonStyle::Grey).At(UiAlign::Bottom, 0, 28).Size(300, 80)
        .Interactable(false).Bind("goBtnOff", goBtnOff).Bind("textOffBtn", textOffBtn);
  });
}

bool Popup_AdvertisementDia::IsCoolTime() const {
  return AdRewards::IsCoolTime();
}

bool Popup_AdvertisementDia::IsViewMax() const {
  return AdRewards::IsViewMax();
}

// Fractions are cut and negative values count as 0: 125.7 seconds becomes 125, so "2:5".
std::string Popup_AdvertisementDia::CooldownText(double secondsLeft) {
  long whole = secondsLeft > 0 ? static_cast<long>(secondsLeft) : 0;
  return std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60);
}

void Popup_AdvertisementDia::Show() {
  if (!PassGate()) return;
  Open();
}

void Popup_AdvertisementDia::Open() {
  OpenModal({.tap = true});
  std::string amount = MetaUi::FloatText(RecordTables::CommonValue("AdRewardDiaAmount"));
  textDescription->SetText(MetaUi::Text(90049, {amount}));
  textDaily->SetText(MetaUi::Text(
      90050, {std::to_string(UserInfoManager::advertisement().GetTodayDia()),
              MetaUi::FloatText(RecordTables::CommonValue("AdRewardDiaCount"))}));
  // A redraw during the cool-down would otherwise leave two countdowns writing the same label.
  StopRoutine(timeRoutine);
  // The cool-down goes before the limit: after the day's last video the countdown runs first, and
  // its closing Show then brings the limit text.
  if (IsCoolTime()) {
    goBtnOn->SetActive(false);
    goBtnOff->SetActive(true);
    timeRoutine = StartRoutine(IECoolTime());
  } else if (IsViewMax()) {
    textOffBtn->SetText(MetaUi::Text(90051));
    goBtnOn->SetActive(false);
    goBtnOff->SetActive(true);
  } else {
    goBtnOn->SetActive(true);
    goBtnOff->SetActive(false);
  }
}

engine::Routine Popup_AdvertisementDia::IECoolTime() {
  while (true) {
    // The time left is read anew each second, not counted down here, so late wake-ups add no
    // error.
    double left = AdRewards::DiaCooldownLeft();
    if (left <= 0) {
      Show();
      co_return;
    }
    textOffBtn->SetText(CooldownText(left));
    co_await engine::WaitForSeconds{1};
  }
}

void Popup_AdvertisementDia::OnClickView() {
  // The button may have been drawn before the state changed, so it is checked anew at the click.
  if (AdRewards::CheckDia() != AdRewards::DiaState::Ready) {
    MetaUi::Toast(90060);
    Show();
    return;
  }
  if (UserInfoManager::store().isIapPlayer) {
    OnRewarded();
    return;
  }
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  // The ad can outlast the popup, so each callback tests the handle before it touches this object.
  engine::Handle<Popup_AdvertisementDia> self(this);
  AdmobManager::Show(
      E_Ad::dia1, nullptr, [self] { if (self) self->OnFailed(); }, nullptr, nullptr,
      [self] { if (self) self->OnRewarded(); }, [self] { if (self) self->OnClose(); }, nullptr);
}

void Popup_AdvertisementDia::OnRewarded() {
  if (!AdRewards::GrantDia()) {
    MetaUi::Toast(90060);
    return;
  }
  Show();
  MetaUi::Toast(90061);
}

void Popup_AdvertisementDia::OnFailed() {
  MetaUi::Toast(90062);
  HideSpinner();
}

void Popup_AdvertisementDia::OnClose() {
  HideSpinner();
}

void Popup_AdvertisementDia::HideSpinner() {
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
}

// A countdown left running would call Show at its end and bring the closed popup back.
void Popup_AdvertisementDia::OnClickCloseBtn() {
  StopRoutine(timeRoutine);
  CloseModal();
}
