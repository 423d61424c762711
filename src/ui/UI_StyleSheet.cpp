#include "ui/UI_StyleSheet.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

struct IconName {
  const char* sprite;
  const char* label;
};

const std::vector<IconName>& Icons() {
  static const std::vector<IconName> icons = {
      {"icon_dia", "다이아"},
      {"icon_gold", "골드"},
      {"icon_pearl", "진주"},
      {"icon_scroll", "두루마리"},
      {"icon_mileage", "마일리지"},
      {"icon_stone_purple", "장비 강화석"},
      {"icon_stone_red", "붉은 강화석"},
      {"icon_stone_blue", "푸른 강화석"},
      {"icon_stone_green", "녹색 강화석"},
      {"icon_exp", "경험치 EXP"},
      {"icon_stat", "스탯"},
      {"icon_dice", "주사위"},
      {"icon_weapon", "무기"},
      {"icon_horse", "말"},
      {"icon_treasure", "보물"},
      {"icon_book", "병법서"},
      {"icon_card", "영웅"},
      {"icon_lock", "잠금"},
      {"icon_star", "Star"},
      {"icon_gear", "설정"},
      {"icon_mail", "우편"},
      {"icon_quest", "퀘스트"},
      {"icon_shop", "상점"},
      {"icon_rank", "랭킹"},
      {"icon_chat", "채팅"},
      {"icon_boss", "보스"},
      {"icon_auto", "자동"},
      {"icon_info", "도움말"},
  };
  return icons;
}

}  // namespace

void UI_StyleSheet::Build(ScreenBuilder& ui) {
  ui.Image("Background").Fill().Color(Palette::Background());
  ui.Panel("Sheet")
      .Fill(Palette::kSafeMargin)
      .Title("스타일 Style")
      .Bind("textTitle", textTitle)
      .Children([&] {
        // Buttons, one of each style, then a greyed one.
        ui.Row("Buttons")
            .At(UiAlign::TopLeft, 24, -84)
            .Size(1180, 72)
            .Spacing(14)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              ui.Button("Gold", "확인 OK", ButtonStyle::Gold).Size(180, 68);
              ui.Button("Blue", "선택", ButtonStyle::Blue).Size(160, 68);
              ui.Button("Green", "받기", ButtonStyle::Green).Size(160, 68);
              ui.Button("Red", "취소", ButtonStyle::Red).Size(160, 68);
              ui.Button("Grey", "닫기", ButtonStyle::Grey).Size(160, 68);
              ui.Button("Disabled", "잠김", ButtonStyle::Gold).Size(160, 68).Interactable(false);
              ui.Button("Close", "", ButtonStyle::Grey).Size(64, 64).Icon("icon_close");
            });
        ui.Row("Controls")
            .At(UiAlign::TopLeft, 24, -168)
            .Size(1180, 64)
            .Spacing(18)
            .ChildAlign(engine::TextAnchor::MiddleLeft)
            .Children([&] {
              ui.Tab("TabOn", "영웅").Size(150, 60).IsOn(true);
              ui.Tab("TabOff", "장비").Size(150, 60);
              ui.Toggle("Agree", "동의합니다").Size(220, 56).IsOn(true);
              ui.Slider("Volume").Size(260, 48).Value(0.65f);
              ui.InputField("Name", "닉네임 Nickname").Size(300, 60);
            });
        ui.Object("Gauges").At(UiAlign::TopLeft, 24, -250).Size(1180, 28).Children([&] {
          ui.Image("Back", "gauge_back").At(UiAlign::Left).Size(360, 26).Children([&] {
            ui.Image("Fill", "gauge_fill")
                .Fill(3)
                .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0.7f);
          });
          ui.Image("BackBlue", "gauge_back").At(UiAlign::Left, 390, 0).Size(360, 26).Children([&] {
            ui.Image("Fill", "gauge_fill_blue")
                .Fill(3)
                .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0.4f);
          });
          ui.Label("Text", "본문 Body 24 · 숫자 1,234,567", Palette::kBodySize)
              .At(UiAlign::Left, 790, 0)
              .Size(400, 30)
              .Align(engine::TextAnchor::MiddleLeft);
        });
        ui.Grid("Icons", 112, 96)
            .At(UiAlign::TopLeft, 24, -300)
            .Size(1180, 310)
            .Columns(10)
            .Spacing(6)
            .Children([&] {
              for (const IconName& icon : Icons()) {
                ui.Image(icon.sprite, "slot").Children([&] {
                  ui.Image("Icon", icon.sprite).At(UiAlign::Top, 0, -6).Size(60, 60);
                  ui.Label("Name", icon.label, Palette::kSmallSize)
                      .At(UiAlign::Bottom, 0, 4)
                      .Size(110, 24)
                      .BestFit(12, Palette::kSmallSize)
                      .TextColor(Palette::Muted());
                });
              }
            });
      });
}
