/*
 * Builds a skill panel and fills it from one skill row and the owning card's level. Build creates
 * the widgets and binds them to the component's pointers; Set then writes through those pointers
 * without checking them, so Build has to run first. Set keeps a shared pointer to the row it last
 * showed.
 */
#include "screens/growth/UI_SkillDetail.h"

#include "app/IllustManager.h"
#include "core/NumberText.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/TableDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "screens/growth/CardScreenText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_SkillDetail::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(420, 120);
  ui.Image("Back", "row").Fill().Raycast(false);
  ui.Image("Icon", "icon_burst").At(UiAlign::TopLeft, 8, -8).Size(64, 64).Raycast(false)
      .Bind("icon", icon);
  // Name and cool-down stand at the top beside the icon; the description takes the rest, so a
  // short panel still gives it two lines.
  ui.Label("Name", "", 20).FillX(80, 8).Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 26)
      .Pos(36, -4).Bold().Align(engine::TextAnchor::MiddleLeft).BestFit(12, 20)
      .Bind("textName", textName);
  ui.Label("CoolTime", "", 15).FillX(80, 8).Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 16)
      .Pos(36, -28).Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Muted())
      .Bind("textCoolTime", textCoolTime);
  ui.Label("Description", "", 15).Fill(80, 44, 8, 2).Align(engine::TextAnchor::UpperLeft)
      .BestFit(12, 15).Bind("textDescription", textDescription);
}

void UI_SkillDetail::Set(std::shared_ptr<DatabaseSkill::SkillData> skill, const CardInfo& cardItem) {
  data = std::move(skill);
  // A null skill blanks the three texts and leaves before any row field is read.
  if (!data) {
    textName->SetText("");
    textCoolTime->SetText("");
    textDescription->SetText("");
    return;
  }
  icon->SetSprite(CardScreenText::SkillIcon(data->skill_icon));
  // The colour travels inside the string as a rich text tag, so the label's own colour stays
  // untouched.
  textName->SetText("<color=#" + CardScreenText::AttributeHex(data->attribute_type, false) + ">" +
                    CardScreenText::Get(data->name_string_idx) + "</color>");
  textCoolTime->SetText(CardScreenText::Get(10024, {Tabrel::QX::NumberText::Format(data->cooltime_second), "ffffff"}));
  // The lookup is given the level less one: a card at level 1 passes 0, and one at level 5 passes
  // 4.
  if (TableDataManager::Exists())
    textDescription->SetText(TableDataManager::Instance()->GetSkillString(*data, cardItem.level - 1));
}
