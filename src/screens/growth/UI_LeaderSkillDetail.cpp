/*
 * Fills one skill block from a skill row. Build lays out two sides over the same area, goOn with
 * the icon, name, cool-down and description, and goOff with the lock, and Set shows one of them
 * depending on whether it got a row. Set writes through the pointers Build binds, so Build has to
 * run first. Tooltip is static and works from its arguments and the text tables alone.
 */
#include "screens/growth/UI_LeaderSkillDetail.h"

#include <cstdio>

#include "core/NumberText.h"
#include "core/PlainText.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/RowLookup.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/growth/CardScreenText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// "Cooldown {0}s", the seconds in white.
constexpr int kCoolTimeText = 125008;

// The fixed two decimals guarantee a point, which stops the stripping before it reaches the whole
// number: 100 becomes "100.00", then "100.", then "100", while 12.5 ends as "12.5".
std::string Hundredths(float value) {
  // "0.##": up to two decimals, no trailing zeros.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void UI_LeaderSkillDetail::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(440, 140);
  ui.Image("Back", "row").Fill().Raycast(false);
  ui.Object("On").Fill().Bind("goOn", goOn).Children([&] {
    ui.Image("Icon", "icon_burst").At(UiAlign::TopLeft, 8, -8).Size(64, 64).Raycast(false)
        .Bind("icon", icon);
    ui.Image("Filled", "glow").At(UiAlign::TopLeft, 8, -8).Size(64, 64).Raycast(false)
        .Active(false).Bind("filled", filled);
    ui.Label("Name", "", 20).Fill(80, 6, 8, 100).Bold().Align(engine::TextAnchor::MiddleLeft)
        .Bind("textName", textName);
    ui.Label("CoolTime", "", 16).Fill(80, 40, 8, 72).Align(engine::TextAnchor::MiddleLeft)
        .Bind("textCoolTime", textCoolTime);
    ui.Label("Description", "", 15).Fill(8, 76, 8, 4).Align(engine::TextAnchor::UpperLeft)
        .BestFit(9, 15).Bind("textDescription", textDescription);
  });
  ui.Image("Off", "panel_dark").Fill().Raycast(false).Active(false).Bind("goOff", goOff)
      .Children([&] { ui.Image("Lock", "icon_lock").At(UiAlign::Center).Size(56, 56).Raycast(false); });
}

// Replaces the placeholders one after another in the same string, so a value put in early is
// itself searched for the later numbers. A text without a brace returns before any lookup.
std::string UI_LeaderSkillDetail::Tooltip(const DatabaseSkill::SkillData& d, const std::string& text) {
  if (text.find('{') == std::string::npos) return text;
  std::string out = text;
  auto put = [&](int n, const std::string& value) {
    out = PlainText::ReplaceAll(out, "{" + std::to_string(n) + "}", value);
  };
  put(1, CardScreenText::Get(d.target_type == 1 ? 86001 : 86002));
  put(2, std::to_string(d.effect_range));
  // Type numbers are offsets into runs of text ids: attribute types 0 to 2 read 86003 to 86005,
  // and 86006 already starts the skill effect names used for placeholder 5.
  put(3, CardScreenText::Get(86003 + d.attribute_type));
  put(4, Hundredths(d.skill_coefficient * 100));
  put(5, CardScreenText::Get(86006 + d.skill_effect_type));
  put(6, std::to_string(d.repeat_count));
  // Without a status row for the buff, placeholder 7 stays in the text as written.
  auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, d.buff_idx);
  if (status) put(7, CardScreenText::Get(status->name_idx));
  put(8, Tabrel::QX::NumberText::Format(d.buff_duration_time));
  // The interval is scaled by a hundredth, so 50 is shown as 0.5.
  put(9, Tabrel::QX::NumberText::Format(d.projectile_interval * 0.01f));
  return out;
}

// A null skill leaves only the lock side showing; the old texts stay in the hidden side until the
// next row overwrites them.
void UI_LeaderSkillDetail::Set(std::shared_ptr<DatabaseSkill::SkillData> skill) {
  data = std::move(skill);
  goOff->SetActive(!data);
  goOn->SetActive(data != nullptr);
  if (!data) return;
  filled->SetActive(false);
  icon->SetSprite(CardScreenText::SkillIcon(data->skill_icon));
  textName->SetText("<color=#" + CardScreenText::AttributeHex(data->attribute_type, false) + ">" +
                    CardScreenText::Get(data->name_string_idx) + "</color>");
  textCoolTime->SetText(
      TextTable::Get(kCoolTimeText, {Tabrel::QX::NumberText::Format(data->cooltime_second)}));
  textDescription->SetText(Tooltip(*data, CardScreenText::Get(data->tooltip_string_idx)));
}
