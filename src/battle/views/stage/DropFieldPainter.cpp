/*
 * Draws the active drops of a DropManager with a pool of images that grows on demand. Each Draw
 * first steps the manager, then hands out pictures from the front of the pool and hides the
 * leftovers. The image and icon lists run in parallel, so they must grow together.
 */
#include "battle/views/stage/DropFieldPainter.h"

#include <algorithm>

#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/rules/stage/DropManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/UiSprites.h"

void DropFieldPainter::Draw(DropManager& drops, float now) {
  // Runs before the parent check, so drops keep advancing even while there is nothing to draw
  // under.
  drops.Step(now);
  if (!parent_) return;
  const DropSettings& s = drops.settings;
  size_t used = 0;
  for (const DroppedItem* drop : drops.inBattle()) {
    if (!drop->active) continue;
    while (images_.size() <= used) {
      engine::GameObject* go = engine::GameObject::Create("DroppedItem", parent_);
      go->transform().MakeRect();
      auto* image = go->AddComponent<engine::Image>();
      image->SetRaycastTarget(false);
      images_.push_back(image);
      icons_.emplace_back();
    }
    engine::Image* image = images_[used];
    // A picture can pass to another drop between frames, so its icon is compared each time; a
    // missing sprite is looked up again.
    if (icons_[used] != drop->icon || !image->sprite()) {
      image->SetSprite(UiSprites::Get(drop->icon));
      icons_[used] = drop->icon;
    }
    ++used;
    // A new drop pops up from a third of its size; a dying one rises and fades.
    float scale = 1, lift = 0, alpha = 1;
    if (drop->isDead) {
      // With deadWait 0.5, a drop dead for 0.25 s has t = 0.5: raised 15, half transparent, at 0.8
      // size. The 0.05 floor prevents division by zero.
      const float t = std::clamp(
          static_cast<float>((now - drop->deadSince) / std::max(0.05f, s.deadWait)), 0.0f, 1.0f);
      lift = 30 * t;
      alpha = 1 - t;
      scale = 1 - 0.4f * t;
    }
    image->SetColor(PixelCanvas::WithAlpha(Palette::Hex(0xFFFFFF), alpha));
    auto& tr = image->gameObject()->transform();
    tr.SetSizeDelta({s.iconPixels * scale, s.iconPixels * scale});
    tr.SetAnchoredPosition({BattleFieldPainter::PixelX(drop->x),
                            BattleFieldPainter::PixelY(drop->y + drop->iconOffsetY) + lift});
    image->gameObject()->SetActive(true);
  }
  for (size_t k = used; k < images_.size(); ++k) images_[k]->gameObject()->SetActive(false);
}
