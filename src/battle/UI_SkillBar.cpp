#include "battle/UI_SkillBar.h"

#include <string>

#include "battle/LeaderSkillBarModel.h"
#include "battle/SkillBarModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_SkillBar::Build(ScreenBuilder& ui) {
  constexpr float kCell = 72, kGap = 8;
  ui.Root().At(UiAlign::Bottom, 0, 16).Size(11 * (kCell + kGap) + 24, kCell).Children([&] {
    for (size_t i = 0; i < imgLeaderSlots.size(); ++i) {
      const float x = static_cast<float>(i) * (kCell + kGap);
      ui.Image("Leader" + std::to_string(i)).At(UiAlign::Left, x, 0).Size(kCell, kCell)
          .Color(Palette::Gold()).Bind("imgLeaderSlots" + std::to_string(i), imgLeaderSlots[i])
          .Children([&] {
            ui.Image("Cool").Fill().Color(Palette::Shade())
                .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginTop, 0)
                .Bind("imgLeaderCool" + std::to_string(i), imgLeaderCool[i]);
          });
    }
    for (size_t i = 0; i < imgSlots.size(); ++i) {
      const float x = 3 * (kCell + kGap) + 24 + static_cast<float>(i) * (kCell + kGap);
      ui.Image("Slot" + std::to_string(i)).At(UiAlign::Left, x, 0).Size(kCell, kCell)
          .Color(Palette::Panel()).Bind("imgSlots" + std::to_string(i), imgSlots[i])
          .Children([&] {
            ui.Label("Card", "", Palette::kSmallSize).Fill().Bind("textSlots" + std::to_string(i), textSlots[i]);
            ui.Image("TimeCount").Fill().Color(Palette::Shade())
                .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginBottom, 0)
                .Bind("imgTimeCount" + std::to_string(i), imgTimeCount[i]);
          });
    }
  });
}

void UI_SkillBar::Show(const SkillBarModel& heroes, const LeaderSkillBarModel& leader, float now) {
  for (size_t i = 0; i < imgSlots.size() && i < heroes.slots.size(); ++i) {
    const SkillBarModel::Slot& slot = heroes.slots[i];
    if (imgSlots[i])
      imgSlots[i]->SetColor(slot.isLock     ? Palette::Background()
                            : slot.isSpawn ? Palette::Info()
                                           : Palette::Panel());
    if (textSlots[i])
      textSlots[i]->SetText(slot.isLock    ? "Lv." + std::to_string(slot.openLevel)
                            : slot.isSpawn ? std::to_string(slot.cardIdx)
                                           : "+");
    float fill = SkillBarModel::OverlayFill(slot, now);
    if (imgTimeCount[i]) imgTimeCount[i]->SetFillAmount(fill < 0 ? 0 : fill);
  }
  for (size_t i = 0; i < imgLeaderSlots.size(); ++i) {
    const LeaderSkillBarModel::Card& card = leader.skillCards[i];
    if (imgLeaderSlots[i])
      imgLeaderSlots[i]->SetColor(card.isOn ? Palette::Gold() : Palette::Background());
    float fill = LeaderSkillBarModel::CoolFill(card, now);
    if (imgLeaderCool[i]) imgLeaderCool[i]->SetFillAmount(fill < 0 ? 0 : fill);
  }
}
