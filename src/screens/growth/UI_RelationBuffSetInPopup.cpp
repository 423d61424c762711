/*
 * Shows one line of a bonus table in a marked or an unmarked look. Build lays out a narrow check
 * area and a wide description in the unmarked look; SetText then switches the check and both
 * background colours together and writes the text, so a line can be reused for either state.
 */
#include "screens/growth/UI_RelationBuffSetInPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ScreenBuilder.h"

void UI_RelationBuffSetInPopup::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(560, 46);
  // Unmarked colours until the popup marks a line.
  ui.Image("AwakenUp", "").Span(0, 0, 0.18f, 1).Color(engine::Color(0.49f, 0.43f, 0.34f)).Raycast(false)
      .Bind("imgBackgroundAwakenUp", imgBackgroundAwakenUp)
      .Children([&] {
        ui.Image("Check", "icon_check").At(UiAlign::Center).Size(34, 34).Raycast(false)
            .Active(false).Bind("goCheck", goCheck);
      });
  ui.Image("Description", "").Span(0.19f, 0, 1, 1).Color(engine::Color(0.63f, 0.55f, 0.45f))
      .Raycast(false)
      .Bind("imgBackgroundDescription", imgBackgroundDescription)
      .Children([&] {
        ui.Label("Text", "", 20).Fill(10, 0, 10, 0).Align(engine::TextAnchor::MiddleLeft)
            .BestFit(10, 20).Bind("textDescription", textDescription);
      });
}

void UI_RelationBuffSetInPopup::SetText(bool isChecked, const std::string& description) {
  goCheck->SetActive(isChecked);
  // The unmarked colours here and below repeat those in Build; change them in both places, or a
  // line will change shade at its first SetText.
  imgBackgroundAwakenUp->SetColor(isChecked ? engine::Color(0.4f, 0.29f, 0.16f)
                                            : engine::Color(0.49f, 0.43f, 0.34f));
  imgBackgroundDescription->SetColor(isChecked ? engine::Color(0.64f, 0.42f, 0.19f)
                                               : engine::Color(0.63f, 0.55f, 0.45f));
  textDescription->SetText(description);
}
