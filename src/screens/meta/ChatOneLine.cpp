/*
 * Scrolls one line of text across a masked background. Start sets the text and launches IEPlace,
 * which sizes and positions the content a frame later and then sets placed_. Until that flag is
 * set Update leaves the position alone, so scrolling starts from a measured width.
 */
#include "screens/meta/ChatOneLine.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void ChatOneLine::Build(ScreenBuilder& ui) {
  ui.Root().Size(900, 104);
  ui.Image("Background", "panel_dark").At(UiAlign::Top, 0, -24).Size(900, 56)
      .Bind("background", background).Children([&] {
        ui.Object("Content").At(UiAlign::Left).Pivot(0, 0.5f).Size(900, 56)
            .Bind("content", content).Children([&] {
              ui.Label("Text", "", Palette::kBodySize).Fill().Plain().NoWrap()
                  .Align(engine::TextAnchor::MiddleLeft).Bind("textContent", textContent);
            });
      });
  // The line shows only where it runs across the background.
  background->gameObject()->AddComponent<engine::RectMask>();
}

float ChatOneLine::contentWidth() const {
  return content->sizeDelta().x;
}

float ChatOneLine::backgroundWidth() const {
  return background->sizeDelta().x;
}

void ChatOneLine::Start() {
  textContent->SetText(kSample);
  textContent->SetPlayerWritten(true);
  StartRoutine(IEPlace());
}

engine::Routine ChatOneLine::IEPlace() {
  engine::NextFrame layout;
  // Waits a frame after the text is set before its preferred width is read.
  co_await layout;
  // The box is as wide as its line, then starts beyond the right edge.
  content->SetSizeDelta({textContent->preferredWidth(), content->sizeDelta().y});
  const float start = startInView ? kViewMargin : contentWidth() + backgroundWidth() + kStartGap;
  content->SetAnchoredPosition({start, content->anchoredPosition().y});
  placed_ = true;
}

void ChatOneLine::Update() {
  if (!placed_) return;
  engine::Vec2 at = content->anchoredPosition();
  at.x += speed * engine::Time::deltaTime();
  // Adding the distance instead of assigning it keeps the overshoot: with the same line, -2
  // becomes 1398.
  if (at.x < 0) at.x += contentWidth() + backgroundWidth();
  content->SetAnchoredPosition(at);
}
