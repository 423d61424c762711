/*
 * Runs the hero skill bar from its building to the purchase of slots. AttachToBottomBar makes the
 * panel, Awake registers it as instance_ and with the bottom canvas, and LateUpdate draws the
 * running battle's model through the cards, or a preview until the leader card exists. A purchase
 * goes from OpenSlot to RefreshWithNew, which plays the opening at once and sets refreshAt_;
 * Update later brings the battle's model in line with the record.
 */
#include "battle/views/shared/UI_SkillPanel.h"

#include <string>

#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/UI_LeaderSkillPanel.h"
#include "battle/views/shared/UI_SkillCard.h"
#include "core/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/CardGrowth.h"
#include "player/SceneCommands.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

void UI_SkillPanel::AttachToBottomBar() {
  Navigation_BottomCanvas* bottom = Navigations::bottom();
  if (!bottom) return;
  // The new panel enters itself in instance_ from Awake, judging by its parent, and this is what
  // makes a second call build nothing.
  if (!instance_ && bottom->skillPanel)
    ScreenBuilder::Make<UI_SkillPanel>(bottom->skillPanel, "UI_SkillPanel");
  if (!UI_LeaderSkillPanel::Instance() && bottom->leaderSkillPanel)
    ScreenBuilder::Make<UI_LeaderSkillPanel>(bottom->leaderSkillPanel, "UI_LeaderSkillPanel");
}

void UI_SkillPanel::Build(ScreenBuilder& ui) {
  constexpr float kWidth = 64, kGap = 6;
  // Each card takes 70 with its gap, and the last gap is taken off. Card 2 starts at 140.
  ui.Root().At(UiAlign::Center).Size(SkillBarModel::kSlotCount * (kWidth + kGap) - kGap, 88);
  for (size_t i = 0; i < skillCards.size(); ++i) {
    const float x = static_cast<float>(i) * (kWidth + kGap);
    ui.Widget<UI_SkillCard>("UI_SkillCard" + std::to_string(i)).At(UiAlign::Left, x, 0)
        .Size(kWidth, 88).Bind("skillCards" + std::to_string(i), skillCards[i]);
    skillCards[i]->index = static_cast<int>(i);
  }
}

void UI_SkillPanel::Awake() {
  // Only the bar in the bottom bar's place is the bar; another (a screen preview) just draws.
  Navigation_BottomCanvas* bottom = Navigations::bottom();
  // The first panel in the bottom bar's place keeps it; a later one leaves without touching the
  // canvas.
  if (instance_ || !bottom || gameObject()->parent() != bottom->skillPanel) return;
  instance_ = this;
  bottom->SetSkillBars(this);
}

void UI_SkillPanel::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  // The canvas may be gone already, or hold another bar by now; its pointer is cleared only if it
  // is this one.
  if (Navigation_BottomCanvas* bottom = Navigations::bottom())
    if (bottom->skillBars() == this) bottom->SetSkillBars(nullptr);
}

void UI_SkillPanel::Draw(const SkillBarModel& model, float now) {
  // Stops at the shorter of the two lists.
  for (size_t i = 0; i < skillCards.size() && i < model.slots.size(); ++i)
    if (skillCards[i]) skillCards[i]->Draw(model.slots[i], now);
}

SkillBarModel UI_SkillPanel::RecordPreview() {
  SkillBarModel heroes;
  UserInfoManager* records = UserInfoManager::Instance();
  if (records && records->userInfo()) heroes.SetCards(*records->userInfo());
  return heroes;
}

void UI_SkillPanel::Update() {
  if (refreshAt_ >= 0 && engine::Time::time() >= refreshAt_) {
    // A value below zero means nothing is pending. Clearing it first makes each request run once.
    refreshAt_ = -1;
    RefreshSlotLevel();
  }
}

void UI_SkillPanel::LateUpdate() {
  if (instance_ != this) return;
  BattleManager* battle = BattleManager::nowBattle();
  if (!battle) return;
  // Until the party is on the field its bar is still empty: show the troop it will bring.
  if (!battle->leaderCard())
    Draw(RecordPreview(), static_cast<float>(battle->now()));
  else
    Draw(battle->skillPanel, static_cast<float>(battle->now()));
}

void UI_SkillPanel::SetOpenSlot(int num) {
  // num counts from 0; a number outside the bar is ignored.
  if (num < 0 || num >= static_cast<int>(skillCards.size()) || !skillCards[num]) return;
  skillCards[static_cast<size_t>(num)]->PlayOpenAni();
}

void UI_SkillPanel::RefreshWithNew() {
  UserInfo::User* user = UserInfoManager::user();
  // The count includes the slot just opened, so with 4 open slots the one to play is index 3.
  if (user) SetOpenSlot(user->openSlotCount - 1);
  // The delay leaves the opening flash time to play before the battle's model is refreshed.
  // Another purchase in the meantime moves the time back, and one refresh serves both.
  refreshAt_ = engine::Time::time() + kRefreshDelay;
}

void UI_SkillPanel::RefreshSlotLevel() {
  UserInfoManager* records = UserInfoManager::Instance();
  BattleManager* battle = BattleManager::nowBattle();
  // Only a battle's model needs this; RecordPreview reads the record anew on each frame.
  if (battle && records && records->userInfo())
    battle->skillPanel.RefreshSlotLevel(*records->userInfo());
}

void UI_SkillPanel::OpenSlot() {
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* record = records ? records->userInfo() : nullptr;
  if (!record) return;
  PopupManager* popups = PopupManager::Instance();
  BigInteger paid;
  CardGrowth::Result result = CardGrowth::OpenSlot(*record, paid);
  // Too few pearls is the player's case and gets a toast; other failures only go to the log.
  if (result == CardGrowth::Result::pearlsShort) {
    if (popups) popups->ToastMessage(kPearlsShort);
    return;
  }
  if (result != CardGrowth::Result::ok) {
    engine::Log::Warning("UI_SkillPanel: slot " + std::to_string(record->user.openSlotCount + 1) +
                         " cannot be opened (no price or every slot open)");
    return;
  }
  // From here on the slot is open in the record, and what follows only updates the display, so a
  // missing panel or popup manager doesn't undo the purchase.
  if (PopupManager::IsShown(E_Popup::troop))
    SceneCommands::refreshes().RefreshTroopSlots();
  if (instance_) instance_->RefreshWithNew();
  if (popups) popups->ToastMessage(kSlotOpened);
}
