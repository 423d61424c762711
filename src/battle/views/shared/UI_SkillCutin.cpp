/*
 * Draws skill cut-ins on a single band that all entries share. Show starts the timing of one
 * entry, fills the face and the title and makes that entry the drawn one. Draw then has to be
 * called with the running time: it steps every entry and places the face, title and band from the
 * state of the drawn one. Times passed to Show and Draw have to come from the same clock, as the
 * slide is measured between them.
 */
#include "battle/views/shared/UI_SkillCutin.h"

#include <algorithm>

#include "battle/rules/shared/BattleCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

// Band and title start hidden; Draw turns them on and off from the state of the cut-in.
void UI_SkillCutin::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1400, 310).Children([&] {
    ui.Image("Band")
        .At(UiAlign::Center, 0, 40)
        .Size(1400, 230)
        .Color(PixelCanvas::WithAlpha(Palette::Background(), 0.8f))
        .Raycast(false)
        .Active(false)
        .Bind("goBand", goBand)
        .Bind("imgBand", imgBand)
        .Children([&] {
          ui.Image("Edge").At(UiAlign::Top).Size(1400, 6).Color(Palette::Gold()).Raycast(false);
          ui.Image("EdgeLow")
              .At(UiAlign::Bottom)
              .Size(1400, 6)
              .Color(Palette::Gold())
              .Raycast(false);
          ui.Widget<UI_CardFace>("Illust")
              .At(UiAlign::Center)
              .Size(180, 240)
              .Bind("imgIllust", imgIllust);
          ui.Object("SkillText")
              .At(UiAlign::Center, 260, 0)
              .Size(520, 80)
              .Active(false)
              .Bind("goSkillText", goSkillText)
              .Children([&] {
                ui.Label("Text", "", Palette::kTitleSize + 10)
                    .Fill()
                    .Bold()
                    .TextColor(Palette::Gold())
                    .Bind("textSkill", textSkill);
              });
        });
  });
}

void UI_SkillCutin::Show(int entry, const BattleCard& card, int order, const std::string& title,
                         float now) {
  if (entry < 0 || entry >= kEntries) return;
  SkillCutin& cutin = cutins[static_cast<size_t>(entry)];
  // Entries 0 to 2 start with the given order. The others use the default form, which ignores
  // order, and its flag is true for entry 3 only.
  if (entry < 3)
    cutin.Show(card.baseData.character_img_name, 0, order, now);
  else
    cutin.ShowDefault(card.baseData.character_img_name, entry == 3, now);
  // Serves as the side in Draw: -1 turns the face's path round for entry 4.
  cutin.scaleX = entry == 4 ? -1.0f : 1.0f;
  if (imgIllust) {
    // A card with an item shows that item's own info; one without is drawn from its base data.
    if (card.item)
      imgIllust->SetCardInfo(*card.item);
    else
      imgIllust->SetCard(card.baseData, "", 0, 0);
  }
  if (textSkill) textSkill->SetText(title);
  // The latest call wins the band. An earlier entry may still be running, but it is no longer
  // drawn.
  drawn_ = entry;
}

void UI_SkillCutin::StopCutin() {
  for (int k = 0; k < 4; ++k) cutins[static_cast<size_t>(k)].Stop();
}

bool UI_SkillCutin::anyVisible() const {
  return std::any_of(cutins.begin(), cutins.end(), [](const SkillCutin& c) { return c.visible(); });
}

void UI_SkillCutin::Draw(float now) {
  // Entries that aren't drawn are stepped too, because anyVisible asks all of them.
  for (SkillCutin& cutin : cutins) cutin.Step(now);
  const SkillCutin* shown = drawn_ >= 0 && cutins[static_cast<size_t>(drawn_)].visible()
                                ? &cutins[static_cast<size_t>(drawn_)]
                                : nullptr;
  if (goBand) goBand->SetActive(shown != nullptr);
  if (!shown) return;
  // The face slides in from its side while the picture shows, then the band fades.
  const float t = now - shown->shownAt();
  const float side = shown->scaleX;
  // Reaches 1 after 0.15 s and stays there. At 0.075 s it is 0.5, so the face is at -260 - 250 =
  // -510; it comes from -760 and rests at -260. With side -1 the same path runs from 760 to 260.
  const float slide = std::clamp(t / 0.15f, 0.0f, 1.0f);
  if (imgIllust) {
    imgIllust->gameObject()->SetActive(shown->illustVisible());
    imgIllust->gameObject()->transform().SetAnchoredPosition(
        {side * (-260 - 500 * (1 - slide)), 0});
  }
  if (goSkillText) goSkillText->SetActive(shown->titleVisible());
  // The band is darker while the picture shows and lighter for whatever time remains after it.
  const float fade = shown->illustVisible() ? 0.8f : 0.5f;
  if (imgBand) imgBand->SetColor(PixelCanvas::WithAlpha(Palette::Background(), fade));
}
