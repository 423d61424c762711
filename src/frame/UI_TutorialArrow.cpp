#include "frame/UI_TutorialArrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_TutorialArrow::Build(ScreenBuilder& ui) {
  ui.Root().Size(0, 0);
  ui.Image("Body", "").At(UiAlign::Center, 0, 0).Size(0, 0).Color({1, 1, 1, 0}).Raycast(false)
      .Bind("rtBody", rtBody).Children([&] {
        ui.Image("Shaft", "").At(UiAlign::Bottom, 0, 30).Size(18, 46)
            .Color(Palette::Gold()).Raycast(false);
        engine::GameObject* head = nullptr;
        ui.Image("Head", "").At(UiAlign::Bottom, 0, 14).Size(34, 34)
            .Color(Palette::Gold()).Raycast(false).Bind("goHead", head);
        // A square on its corner: the point faces down at the target.
        head->transform().SetLocalRotation(45);
      });
}

void UI_TutorialArrow::Update() {
  if (!rtBody) return;
  const float bounce = std::fabs(std::sin(engine::Time::unscaledTime() * kBounceSpeed));
  rtBody->SetLocalPosition({0, 8 + bounce * kBounceHeight, 0});
}
