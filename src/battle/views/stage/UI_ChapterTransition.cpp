/*
 * Shows the chapter-cleared band at full opacity for a given time, then fades it out and
 * deactivates it. Show sets the line and the moment closing starts; Step, called with the same
 * clock, derives the opacity from that moment alone.
 */
#include "battle/views/stage/UI_ChapterTransition.h"

#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_ChapterTransition::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1600, 720).Group(1).Raycast(false).Children([&] {
    ui.Image("Shade").Fill().Color(engine::Color(0, 0, 0, 0.6f)).Raycast(false);
    ui.Image("Band").At(UiAlign::Center).Size(1600, 150).Color(Palette::Panel()).Raycast(false)
        .Children([&] {
          ui.Image("Line").At(UiAlign::Bottom, 0, 16).Size(520, 4).Color(Palette::Gold())
              .Raycast(false);
          ui.Label("Chapter", "", Palette::kTitleSize).At(UiAlign::Center, 0, 14).Size(900, 60)
              .Bold().BestFit(18, Palette::kTitleSize).TextColor(Palette::Gold())
              .Bind("textChapter", textChapter);
          ui.Label("Clear", TextTable::Get(125502), Palette::kBodySize).At(UiAlign::Center, 0, -28)
              .Size(400, 34).TextColor(Palette::Text());
        });
  });
}

// Shown at 10 for 1 second, the band is full until 11, at half opacity at 11.25 and gone at 11.5.
void UI_ChapterTransition::Show(float now, float time, const std::string& chapterLine) {
  if (textChapter) textChapter->SetText(chapterLine);
  closeAt_ = now + time;
  gameObject()->SetActive(true);
  // Stepping at once restores full opacity, which an earlier fade may have left near zero.
  Step(now);
}

void UI_ChapterTransition::Step(float now) {
  if (!gameObject()->activeSelf()) return;
  auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
  // Leaving here once the fade is over also keeps the opacity below from turning negative.
  if (now >= closeAt_ + kCloseTime) {
    gameObject()->SetActive(false);
    return;
  }
  // Closing: the band fades over its last half second.
  float a = now <= closeAt_ ? 1.0f : 1 - (now - closeAt_) / kCloseTime;
  if (group) group->SetAlpha(a);
}

bool UI_ChapterTransition::isShown() const {
  return gameObject()->activeSelf();
}
