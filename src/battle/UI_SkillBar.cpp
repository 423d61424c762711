/*
 * Lays out one row of skill cells and repaints it from the battle's two skill models. Build
 * creates the widgets and binds them into the member arrays, and Show then copies the current
 * model state into those widgets, skipping any widget pointer that is null. Nothing flows back to
 * the models. A bar handed over by MoveIntoBottomBar no longer hangs under its field, so LeaveWith
 * has to end it.
 */
#include "battle/UI_SkillBar.h"

#include <string>

#include "battle/LeaderSkillBarModel.h"
#include "battle/SkillBarModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigations.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/UI_CardFace.h"
#include "ui/ScreenBuilder.h"

void UI_SkillBar::Build(ScreenBuilder& ui) {
  constexpr float kCell = 72, kGap = 8;
  // The width covers three leader cells, a 24 wide break and eight hero cells: 11 * 80 + 24 = 904.
  ui.Root().At(UiAlign::Bottom, 0, 16).Size(11 * (kCell + kGap) + 24, kCell).Children([&] {
    for (size_t i = 0; i < imgLeaderSlots.size(); ++i) {
      const float x = static_cast<float>(i) * (kCell + kGap);
      ui.Image("Leader" + std::to_string(i), "item_box_3").At(UiAlign::Left, x, 0)
          .Size(kCell, kCell).Bind("imgLeaderSlots" + std::to_string(i), imgLeaderSlots[i])
          .Children([&] {
            ui.Image("Cool").Fill().Color(Palette::Shade())
                .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginTop, 0)
                .Bind("imgLeaderCool" + std::to_string(i), imgLeaderCool[i]);
          });
    }
    for (size_t i = 0; i < imgSlots.size(); ++i) {
      // Hero cells start to the right of the leader cells and the break, so slot 0 stands at 3 *
      // 80 + 24 = 264 and slot 7 at 824.
      const float x = 3 * (kCell + kGap) + 24 + static_cast<float>(i) * (kCell + kGap);
      ui.Image("Slot" + std::to_string(i), "item_box_0").At(UiAlign::Left, x, 0)
          .Size(kCell, kCell).Bind("imgSlots" + std::to_string(i), imgSlots[i])
          .Children([&] {
            ui.Widget<UI_CardFace>("Face").Fill().Bind("cardFaces" + std::to_string(i),
                                                       cardFaces[i]);
            ui.Label("Card", "", Palette::kSmallSize).Fill().Bind("textSlots" + std::to_string(i), textSlots[i]);
            ui.Image("TimeCount").Fill().Color(Palette::Shade())
                .Filled(engine::Image::FillMethod::Vertical, engine::Image::kOriginBottom, 0)
                .Bind("imgTimeCount" + std::to_string(i), imgTimeCount[i]);
          });
    }
  });
}

void UI_SkillBar::Show(const SkillBarModel& heroes, const LeaderSkillBarModel& leader, float now) {
  // Stops at the shorter of the two lists; cells without a model slot keep their last look.
  for (size_t i = 0; i < imgSlots.size() && i < heroes.slots.size(); ++i) {
    const SkillBarModel::Slot& slot = heroes.slots[i];
    // A locked slot is greyed; a slot with its card shows the card's face.
    if (imgSlots[i]) imgSlots[i]->SetColor(slot.isLock ? Palette::Muted() : engine::Color::White());
    if (cardFaces[i]) {
      cardFaces[i]->gameObject()->SetActive(slot.isSpawn);
      if (slot.isSpawn) cardFaces[i]->SetCardIdx(slot.cardIdx);
    }
    // The lock is tested first: a locked slot with openLevel 30 reads "Lv.30" even if it has a
    // card, an open slot with a card shows no text, and an open empty one shows "+".
    if (textSlots[i])
      textSlots[i]->SetText(slot.isLock    ? "Lv." + std::to_string(slot.openLevel)
                            : slot.isSpawn ? ""
                                           : "+");
    // A negative fill is drawn as 0, which leaves the cell unshaded.
    float fill = SkillBarModel::OverlayFill(slot, now);
    if (imgTimeCount[i]) imgTimeCount[i]->SetFillAmount(fill < 0 ? 0 : fill);
  }
  // Bounded by the widgets alone, so the model must hold at least as many skillCards as there are
  // leader cells.
  for (size_t i = 0; i < imgLeaderSlots.size(); ++i) {
    const LeaderSkillBarModel::Card& card = leader.skillCards[i];
    if (imgLeaderSlots[i])
      imgLeaderSlots[i]->SetColor(card.isOn ? engine::Color::White() : Palette::Muted());
    float fill = LeaderSkillBarModel::CoolFill(card, now);
    if (imgLeaderCool[i]) imgLeaderCool[i]->SetFillAmount(fill < 0 ? 0 : fill);
  }
}

void UI_SkillBar::MoveIntoBottomBar() {
  Navigation_BottomCanvas* bottom = Navigations::bottom();
  if (!bottom) return;
  engine::Transform& bar = gameObject()->transform();
  bar.SetParent(&bottom->gameObject()->transform(), false);
  // Set after the change of parent because anchors are relative to the parent: bottom centre, 40
  // to the left and 30 up.
  bar.SetAnchors({0.5f, 0}, {0.5f, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetAnchoredPosition({-40, 30});
}

void UI_SkillBar::LeaveWith(const engine::GameObject* field) {
  // A bar still directly under the field is left to go with it; only one that was moved elsewhere
  // is destroyed here.
  if (gameObject()->parent() != field) engine::GameObject::Destroy(gameObject());
}
