/*
 * Lays out a line with a left-aligned name over 60% of its width and a bold value on the right;
 * Set writes through pointers that Build binds, so Build comes first.
 */
#include "screens/growth/UI_TextBuff.h"

#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_TextBuff::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(420, 34);
  ui.Label("Type", "", 18).Span(0, 0, 0.6f, 1).Align(engine::TextAnchor::MiddleLeft)
      .BestFit(10, 18).Bind("textType", textType);
  ui.Label("Value", "", 18).Span(0.6f, 0, 1, 1).Align(engine::TextAnchor::MiddleRight).Bold()
      .TextColor(Palette::Good()).Plain().Bind("textValue", textValue);
}

void UI_TextBuff::Set(const std::string& type, const std::string& value) {
  textType->SetText(type);
  textValue->SetText(value);
}
