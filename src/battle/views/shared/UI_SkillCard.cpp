/*
 * Builds one hero slot and redraws it from a SkillBarModel::Slot. Draw shows the card, the plus
 * button or the lock as the slot's flags say, and compares the slot with the last shown values so
 * that card face and lock text are refilled only on a change. Flashes go through the animator:
 * PlayAni and PlayOpenAni set a trigger, and LateUpdate reads the animator's state back to colour
 * the flash image. Build has to come before both, since they use the bound parts unchecked. Taps
 * on the plus button and the lock lead to popups, not to the model.
 */
#include "battle/views/shared/UI_SkillCard.h"

#include <memory>

#include "app/InputManager.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "core/PlainText.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/SceneCommands.h"
#include "frame/PopupManager.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {

// "Show" and "open" play once and fall back to the idle state.
std::shared_ptr<const engine::AnimatorController> CardController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{"Show", engine::AnimatorParameterType::Trigger, 0},
                     {"open", engine::AnimatorParameterType::Trigger, 0}};
    engine::AnimationClip flash{"flash", UI_SkillCard::kFlashSeconds, false, {}};
    c->states = {engine::AnimatorState{"Idle", {}, 1}, engine::AnimatorState{"Show", flash, 1},
                 engine::AnimatorState{"open", flash, 1}};
    // An empty source name lets the trigger start its flash from whichever state is playing.
    for (const char* trigger : {"Show", "open"})
      c->transitions.push_back({"", trigger, {{trigger, engine::AnimatorConditionMode::If, 0}}});
    // The way back has no condition to meet: it opens once the flash has played through, so nobody
    // has to reset the state.
    for (const char* state : {"Show", "open"})
      c->transitions.push_back({state, "Idle", {}, true, 1});
    c->defaultState = "Idle";
    return c;
  }();
  return controller;
}

// Without an InputManager the answer is no, and taps on the slot's buttons do nothing.
bool CanOpenPopup() {
  InputManager* input = InputManager::Instance();
  return input && input->canOpenPopup();
}

}  // namespace

void UI_SkillCard::Build(ScreenBuilder& ui) {
  ui.Root().Size(64, 88);
  ani = ui.Root().object()->AddComponent<engine::Animator>();
  ani->SetController(CardController());
  ui.Image("Back", "item_box_0").Fill().Color(Palette::Panel());
  ui.Widget<UI_CardFace>("UI_SmallCard").Fill(2).Active(false).Bind("smallCard", smallCard);
  // A tile this small keeps the level readable: it takes the stars' room.
  smallCard->goStars->SetActive(false);
  // Anchors at opposite corners with no size difference stretch the level text over its whole
  // parent.
  smallCard->textLevel->transform().SetAnchors({0, 0}, {1, 1});
  smallCard->textLevel->transform().SetSizeDelta({0, 0});
  ui.Image("TimeCount").Fill(2).Color(Palette::Shade()).Raycast(false)
      .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginBottom, 0)
      .Active(false).Bind("imgTimeCount", imgTimeCount);
  ui.Button("PlusBtn", "", ButtonStyle::Grey).Fill(6).Icon("icon_plus", 32).Active(false)
      .OnClick([this] { OnClickTroopBtn(); }).Bind("goPlusBtn", goPlusBtn);
  ui.Button("LockBtn", "", ButtonStyle::Grey).Fill(2).Icon("icon_lock", 30).Active(false)
      .OnClick([this] { OnClickLock(); }).Bind("goLockBtn", goLockBtn).Children([&] {
        ui.Label("OpenLevel", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 2).Size(60, 30)
            .Bold().BestFit(9, Palette::kSmallSize).Raycast(false)
            .Bind("textOpenLevel", textOpenLevel);
      });
  // Added last so that it lies over the card and both buttons; with raycasts off, taps still reach
  // them. It starts at alpha 0, and LateUpdate sets its colour.
  ui.Image("Flash", "item_box_0").Fill(-3).Color({1, 1, 1, 0}).Raycast(false)
      .Bind("imgFlash", imgFlash);
}

// The level is only part of the key: it isn't passed to the face, but a change of it makes the
// owned card be read again. Both stored values start at -1, so the first real card gets through.
void UI_SkillCard::ShowCard(int cardIdx, int level) {
  if (cardIdx == shownCard_ && level == shownLevel_) return;
  shownCard_ = cardIdx;
  shownLevel_ = level;
  // Index 0 stands for no card. It is remembered all the same, so the card that comes next counts
  // as a change and is drawn.
  if (cardIdx == 0) return;
  UserInfoManager* records = UserInfoManager::Instance();
  CardInfo* owned = records && records->userInfo()
                        ? records->userInfo()->inventory.GetCard(cardIdx)
                        : nullptr;
  // An owned card shows the player's own record of it; a card the inventory lacks is drawn from
  // its index alone.
  if (owned)
    smallCard->SetCardInfo(*owned);
  else
    smallCard->SetCardIdx(cardIdx);
}

void UI_SkillCard::Draw(const SkillBarModel::Slot& slot, float now) {
  // With 3 shown, a slot at 4 plays the flash, while a slot back at 0 is only stored, so that its
  // next firing, 1, counts as new again. Several firings between two draws play one flash.
  if (slot.fired != shownFired_) {
    // A bar refilled for a new battle starts counting again; only a new firing plays.
    if (slot.fired > shownFired_) PlayAni();
    shownFired_ = slot.fired;
  }
  smallCard->gameObject()->SetActive(slot.isSpawn);
  if (slot.isSpawn) ShowCard(slot.cardIdx, slot.level);
  goPlusBtn->SetActive(!slot.isLock && !slot.isSpawn);
  goLockBtn->SetActive(slot.isLock);
  // The text is looked up again only when the open level changes. "{0}" takes the level, so the
  // fallback "Lv.{0}" with level 12 reads "Lv.12".
  if (slot.isLock && slot.openLevel != shownOpenLevel_) {
    shownOpenLevel_ = slot.openLevel;
    std::string text = TableDataManager::Exists()
                           ? TableDataManager::Instance()->GetLocalString(kOpenLevelText)
                           : "Lv.{0}";
    textOpenLevel->SetText(PlainText::ReplaceAll(text, "{0}", std::to_string(slot.openLevel)));
  }
  // A negative fill means no overlay, and an empty slot is given -1 for that reason. A fill of 0
  // still leaves the image active.
  const float fill = slot.isSpawn ? SkillBarModel::OverlayFill(slot, now) : -1;
  imgTimeCount->gameObject()->SetActive(fill >= 0);
  if (fill >= 0) imgTimeCount->SetFillAmount(fill);
}

std::string UI_SkillCard::aniState() const {
  return ani ? ani->GetCurrentAnimatorStateInfo(0).name : "";
}

void UI_SkillCard::LateUpdate() {
  // The flash fades over the length of "Show" (gold) or "open" (white).
  engine::AnimatorStateInfo state = ani->GetCurrentAnimatorStateInfo(0);
  float alpha = 0;
  engine::Color color = engine::Color::White();
  if (state.name == "Show" || state.name == "open") {
    // Alpha falls from 0.8 to 0 over the clip: half way through it is 0.4. The limit of 1 keeps it
    // from going negative if the time runs past the end before the state changes. In "Idle" it
    // stays 0, which hides the flash.
    alpha = 0.8f * (1 - std::min(1.0f, state.normalizedTime));
    if (state.name == "Show") color = Palette::Gold();
  }
  color.a = alpha;
  imgFlash->SetColor(color);
}

void UI_SkillCard::PlayAni() {
  ani->SetTrigger("Show");
}

void UI_SkillCard::PlayOpenAni() {
  ani->SetTrigger("open");
}

void UI_SkillCard::OnClickTroopBtn() {
  if (!CanOpenPopup()) return;
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  LimitationManager* limits = LimitationManager::Instance();
  // A missing LimitationManager counts as not yet unlocked, so the toast comes up instead of the
  // popup.
  if (limits && limits->troopFormation)
    popups->OpenPopup(E_Popup::troop);
  else
    popups->ToastForLimit(kTroopLimit);
}

void UI_SkillCard::OnClickLock() {
  if (!CanOpenPopup()) return;
  // Nothing is bought here: the purchase is handed over as a callback, and UI_SkillPanel::OpenSlot
  // does the paying. It is static, so the callback holds no pointer to this card.
  SceneCommands::openers().AskOpenSlot([] { UI_SkillPanel::OpenSlot(); }, nullptr);
}
