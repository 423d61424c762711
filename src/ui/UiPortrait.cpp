/*
 * Finds a portrait by trying the illustration manager, then the face atlas, then the fallback
 * silhouette. UserFace only chooses which name to look up and leaves the search to Face.
 */
#include "ui/UiPortrait.h"

#include "app/IllustManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "ui/UiSprites.h"

std::shared_ptr<const engine::Sprite> UiPortrait::Face(const std::string& path) {
  if (path.empty()) return UiSprites::Get(kFallback);
  if (IllustManager* illust = IllustManager::Instance())
    if (auto face = illust->GetSmallHeroSprite(path)) return face;
  // Before the illustration atlases have loaded the face comes from its atlas directly.
  auto face = engine::SpriteAtlas::Register(IllustManager::kHeroFaceAtlas).GetSprite(path);
  // A placeholder counts as not found, so the silhouette is shown in its place.
  if (face && !face->isPlaceholder()) return face;
  return UiSprites::Get(kFallback);
}

std::shared_ptr<const engine::Sprite> UiPortrait::UserFace(const std::string& path,
                                                           const std::string& userId) {
  // A stored face wins; otherwise id 42 looks up "user_42".
  if (path.empty() && !userId.empty()) return Face(UserFaceName(userId));
  return Face(path);
}

std::string UiPortrait::UserFaceName(const std::string& userId) {
  return "user_" + userId;
}
