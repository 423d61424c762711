/*
 * Draws the battle's effects and projectiles with one list of reusable images. Spawn starts an
 * effect from the pools, ShiftGround slides the ground-bound ones, and Draw steps the pools and
 * hands out images by position: effects first, then projectiles. An image belongs to no particular
 * effect, so Draw sets its sprite, colour, size and place anew every frame.
 */
#include "battle/views/shared/BattleEffectLayer.h"

#include <algorithm>
#include <cmath>

#include "battle/views/shared/BattleArt.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/views/stage/StageBattleField.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/ScreenBuilder.h"

void BattleEffectLayer::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
}

void BattleEffectLayer::Spawn(const EffectRequest& request, float now, float timeMultiplier) {
  // The clock goes first because the pool calls below are not given the current time.
  effects.SetClock(now, timeMultiplier);
  const bool skill = static_cast<int>(request.kind) >= 3000;
  EffectObject* effect =
      skill ? effects.GetSkillEffect(request.kind) : effects.GetEffect(request.kind);
  // When the pools yield no effect, the request is dropped.
  if (!effect) return;
  effect->active = true;
  effect->onGround = request.onGround;
  effect->scale = request.scale;
  effects.Spawn(*effect, request.x, request.y, request.kind, request.life);
  if (request.moves) effects.Move(*effect, request.toX, request.moveTime, 0);
}

void BattleEffectLayer::ShiftGround(float dx) {
  for (const EffectObject* shown : effects.Active()) {
    if (!shown->onGround) continue;
    auto* effect = const_cast<EffectObject*>(shown);
    // Start and end of a move shift along with the position, so a moving effect keeps its course
    // relative to the ground.
    effect->x += dx;
    effect->fromX += dx;
    effect->toX += dx;
  }
}

engine::Image* BattleEffectLayer::ImageAt(size_t index) {
  while (images_.size() <= index) {
    engine::GameObject* go = engine::GameObject::Create("Effect", gameObject());
    go->transform().MakeRect();
    auto* image = go->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    images_.push_back(image);
  }
  return images_[index];
}

void BattleEffectLayer::Draw(const BattleManager& battle, float now, float timeMultiplier) {
  effects.Step(now, timeMultiplier);
  size_t used = 0;
  for (const EffectObject* effect : effects.Active()) {
    engine::Image* image = ImageAt(used++);
    const bool skill = effect->isSkillEffect();
    image->SetSprite(skill ? BattleArt::SkillBurst() : BattleArt::Burst());
    // An effect with no return time is animated as if it lasted one second. The 0.05 floor below
    // keeps a tiny life from dividing by zero.
    const float life = effect->returnAt > 0 ? effect->returnAt - effect->spawnedAt : 1.0f;
    const float t = std::clamp((now - effect->spawnedAt) / std::max(0.05f, life), 0.0f, 1.0f);
    // The swell goes in four steps: each size is painted once and then reused.
    const float swell = 0.6f + 0.2f * std::floor(t * 4);
    // The swell runs 0.6, 0.8, 1.0 and 1.2 by quarters of the life, reaching 1.4 only at its very
    // end.
    const float size = BattleArt::SizeOf(effect->type) * swell * effect->scale;
    // The fade starts slowly: halfway through, 0.75 of the opacity is left.
    image->SetColor(PixelCanvas::WithAlpha(BattleArt::Tint(effect->type), 1 - t * t));
    auto& tr = image->gameObject()->transform();
    tr.SetSizeDelta({size, size});
    tr.SetAnchoredPosition(
        {StageBattleField::PixelX(effect->XAt(now)), StageBattleField::PixelY(effect->y)});
    image->gameObject()->SetActive(true);
  }
  for (const auto& shot : battle.projectiles()) {
    if (!shot->active) continue;
    engine::Image* image = ImageAt(used++);
    image->SetSprite(BattleArt::Comet());
    image->SetColor(Palette::Gold());
    auto& tr = image->gameObject()->transform();
    tr.SetSizeDelta({120, 48});
    tr.SetAnchoredPosition(
        {StageBattleField::PixelX(shot->frontX) - 40, StageBattleField::PixelY(shot->y)});
    image->gameObject()->SetActive(true);
  }
  shown_ = static_cast<int>(used);
  // Images left over from a busier frame are hidden but kept for later ones.
  for (size_t k = used; k < images_.size(); ++k) images_[k]->gameObject()->SetActive(false);
}
