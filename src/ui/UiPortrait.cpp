#include "ui/UiPortrait.h"

#include "app/IllustManager.h"
#include "ui/UiSprites.h"

std::shared_ptr<const engine::Sprite> UiPortrait::Face(const std::string& path) {
  std::shared_ptr<const engine::Sprite> face;
  if (IllustManager* illust = IllustManager::Instance())
    if (!path.empty()) face = illust->GetSmallHeroSprite(path);
  return face ? face : UiSprites::Get(kFallback);
}
