/*
 * Shows one picked-up item as a ticker line and walks it through its life. Set fills the line,
 * starts the hide routine and enters at order 0; SetOrder then moves it up one place per call, and
 * a line ends either in Free, when pushed out, or in IEHide, when its time is up. Both ends clear
 * isActive, which marks the line as free for reuse, and transRoutine. Position, scale and alpha
 * all follow from order through the three static getters.
 */
#include "frame/UI_LeftRewardItem.h"

#include <algorithm>

#include "core/BigNumber.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

namespace {

// By order 0 to 5; a line pushed to order 5 is removed instead.
constexpr float kPositions[] = {-28.5f, 59.2f, 137.0f, 200.4f, 259.2f, 290.0f};

// Both ends count as small: 201 and 508 are drawn at 55, while 200 and 509 get the full 85.
bool IsSmallIcon(int id) {
  return id >= 201 && id <= 508;
}

}  // namespace

void UI_LeftRewardItem::Build(ScreenBuilder& ui) {
  ui.Root().Size(280, 80).Group(1).Bind("rt", rt).Bind("canvasGroup", canvasGroup);
  ui.Object("Line").Fill().Bind("go", go).Children([&] {
    ui.Image("Back", "panel_dark").Fill().Color(Palette::Hex(0x0E121C, 0.7f)).Raycast(false);
    ui.Image("Icon", "icon_gold").At(UiAlign::Left, 12, 0).Size(85, 85).Raycast(false)
        .Bind("imgIcon", imgIcon);
    ui.Label("Count", "").At(UiAlign::Left, 108, 0).Size(164, 60).Bold()
        .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Gold())
        .BestFit(14, Palette::kBodySize).Bind("textCount", textCount);
  });
}

// go is the child "Line", not the item's own object, so hiding a line leaves the object that holds
// this component as it was.
void UI_LeftRewardItem::Awake() {
  go->SetActive(false);
}

engine::Vec2 UI_LeftRewardItem::GetScale(int order) {
  float s = 1.0f;
  switch (order) {
    case 2: s = 0.8f; break;
    case 3: s = 0.7f; break;
    case 4: s = 0.6f; break;
    case 5: s = 0.3f; break;
    default: break;
  }
  return {s, s};
}

// Orders 0 and 1 stay opaque, so the two newest lines read equally well; the dimming starts at
// order 2.
float UI_LeftRewardItem::GetAlpha(int order) {
  switch (order) {
    case 2: return 0.7f;
    case 3: return 0.6f;
    case 4:
    case 5: return 0.5f;
    default: return 1.0f;
  }
}

// The range check keeps a bad order from reading outside kPositions.
engine::Vec2 UI_LeftRewardItem::GetPos(int order) {
  if (order < 0 || order > 5) return {0, 0};
  return {0, kPositions[order]};
}

void UI_LeftRewardItem::Set(const InventoryItemInfo& info) {
  engine::TweenManager::Kill(gameObject());
  go->SetActive(true);
  // Must be set before SetOrder(0) below, which returns at once on an inactive line.
  isActive = true;
  canvasGroup->SetAlpha(1);
  imgIcon->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(info.idx)));
  float size = IsSmallIcon(info.idx) ? 55 : 85;
  imgIcon->transform().SetSizeDelta({size, size});
  textCount->SetText("+ " + BigNumber::GetBigIntegerStringForKorean(info.count));
  // A reused line may still have its old hide routine waiting, which would hide the new reward too
  // early.
  StopRoutine(transRoutine);
  transRoutine = StartRoutine(IEHide(kStay));
  SetOrder(0);
}

void UI_LeftRewardItem::Free() {
  engine::TweenManager::Kill(gameObject());
  StopRoutine(transRoutine);
  transRoutine = {};
  isActive = false;
  go->SetActive(false);
}

void UI_LeftRewardItem::SetOrder(int newOrder) {
  if (!isActive) return;
  if (newOrder >= 5) {
    Free();
    return;
  }
  if (newOrder == 0) {
    engine::TweenManager::Kill(gameObject());
    order = 0;
    rt->SetAnchoredPosition(GetPos(0));
    rt->SetLocalScale({0.2f, 0.2f, 0.2f});
    engine::Tweens::DOScale(*rt, 1.0f, 0.1f)->SetEase(engine::Ease::InOutExpo);
    canvasGroup->SetAlpha(1);
    return;
  }
  // Written at once, not tweened. On a line that is already fading this lifts the alpha again, and
  // IEHide carries on down from the new value.
  canvasGroup->SetAlpha(GetAlpha(newOrder));
  order = newOrder;
  // Snaps to the place below first, so the slide covers exactly one step even if the last one was
  // cut short: order 2 runs from 59.2 to 137.0.
  rt->SetAnchoredPosition(GetPos(newOrder - 1));
  engine::Tweens::DOAnchorPos(*rt, GetPos(newOrder), 0.2f)->SetEase(engine::Ease::Linear);
  engine::Vec2 scale = GetScale(newOrder);
  engine::Tweens::DOScale(*rt, {scale.x, scale.y, 1}, 0.2f)->SetEase(engine::Ease::Linear);
}

engine::Routine UI_LeftRewardItem::IEHide(float delay) {
  co_await engine::WaitForSeconds{delay};
  float t = 0;
  while (t < kFade) {
    t += engine::Time::deltaTime();
    float alpha = canvasGroup->alpha();
    // Each frame scales what is left of the alpha by a growing share, so the fade speeds up and
    // works from whatever alpha the order gave. With 0.1 s frames, 1 becomes about 0.67, then
    // 0.22, then nearly 0.
    canvasGroup->SetAlpha(alpha + (0 - alpha) * std::min(1.0f, t * 3.33f));
    co_await engine::NextFrame{};
  }
  transRoutine = {};
  isActive = false;
  go->SetActive(false);
}
