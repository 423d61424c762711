/*
 * Draws one grade button from a check mark, a title bar and a label, and switches it between gold
 * and muted. Build must run first, because the other methods write to the widgets it binds.
 */
#include "screens/meta/UI_BattlePassLevelMenu.h"

#include "data/DatabaseStore/BattlePassData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/meta/MetaUi.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_BattlePassLevelMenu::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(150, 56);
  ui.Image("Check").Fill(-3).Color(Palette::Gold()).Raycast(false).Bind("goCheck", goCheck);
  ui.Image("Back").Fill().Color(Palette::TitleBar()).Raycast(false);
  ui.Label("Name", "").Fill().Bold().Raycast(false).Bind("textName", textName);
}

void UI_BattlePassLevelMenu::SetData(const DatabaseStore::BattlePassData& bpd) {
  textName->SetText(MetaUi::Text(124027, {std::to_string(bpd.pass_tier)}));
  // Filling a button also unlights it, so the lit one is chosen by a SetOn(true) after this.
  SetOn(false);
}

void UI_BattlePassLevelMenu::SetOn(bool isOn) {
  textName->SetColor(isOn ? Palette::Gold() : Palette::Muted());
  goCheck->SetActive(isOn);
}
