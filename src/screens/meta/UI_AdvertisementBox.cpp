/*
 * Shows one ad buff as a card and lets the player switch it on. Set is the single place that picks
 * the card's state, and it is called again after each grant and when the count-down runs out. A
 * tap either grants the buff at once or starts a video, whose callbacks come back to this card.
 * Two routines run independently: timeRoutine updates the remaining time, and waitRoutine limits
 * how long a video may take to load.
 */
#include "screens/meta/UI_AdvertisementBox.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UI_DataLoading.h"
#include "player/AdRewards.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "services/AdmobManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {
constexpr int kAdBoxNames[4] = {117054, 117055, 117056, 117057};
constexpr const char* kAdBoxIcons[4] = {"icon_burst", "icon_speed", "icon_exp", "icon_gold"};
}  // namespace

void UI_AdvertisementBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(250, 330);
  ui.Panel("Frame").Fill().Children([&] {
    ui.Image("Icon", "icon_burst").At(UiAlign::Top, 0, -20).Size(110, 110).Raycast(false);
    ui.Label("Name", "").At(UiAlign::Top, 0, -140).Size(230, 40).Bold()
        .TextColor(Palette::Gold()).Bind("textName", textName);
    ui.Label("Effect", "").At(UiAlign::Top, 0, -182).Size(230, 34).FontSize(Palette::kSmallSize)
        .TextColor(Palette::Muted());
    ui.Object("Status").At(UiAlign::Bottom, 0, 18).Size(220, 70).Bind("goBtns0", goBtns[0])
        .Children([&] {
          ui.Image("Back").Fill().Color(Palette::TitleBar());
          ui.Label("Text", "").Fill().Bold().TextColor(Palette::Good()).Bind("textBtns", textBtns);
        });
    ui.Button("WatchBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, 0, 18).Size(220, 70)
        .OnClick([this] { OnClickBtn(); }).Bind("goBtns1", goBtns[1])
        .Bind("textConfirmBtn", textConfirmBtn);
  });
  ani = MetaUi::AddAnimator(gameObject());
}

// Fractions are cut off and negative time counts as zero. Whole hours are dropped from the
// minutes, so 3725.8 seconds gives ":02:05".
std::string UI_AdvertisementBox::CountdownText(double secondsLeft) {
  long whole = secondsLeft > 0 ? static_cast<long>(secondsLeft) : 0;
  char text[16];
  std::snprintf(text, sizeof text, ":%02ld:%02ld", whole / 60 % 60, whole % 60);
  return text;
}

void UI_AdvertisementBox::Set() {
  int i = static_cast<int>(type);
  if (i >= 0 && i < 4) {
    textName->SetText(MetaUi::Text(kAdBoxNames[i]));
    if (auto* icon = gameObject()->FindChild("Frame/Icon"))
      icon->GetComponent<engine::Image>()->SetSprite(UiSprites::Get(kAdBoxIcons[i]));
    // The first kind doubles its effect and the other three give one and a half times.
    if (auto* effect = gameObject()->FindChild("Frame/Effect"))
      effect->GetComponent<engine::Text>()->SetText(i == 0 ? "x2" : "x1.5");
  }
  bool permanent = AdRewards::IsPermanent(type);
  bool running = permanent || UserInfoManager::advertisement().IsActive(type);
  ani->SetBool("isActive", running);
  if (permanent) {
    goBtns[0]->SetActive(true);
    goBtns[1]->SetActive(false);
    StopRoutine(timeRoutine);
    textBtns->SetText(MetaUi::Text(66009));
  } else if (running) {
    goBtns[0]->SetActive(true);
    goBtns[1]->SetActive(false);
    endTime = UserInfoManager::advertisement().GetBuff(type);
    // Set can run while a count-down is active, so the old one is stopped before the new one
    // starts and only one writes the text.
    StopRoutine(timeRoutine);
    timeRoutine = StartRoutine(IECountdown());
  } else {
    StopRoutine(timeRoutine);
    goBtns[1]->SetActive(true);
    goBtns[0]->SetActive(false);
    textConfirmBtn->SetText(
        MetaUi::Text(UserInfoManager::advertisement().IsBuffUsed(type) ? 90310 : 90311));
  }
}

engine::Routine UI_AdvertisementBox::IECountdown() {
  while (true) {
    if (endTime < DateTime::UtcNow()) {
      // Set chooses the state afresh and starts its own count-down if the buff has been extended,
      // so this one ends here.
      Set();
      co_return;
    }
    textBtns->SetText(MetaUi::Text(50031) + " " + CountdownText(AdRewards::BuffSecondsLeft(type)));
    co_await engine::WaitForSeconds{1};
  }
}

void UI_AdvertisementBox::OnClickBtn() {
  // Players with this flag get the buff without a video, and it is granted as not free, so their
  // free use is not spent.
  if (UserInfoManager::store().isIapPlayer) {
    MetaUi::Toast(90313);
    RecieveReward(false);
    return;
  }
  if (!UserInfoManager::advertisement().IsBuffUsed(type)) {
    MetaUi::Toast(90313);
    RecieveReward(true);
    return;
  }
  // A timer left from an earlier tap would otherwise report a failure during the new attempt.
  StopRoutine(waitRoutine);
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  // The video callbacks can arrive after the card is gone, so each goes through this handle and
  // does nothing once it is empty.
  engine::Handle<UI_AdvertisementBox> self(this);
  auto guard = [self](void (UI_AdvertisementBox::*call)()) {
    return [self, call] {
      if (self) (self.get()->*call)();
    };
  };
  AdmobManager::Show(type, guard(&UI_AdvertisementBox::OnLoaded), guard(&UI_AdvertisementBox::OnFailed),
                     nullptr, nullptr, guard(&UI_AdvertisementBox::OnRewarded),
                     guard(&UI_AdvertisementBox::OnClose), nullptr);
  waitRoutine = StartRoutine(IEWaitLoad());
}

// Reaching the end of the wait counts as a failed load. OnLoaded, OnFailed and OnClose all stop
// this routine, so it only completes when none of them came within 10 seconds.
engine::Routine UI_AdvertisementBox::IEWaitLoad() {
  co_await engine::WaitForSeconds{kLoadTimeout};
  OnFailed();
}

void UI_AdvertisementBox::RecieveReward(bool useFree) {
  AdRewards::GrantBuff(type, useFree);
  Set();
}

// Ends only the time limit; the loading cover stays up until OnClose or OnFailed hides it.
void UI_AdvertisementBox::OnLoaded() {
  StopRoutine(waitRoutine);
}

// Grants the buff while the video may still be open, so hiding the cover is left to OnClose.
void UI_AdvertisementBox::OnRewarded() {
  MetaUi::Toast(90061);
  RecieveReward(false);
}

void UI_AdvertisementBox::OnFailed() {
  StopRoutine(waitRoutine);
  MetaUi::Toast(90062);
  HideSpinner();
}

void UI_AdvertisementBox::OnClose() {
  StopRoutine(waitRoutine);
  HideSpinner();
}

void UI_AdvertisementBox::HideSpinner() {
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
}
