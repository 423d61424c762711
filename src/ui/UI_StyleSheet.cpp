/*
 * Builds a single sample screen from fixed data: a background, then a framed sheet holding a row
 * of buttons, a row of controls, a strip of gauges and a grid of icons. The sections are nested
 * lambdas that the builder runs as children of the element they hang on. Each section is placed by
 * a fixed offset from the sheet's top left corner, so making one taller means moving the ones
 * below it.
 */
#include "ui/UI_StyleSheet.h"

#include <string>
#include <vector>

#include "data/TextTable.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// One grid entry. The sprite name also serves as the name of the slot object that holds the icon.
struct IconName {
  const char* sprite;
  int labelIdx;  // text id of the icon's name
};

const std::vector<IconName>& Icons() {
  // Built on the first call and kept, so the reference handed out stays valid.
  static const std::vector<IconName> icons = {
      {"icon_dia", 108101},
      {"icon_gold", 108102},
      {"icon_pearl", 108117},
      {"icon_scroll", 108121},
      {"icon_mileage", 108105},
      {"icon_stone_purple", 125066},
      {"icon_stone_red", 125067},
      {"icon_stone_blue", 125068},
      {"icon_stone_green", 125069},
      {"icon_exp", 125070},
      {"icon_stat", 125071},
      {"icon_dice", 108903},
      {"icon_weapon", 20041},
      {"icon_horse", 20042},
      {"icon_treasure", 30021},
      {"icon_book", 30022},
      {"icon_card", 125072},
      {"icon_lock", 125073},
      {"icon_star", 125085},
      {"icon_gear", 125045},
      {"icon_mail", 125001},
      {"icon_quest", 125074},
      {"icon_shop", 124001},
      {"icon_rank", 125037},
      {"icon_chat", 125038},
      {"icon_boss", 125075},
      {"icon_auto", 125076},
      {"icon_info", 125077},
  };
  return icons;
}

}  // namespace

void UI_StyleSheet::Build(ScreenBuilder& ui) {
  ui.Image("Background").Fill().Color(Palette::Background());
  ui.Panel("Sheet")
      .Fill(Palette::kSafeMargin)
      .Title(TextTable::Get(125078))
      .Bind("textTitle", textTitle)
      .Children([&] {
        // Buttons, one of each style, then a greyed one.
        ui.Row("Buttons")
            .At(UiAlign::TopLeft, 24, -84)
            .Size(1180, 72)
            .Spacing(14)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              // The widths add up to 180 + 5 * 160 + 64 = 1044, and six gaps of 14 make 1128,
              // which fits the row's 1180. Another 160 wide button would not fit.
              ui.Button("Gold", TextTable::Get(90001), ButtonStyle::Gold).Size(180, 68);
              ui.Button("Blue", TextTable::Get(125028), ButtonStyle::Blue).Size(160, 68);
              ui.Button("Green", TextTable::Get(46107), ButtonStyle::Green).Size(160, 68);
              ui.Button("Red", TextTable::Get(90041), ButtonStyle::Red).Size(160, 68);
              ui.Button("Grey", TextTable::Get(125079), ButtonStyle::Grey).Size(160, 68);
              // Uses the Gold style again, so the greyed look comes from Interactable(false) and
              // not from the style.
              ui.Button("Disabled", TextTable::Get(125080), ButtonStyle::Gold)
                  .Size(160, 68)
                  .Interactable(false);
              // No text, only an icon, hence the square size.
              ui.Button("Close", "", ButtonStyle::Grey).Size(64, 64).Icon("icon_close");
            });
        ui.Row("Controls")
            .At(UiAlign::TopLeft, 24, -168)
            .Size(1180, 64)
            .Spacing(18)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              // One tab is on and one is left as built, to show both states side by side.
              ui.Tab("TabOn", TextTable::Get(125072)).Size(150, 60).IsOn(true);
              ui.Tab("TabOff", TextTable::Get(5)).Size(150, 60);
              ui.Toggle("Agree", TextTable::Get(125081)).Size(220, 56).IsOn(true);
              ui.Slider("Volume").Size(260, 48).Value(0.65f);
              ui.InputField("Name", TextTable::Get(125022)).Size(300, 60);
            });
        ui.Object("Gauges").At(UiAlign::TopLeft, 24, -250).Size(1180, 28).Children([&] {
          ui.Image("Back", "gauge_back").At(UiAlign::Left).Size(360, 26).Children([&] {
            ui.Image("Fill", "gauge_fill")
                .Fill(3)
                .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0.7f);
          });
          // The second gauge starts at 390: the first one's 360 plus a gap of 30.
          ui.Image("BackBlue", "gauge_back").At(UiAlign::Left, 390, 0).Size(360, 26).Children([&] {
            ui.Image("Fill", "gauge_fill_blue")
                .Fill(3)
                .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0.4f);
          });
          ui.Label("Text", TextTable::Get(125082), Palette::kBodySize)
              .At(UiAlign::Left, 790, 0)
              .Size(400, 30)
              .Align(engine::TextAnchor::MiddleLeft);
        });
        // Ten columns of 112 with nine gaps of 6 take 1174 of the 1180 width. The 28 icons need
        // three rows, 3 * 96 + 2 * 6 = 300 of the 310 height, so a 31st icon would start a row
        // that does not fit.
        ui.Grid("Icons", 112, 96)
            .At(UiAlign::TopLeft, 24, -300)
            .Size(1180, 310)
            .Columns(10)
            .Spacing(6)
            .Children([&] {
              for (const IconName& icon : Icons()) {
                ui.Image(icon.sprite, "slot").Children([&] {
                  ui.Image("Icon", icon.sprite).At(UiAlign::Top, 0, -6).Size(60, 60);
                  ui.Label("Name", TextTable::Get(icon.labelIdx), Palette::kSmallSize)
                      .At(UiAlign::Bottom, 0, 4)
                      .Size(110, 24)
                      .BestFit(12, Palette::kSmallSize)
                      .TextColor(Palette::Muted());
                });
              }
            });
      });
}
