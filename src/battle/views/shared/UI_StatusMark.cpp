/*
 * Builds a round badge of three stacked images and restyles it for each status kind. Build binds
 * the rim and icon images, and Set uses them to apply one row of a fixed look table, so Build has
 * to run first for a change to be seen.
 */
#include "battle/views/shared/UI_StatusMark.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {

struct MarkLook {
  const char* icon;
  engine::Color rim;
};

// One look per mark, heal first: its icon and the badge's rim.
constexpr std::array<MarkLook, 5> kStatusMarks{{
    {"icon_heart", Palette::Good()},   // heal
    {"icon_burst", Palette::Bad()},    // attack damage
    {"icon_speed", Palette::Gold()},   // attack speed
    {"icon_shield", Palette::Info()},  // damage reduction
    {"icon_auto", Palette::Hex(0xB06CFF)},  // move speed
}};

// Turns a kind into a row of kStatusMarks by its distance from heal: heal gives 0, and a kind two
// above it gives 2, the speed icon. Kinds outside heal to moveSpeedBuff give 0, so the table's
// order must follow the enum's.
size_t MarkIndex(E_StatusEffect kind) {
  const int value = static_cast<int>(kind);
  const int heal = static_cast<int>(E_StatusEffect::heal);
  return value >= heal && value <= static_cast<int>(E_StatusEffect::moveSpeedBuff)
             ? static_cast<size_t>(value - heal)
             : 0;
}

}  // namespace

void UI_StatusMark::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(52, 52).Children([&] {
    ui.Image("Rim").Fill().Color(Palette::Good()).Raycast(false).Bind("imgRim", imgRim)
        .Children([&] {
          ui.Image("Badge").Fill(3).Color(Palette::Panel()).Raycast(false);
          ui.Image("Icon", "icon_heart").Fill(7).Raycast(false).Bind("imgMark", imgMark);
        });
  });
}

void UI_StatusMark::Set(E_StatusEffect kind) {
  shown_ = kind;
  gameObject()->SetActive(kind != E_StatusEffect::none);
  if (kind == E_StatusEffect::none) return;
  const MarkLook& look = kStatusMarks[MarkIndex(kind)];
  if (imgRim) imgRim->SetColor(look.rim);
  if (imgMark) imgMark->SetSprite(UiSprites::Get(look.icon));
}
