/*
 * Draws a downward arrow from a shaft and a head under one invisible body, then moves that body
 * every frame. Moving only the body leaves the object's own position to whoever places it.
 */
#include "frame/UI_TutorialArrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_TutorialArrow::Build(ScreenBuilder& ui) {
  ui.Root().Size(120, 160);
  ui.Image("Body", "").At(UiAlign::Center, 0, 0).Size(0, 0).Color({1, 1, 1, 0}).Raycast(false)
      .Bind("rtBody", rtBody).Children([&] {
        ui.Image("Shaft", "").At(UiAlign::Bottom, 0, 34).Size(16, 40)
            .Color(Palette::Gold()).Raycast(false);
        // The head's point faces down at the target.
        ui.Label("Head", "\u25BC", 54).At(UiAlign::Bottom, 0, -6).Size(60, 50)
            .TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleCenter).Raycast(false);
      });
}

void UI_TutorialArrow::Update() {
  if (!rtBody) return;
  // The absolute sine runs from 0 to 1, so the body's height swings between 8 and 22 and touches
  // bottom about every 0.63 seconds.
  const float bounce = std::fabs(std::sin(engine::Time::unscaledTime() * kBounceSpeed));
  rtBody->SetLocalPosition({0, 8 + bounce * kBounceHeight, 0});
}
