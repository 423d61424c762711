/*
 * Builds one leader skill button and redraws it from a model card. Build lays an "Off" and an "On"
 * branch under one root and adds an animator whose states are the button's looks. Draw takes the
 * card and the battle time, switches the branches, gets the look from LookOf and updates glow,
 * fills and count-down. It uses the bound pointers unchecked, so Build has to run first. What was
 * last shown is remembered, so icon, trigger and buff box react to changes only. A tap runs the
 * other way: OnClick asks the battle's model and then hands it the skill's data.
 */
#include "battle/views/shared/UI_LeaderSkillCard.h"

#include <cmath>

#include "app/IllustManager.h"
#include "battle/rules/shared/BattleManager.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_BuffBox.h"
#include "player/LimitationManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {

// LookOf has to return one of these names: Draw passes its result straight to SetTrigger, and the
// controller has a trigger and a state for these names alone. A new look goes into both places.
constexpr const char* kLooks[] = {"off", "show", "idle", "activate", "wing_buff"};

// Each look is a state of its own, reached from any other by its trigger.
std::shared_ptr<const engine::AnimatorController> LeaderController() {
  // Built on the first call and then shared by the cards; it is const, so no card can alter the
  // looks of another.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* look : kLooks) {
      c->parameters.push_back({look, engine::AnimatorParameterType::Trigger, 0});
      c->states.push_back(engine::AnimatorState{look, {look, 1, true, {}}, 1});
      c->transitions.push_back({"", look, {{look, engine::AnimatorConditionMode::If, 0}}});
    }
    c->defaultState = "off";
    return c;
  }();
  return controller;
}

}  // namespace

void UI_LeaderSkillCard::Build(ScreenBuilder& ui) {
  ui.Root().Size(88, 88);
  ani = ui.Root().object()->AddComponent<engine::Animator>();
  ani->SetController(LeaderController());
  // The button is fully transparent and only catches taps. The images and the label laid over it
  // have raycasts off, as otherwise they would take the tap themselves. The lambda reads num at
  // the tap, so num may be set after Build.
  ui.Button("Button", "", ButtonStyle::Grey).Fill().Color(engine::Color{0, 0, 0, 0})
      .OnClick([this] { OnClick(num); }).Bind("goButton", goButton);
  ui.Image("Glow", "item_box_3").Fill(-4).Color({1, 1, 1, 0}).Raycast(false)
      .Bind("imgGlow", imgGlow);
  ui.Object("Off").Fill().Bind("goOff", goOff).Children([&] {
    ui.Image("Back", "item_box_3").Fill().Color(Palette::Muted()).Raycast(false);
    ui.Image("Lock", "icon_lock").At(UiAlign::Center).Size(36, 36).Raycast(false);
  });
  ui.Object("On").Fill().Active(false).Bind("goOn", goOn).Children([&] {
    ui.Image("Back", "item_box_3").Fill().Raycast(false);
    ui.Image("Icon").Fill(8).Raycast(false).Bind("imgIcon", imgIcon);
    ui.Image("TimeCount").Fill(2).Color({1, 1, 1, 0.25f}).Raycast(false)
        .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginBottom, 1)
        .Bind("imgTimeCount", imgTimeCount);
    ui.Object("Cooltime").Fill().Active(false).Bind("goCooltime", goCooltime).Children([&] {
      ui.Image("CoolFill").Fill(2).Color(Palette::Shade()).Raycast(false)
          .Filled(engine::Image::FillMethod::Radial360, 2 /* from the top */, 1)
          .Bind("imgCoolTime", imgCoolTime);
      ui.Label("Seconds", "", Palette::kBodySize).Fill().Bold().Raycast(false)
          .Bind("textCoolTime", textCoolTime);
    });
  });
}

std::string UI_LeaderSkillCard::CountDownText(float seconds) {
  // Rounds to the nearest second and stops at zero: 1.6 gives "2", 0.4 gives "0", and a time
  // already past gives "0" too.
  long long whole = std::llround(std::max(0.0f, seconds));
  std::string digits = std::to_string(whole);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for "1234" that is
    // at i = 1 with three left, giving "1,234". The test on i keeps "123" from starting with a
    // comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The order of the tests is the priority: a card that is not on is "off" whatever else it says, a
// running activation hides the buff, and the buff hides availability.
std::string UI_LeaderSkillCard::LookOf(const LeaderSkillBarModel::Card& card, float now) {
  if (!card.isOn) return "off";
  // An activation starts with a short "off" step. With activateStart at 10, the look is "off"
  // until 10 + kActivateStep and "activate" from then on, as long as activating stays set.
  if (card.activating)
    return now < card.activateStart + LeaderSkillBarModel::kActivateStep ? "off" : "activate";
  // Until the delay has passed, a card with a running buff falls through to "show" or "idle".
  if (card.isNowBuff && now >= card.buffStart + LeaderSkillBarModel::kBuffShowDelay)
    return "wing_buff";
  return card.isAvailable ? "show" : "idle";
}

std::shared_ptr<const engine::Sprite> UI_LeaderSkillCard::IconOf(
    const std::shared_ptr<DatabaseSkill::LeaderSkillData>& data) {
  std::shared_ptr<const engine::Sprite> icon;
  // No manager, no data and no sprite under that name all end in the same fallback icon.
  if (IllustManager* illust = IllustManager::Instance(); illust && data)
    icon = illust->GetSkillIconSprite(data->skill_icon);
  return icon ? icon : UiSprites::Get("icon_burst");
}

void UI_LeaderSkillCard::ShowIcon(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& data) {
  // Compares the pointers, not the contents. Holding the shared_ptr keeps the old data alive, so
  // new data can't turn up at the same address and be taken for the old.
  if (data == shownData_) return;
  shownData_ = data;
  imgIcon->SetSprite(IconOf(data));
}

void UI_LeaderSkillCard::ShowBuffBox(const LeaderSkillBarModel::Card& card, float now) {
  // A rise in the count means a new buff; a fall, as when the model starts over, is only stored.
  // The count is stored before the checks below, so a buff that can't be shown now is not tried
  // again on the next frame.
  if (card.buffCount == shownBuffCount_) return;
  const bool started = card.buffCount > shownBuffCount_;
  shownBuffCount_ = card.buffCount;
  if (!started || !card.isNowBuff) return;
  Navigation_TopCanvas* top = Navigations::top();
  if (!top || !top->buffBox) return;
  // Show only starts the box's timer; the box is hidden until a buff shows.
  top->buffBox->gameObject()->SetActive(true);
  // The box gets its end in engine time, while the card counts in battle time, so the remaining
  // time is carried over: buffEnd 70 at battle time 40 and engine time 100 gives 130.
  top->buffBox->Show(IconOf(card.data), engine::Time::time() + (card.buffEnd - now));
}

void UI_LeaderSkillCard::Draw(const LeaderSkillBarModel::Card& card, float now) {
  goOn->SetActive(card.isOn);
  goOff->SetActive(!card.isOn);
  if (card.isOn) ShowIcon(card.data);
  ShowBuffBox(card, now);

  const std::string look = LookOf(card, now);
  // Sets one trigger per change of look instead of one per frame.
  if (look != look_) {
    look_ = look;
    ani->SetTrigger(look);
  }
  // The glow: the activation lights the button, the buff keeps it blue.
  engine::Color glow = look == "activate"    ? Palette::Gold()
                       : look == "wing_buff" ? Palette::Info()
                                             : engine::Color{1, 1, 1, 0};
  imgGlow->SetColor(glow);

  // The fill grows back to full over the cool-down, every frame.
  const float left = LeaderSkillBarModel::CoolFill(card, now);
  // The fill is what left lacks to 1: a left of 0.25 fills 0.75. A negative left shows the full
  // picture.
  imgTimeCount->SetFillAmount(left < 0 ? 1 : 1 - std::max(0.0f, left));

  // The rest runs at the redraw interval only. Hiding the overlay waits for it too, so it may stay
  // up to 0.1 s after the cool-down is over.
  if (now < nextUpdateTime) return;
  // While the buff runs the count-down stays hidden, even though the skill is not available.
  if (card.isOn && !card.isAvailable && !card.isNowBuff) {
    goCooltime->SetActive(true);
    imgCoolTime->SetFillAmount(std::max(0.0f, left));
    textCoolTime->SetText(CountDownText(card.timeEndCool - now));
    nextUpdateTime = now + kRedrawInterval;
  } else if (goCooltime->activeSelf()) {
    goCooltime->SetActive(false);
  }
}

std::string UI_LeaderSkillCard::aniState() const {
  return ani ? ani->GetCurrentAnimatorStateInfo(0).name : "";
}

// Uses the member num, which is also what the button passes in. A missing LimitationManager counts
// as locked and leads to the toast; without a running battle the tap does nothing.
void UI_LeaderSkillCard::OnClick(int /*num*/) {
  LimitationManager* limits = LimitationManager::Instance();
  if (!limits || !limits->leaderSkill) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kLeaderSkillLimit);
    return;
  }
  BattleManager* battle = BattleManager::nowBattle();
  if (!battle) return;
  const float now = static_cast<float>(battle->now());
  if (!battle->leaderSkillPanel.CanUseSkill(num, now, battle->isGaming)) return;
  battle->OnClickLeaderSkill(battle->leaderSkillPanel.skillCards[static_cast<size_t>(num)].data);
}
