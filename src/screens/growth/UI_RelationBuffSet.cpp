/*
 * Shows one bonus as a title on the left and a percentage on the right. SetText writes both
 * labels, which Build must have bound, and gets the number's text from Percent.
 */
#include "screens/growth/UI_RelationBuffSet.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_RelationBuffSet::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(290, 40);
  ui.Image("Back", "row").Fill().Raycast(false);
  ui.Label("Title", "", 18).Span(0.03f, 0, 0.65f, 1).Align(engine::TextAnchor::MiddleLeft)
      .BestFit(10, 18).Bind("textTitle", textTitle);
  // The two spans overlap between 0.6 and 0.65; opposite alignment keeps ordinary texts apart.
  ui.Label("Value", "", 18).Span(0.6f, 0, 0.97f, 1).Bold().Align(engine::TextAnchor::MiddleRight)
      .TextColor(Palette::Good()).Plain().Bind("textValue", textValue);
}

std::string UI_RelationBuffSet::Percent(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(value) * 100.0);
  return buf;
}

void UI_RelationBuffSet::SetText(const std::string& title, float value) {
  textTitle->SetText(title);
  textValue->SetText(Percent(value));
}
