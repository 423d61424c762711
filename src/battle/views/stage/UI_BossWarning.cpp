/*
 * Shows a warning band until a set time on the caller's clock. Show stores the end time and Step
 * compares it with the current time, so the band stays up unless Step keeps being called.
 */
#include "battle/views/stage/UI_BossWarning.h"

#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {
constexpr int kWarningSize = 56;
}  // namespace

void UI_BossWarning::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center, 0, 60).Size(1600, 130).Raycast(false).Children([&] {
    ui.Image("Band").Fill().Color(engine::Color(0.55f, 0.05f, 0.08f, 0.85f)).Raycast(false);
    ui.Image("EdgeTop").At(UiAlign::Top).Size(1600, 6).Color(Palette::Gold()).Raycast(false);
    ui.Image("EdgeBottom").At(UiAlign::Bottom).Size(1600, 6).Color(Palette::Gold())
        .Raycast(false);
    // The banner's word is a table text, so it reads in the chosen language.
    ui.Label("Warning", TextTable::Get(125501), kWarningSize).Fill().Bold()
        .TextColor(Palette::Text())
        .Bind("textWarning", textWarning);
  });
}

// A second call replaces the end time, so it can shorten the showing as well as extend it.
void UI_BossWarning::Show(float until) {
  until_ = until;
  gameObject()->SetActive(true);
}

// The end time itself already counts as over.
void UI_BossWarning::Step(float now) {
  if (gameObject()->activeSelf() && now >= until_) gameObject()->SetActive(false);
}

bool UI_BossWarning::isShown() const {
  return gameObject()->activeSelf();
}
