/*
 * Lays out one toast line and times it: ShowToast restarts the pop and sets an end time, and
 * Update hides the object once the game clock has passed it.
 */
#include "frame/ToastMessage.h"

#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/TweenManager.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void ToastMessage::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Bottom, 0, 0).Size(760, 72).Active(false).Bind("rt", rt);
  ui.Panel("Back").Fill().Raycast(false);
  ui.Label("Text", "").Fill(24, 6, 24, 6).BestFit(16, Palette::kBodySize).Bind("textToast",
                                                                               textToast);
}

void ToastMessage::ShowToast(const std::string& msg, float duration) {
  ++showCount;
  // The pop-in the "Show" trigger stands for.
  engine::TweenManager::Kill(gameObject());
  // Starting again from 0.8 makes a line that is reused in mid-pop grow anew rather than carry on
  // from its current scale.
  transform().SetLocalScale({0.8f, 0.8f, 1});
  engine::Tweens::DOScale(transform(), 1.0f, 0.12f);
  textToast->SetText(msg);
  endTime = engine::Time::time() + duration;
  SetPos(0);
}

void ToastMessage::SetPos(int position) {
  num = position;
  transform().SetAnchoredPosition({0, num * kLineStep});
}

void ToastMessage::Update() {
  if (endTime < engine::Time::time()) gameObject()->SetActive(false);
}
