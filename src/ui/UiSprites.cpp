/*
 * Forwards each non-empty name to the interface atlas, keeping no cache here.
 */
#include "ui/UiSprites.h"

#include "engine/sprites/SpriteAtlas.h"

std::shared_ptr<const engine::Sprite> UiSprites::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  return engine::SpriteAtlas::Register(kAtlas).GetSprite(name);
}
