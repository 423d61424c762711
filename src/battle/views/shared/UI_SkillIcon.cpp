/*
 * Lays out a skill icon and binds the parts a caller fills to public pointers, which stay null
 * until Build has run. The picked mark and the top-level mark start hidden, so a caller switches
 * on what applies.
 */
#include "battle/views/shared/UI_SkillIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_SkillIcon::Build(ScreenBuilder& ui) {
  ui.Root().Size(88, 88);
  ui.Image("Frame", "item_box_3").Fill();
  ui.Image("Skill").Fill(6).Bind("imgSkill", imgSkill);
  ui.Image("Clicked", "item_box_0").Fill(-4).Color(Palette::Gold()).Active(false)
      .Bind("goClicked", goClicked);
  ui.Label("Level", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 4).Size(80, 22).Bold()
      .Bind("textSkillLevel", textSkillLevel);
  ui.Label("Max", "MAX", Palette::kSmallSize).At(UiAlign::Top, 0, -4).Size(80, 22).Bold()
      .TextColor(Palette::Gold()).Active(false).Bind("goLevelMax", goLevelMax);
}
