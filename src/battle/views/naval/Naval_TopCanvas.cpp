/*
 * Runs the bar above the naval field: troop cards, clock, stage banner, switches and the leave
 * button. Build creates the widgets and fills cards and aniCards side by side, and Awake then
 * loads the cards, marks and full stage time, so Build must come first. Other calls only record a
 * moment, such as a hit or the banner's end, and Update turns it into movement or hiding on each
 * frame. Both switches write to NavalSettings, which the result window reads when the stage ends.
 */
#include "battle/views/naval/Naval_TopCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/SystemManager.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "battle/rules/naval/NavalSettings.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "player/CardInfo.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {
// Shared by Build and SetTime, so a digit changes only its width, not its height, when the clock
// moves.
constexpr float kDigitHeight = 72;

float BannerMultiplier() {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
}

// A switch: its on and off marks, of which one shows.
void TopSwitch(ScreenBuilder& ui, const char* name, const std::string& label, float x,
            engine::GameObject*& on, engine::GameObject*& off, const char* onName,
            const char* offName, std::function<void()> click) {
  ui.Button(name, "", ScreenBuilder::ButtonStyle::Grey).At(UiAlign::TopRight, x, -20).Size(150, 64)
      .OnClick(std::move(click)).Children([&] {
        ui.Label("Label", label, Palette::kSmallSize).At(UiAlign::Top, 0, -4).Size(140, 28);
        ui.Label("On", FrameText::Get(125510), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
            .Size(140, 28)
            .TextColor(Palette::Gold()).Bold().Bind(onName, on);
        ui.Label("Off", FrameText::Get(125511), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
            .Size(140, 28)
            .TextColor(Palette::Muted()).Bind(offName, off);
      });
}

}  // namespace

// The digit 1 gets a narrower box so that it does not stand in a gap: 11 takes 60 across, 20 takes
// 92.
float Naval_TopCanvas::DigitWidth(int digit) {
  return digit == 1 ? 30.0f : 46.0f;
}

void Naval_TopCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    // Five cards at a step of 76 make the box 396 wide. Each card is 72 wide, which leaves gaps of
    // 4; the last one runs from 312 to 384.
    ui.Panel("CardBox").At(UiAlign::TopLeft, 16, -16).Size(16 + kCardCount * 76.0f, 112)
        .Children([&] {
          for (int k = 0; k < kCardCount; ++k) {
            UI_CardFace* card = nullptr;
            ui.Widget<UI_CardFace>("Card").At(UiAlign::Left, 8 + k * 76.0f, 0).Size(72, 96)
                .Bind("cards" + std::to_string(k), card);
            cards.push_back(card);
            // A time far in the past, so the cards rest at the start; a 0 here would make them dip
            // in the first quarter second of game time. One entry goes in for each card because
            // Update uses the same index for both lists.
            aniCards.push_back(-100);
          }
        });
    ui.Panel("TimeBox").At(UiAlign::Top, 0, -16).Size(150, 96).Children([&] {
      // Both digits start at the centre, one over the other; SetTime moves them apart.
      ui.Image("Tens").At(UiAlign::Center).Size(DigitWidth(2), kDigitHeight).Color(Palette::Ink())
          .Bind("imgTimes1", imgTimes[1]).Children([&] {
            ui.Label("Digit", "2", Palette::kTitleSize).Fill().Bold().TextColor(Palette::Gold())
                .Bind("textTimes1", textTimes[1]);
          });
      ui.Image("Ones").At(UiAlign::Center).Size(DigitWidth(0), kDigitHeight)
          .Color(Palette::Ink()).Bind("imgTimes0", imgTimes[0]).Children([&] {
            ui.Label("Digit", "0", Palette::kTitleSize).Fill().Bold().TextColor(Palette::Gold())
                .Bind("textTimes0", textTimes[0]);
          });
    });
    TopSwitch(ui, "AutoRetryToggle", FrameText::Get(125088), -340, autoRetryOn, autoRetryOff,
              "autoRetryOn", "autoRetryOff", [this] { OnClickAutoRetryToggle(); });
    TopSwitch(ui, "AutoChallengeToggle", FrameText::Get(125096), -180, autoChallengeOn,
              autoChallengeOff, "autoChallengeOn", "autoChallengeOff",
              [this] { OnClickAutoChallengeToggle(); });
    ui.Button("ExitBtn", "", ScreenBuilder::ButtonStyle::Red).At(UiAlign::TopRight, -20, -20)
        .Size(64, 64).Icon("icon_close", 34).OnClick([this] { OnClickExitBtn(); })
        .Bind("btnExit", btnExit);
    ui.Panel("StageStart").At(UiAlign::Center, 0, 120).Size(520, 110).Active(false)
        .Bind("popupStageStart", popupStageStart).Children([&] {
          ui.Label("Text", "", Palette::kTitleSize).Fill(12).Bold().TextColor(Palette::Gold())
              .Bind("popupStageStartText", popupStageStartText);
        });
  });
}

void Naval_TopCanvas::Awake() {
  SetCards();
  RefreshAutoRetry();
  SetTime(static_cast<int>(NavalBattleManager::kStageSeconds));
}

// Without a user record each slot is treated as empty and hidden. Slots are switched on again as
// well as off, so this can be called again after the troop changes.
void Naval_TopCanvas::SetCards() {
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* info = records ? records->userInfo() : nullptr;
  for (size_t k = 0; k < cards.size(); ++k) {
    const CardInfo* card =
        info ? info->inventory.GetCardInNowTroop(static_cast<int>(k)) : nullptr;
    cards[k]->gameObject()->SetActive(card != nullptr);
    if (card) cards[k]->SetCardInfo(*card);
  }
}

void Naval_TopCanvas::Update() {
  const float now = engine::Time::time();
  // A negative time means that no banner is waiting to be hidden. Setting it back to -1 makes the
  // hiding happen once for each banner.
  if (bannerHideAt_ >= 0 && now >= bannerHideAt_) {
    bannerHideAt_ = -1;
    popupStageStart->SetActive(false);
  }
  // A flinch: the card dips for a moment after its "Hit".
  for (size_t k = 0; k < cards.size(); ++k) {
    const float since = now - aniCards[k];
    // The dip starts at its deepest and fades evenly: -8 at the hit, -4 after 0.125 s and 0 from
    // 0.25 s on. The card's x is kept, so only its height moves.
    const float dip = since >= 0 && since < 0.25f ? -8.0f * (1 - since / 0.25f) : 0.0f;
    auto& tr = cards[k]->gameObject()->transform();
    tr.SetAnchoredPosition({tr.anchoredPosition().x, dip});
  }
}

// Calling this while a banner is up replaces its text and sets a new end. At a multiplier of 2 the
// banner hides 3 seconds of engine time later instead of 1.5.
void Naval_TopCanvas::ShowNewStage(const std::string& text) {
  popupStageStart->SetActive(true);
  popupStageStartText->SetText(text);
  // The banner's stay follows the battle speed once.
  bannerHideAt_ = engine::Time::time() + kBannerSeconds * BannerMultiplier();
}

void Naval_TopCanvas::SetStage() {
  SetTime(static_cast<int>(NavalBattleManager::kStageSeconds));
}

void Naval_TopCanvas::SetTime(int second) {
  // The clock has two digits, so the value is held to what they can show: 120 reads 99 and -1
  // reads 0.
  second = std::clamp(second, 0, 99);
  const int ones = second % 10, tens = second / 10;
  textTimes[0]->SetText(std::to_string(ones));
  textTimes[1]->SetText(std::to_string(tens));
  auto& onesTr = imgTimes[0]->gameObject()->transform();
  auto& tensTr = imgTimes[1]->gameObject()->transform();
  const float w0 = DigitWidth(ones), w1 = DigitWidth(tens);
  onesTr.SetSizeDelta({w0, kDigitHeight});
  tensTr.SetSizeDelta({w1, kDigitHeight});
  const float y = onesTr.anchoredPosition().y;
  // With two digits the pair meets at the centre line: for 21 the tens are 46 wide and centred at
  // -23, the ones 30 wide and centred at 15. Below 10 the tens are hidden and the ones move to the
  // middle, so there is no leading zero.
  if (second > 9) {
    imgTimes[1]->gameObject()->SetActive(true);
    tensTr.SetAnchoredPosition({-w1 / 2, y});
    onesTr.SetAnchoredPosition({w0 / 2, y});
  } else {
    imgTimes[1]->gameObject()->SetActive(false);
    onesTr.SetAnchoredPosition({0, y});
  }
}

// Only stamps the time; Update does the moving. A new hit during a dip starts it over, and cards
// that are not visible keep their old time.
void Naval_TopCanvas::GetDamageCards() {
  const float now = engine::Time::time();
  for (size_t k = 0; k < cards.size(); ++k)
    if (cards[k]->gameObject()->activeInHierarchy()) aniCards[k] = now;
}

void Naval_TopCanvas::OnClickExitBtn() {
  Popup_Question* question = PopupManager::question();
  // Without the question there is nothing to resume from, so the game is not paused.
  // A second press while the question shows must not remember the pause as the speed.
  if (!question || exitAsked_) return;
  exitAsked_ = true;
  exitTimeScale_ = engine::Time::timeScale();
  // The speed is saved above, before the pause at the end, so the third callback can restore
  // whatever speed was running and let the button ask again.
  question->ShowExitNaval([this] { OnClickConfirm(); }, nullptr, [this] {
    exitAsked_ = false;
    engine::Time::SetTimeScale(exitTimeScale_);
  });
  engine::Time::SetTimeScale(0);
}

// Leaving goes through the manager's SetGameOver; the time scale is not touched here but in the
// third callback given to the question.
void Naval_TopCanvas::OnClickConfirm() {
  if (battleManager) battleManager->SetGameOver(false);
}

void Naval_TopCanvas::OnClickAutoRetryToggle() {
  NavalSettings::Toggle(NavalSettings::kAutoRetry);
  RefreshAutoRetry();
}

void Naval_TopCanvas::OnClickAutoChallengeToggle() {
  NavalSettings::Toggle(NavalSettings::kAutoChallenge);
  RefreshAutoRetry();
}

void Naval_TopCanvas::RefreshAutoRetry() {
  const bool retry = NavalSettings::IsOn(NavalSettings::kAutoRetry);
  const bool challenge = NavalSettings::IsOn(NavalSettings::kAutoChallenge);
  autoRetryOn->SetActive(retry);
  autoRetryOff->SetActive(!retry);
  autoChallengeOn->SetActive(challenge);
  autoChallengeOff->SetActive(!challenge);
}
