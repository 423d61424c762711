/*
 * Draws one stat row: a title and five values placed by fractions of the row's width. SetTitle
 * stores the sign that SetText writes before each value, so it has to be called first, and both
 * need the labels bound by Build.
 */
#include "screens/growth/UI_MonarchInfoItem.h"

#include <cstdio>

#include "core/NumberText.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_MonarchInfoItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(900, 30);
  ui.Label("Title", "", 16).Span(0, 0, kTitleWidth, 1).Align(engine::TextAnchor::MiddleLeft)
      .BestFit(12, 16).Bind("titleText", titleText);
  for (int k = 0; k < kColumns; ++k)
    ui.Label("Value" + std::to_string(k), "", 16).Span(ColumnStart(k), 0, ColumnStart(k + 1), 1)
        .TextColor(Palette::Muted()).Plain().NoWrap().BestFit(12, 16)
        .Bind("texts" + std::to_string(k), texts[k]);
}

void UI_MonarchInfoItem::SetTitle(int o, const std::string& title, const std::string& p,
                                  const std::string& s) {
  order = o;
  titleName = title;
  prefix = p;
  // SetText goes by isPercent for the unit, not by this suffix.
  suffix = s.empty() ? "-" : s;
  // The sign and unit go with the values, not into the title.
  titleText->SetText(title);
}

void UI_MonarchInfoItem::SetText(const std::vector<float>& floats, bool isPercent) {
  // Surplus values are ignored, and columns without a value keep their earlier text.
  for (int k = 0; k < kColumns && k < static_cast<int>(floats.size()); ++k) {
    std::string value;
    if (isPercent) {
      char buf[32];
      // With sign "+", 0.125 becomes "+12.50%".
      std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(floats[k]) * 100.0);
      value = buf;
    } else {
      value = Tabrel::QX::NumberText::Format(floats[k]);
    }
    texts[k]->SetText(prefix + value);
  }
}
