/*
 * Turns an atlas name and a picture name into a painting function, and that into a sprite or into
 * pixels. Install hands Make to the sprite atlases; Make and Paint both go through Find, so they
 * agree on which names exist. Make wraps the painter in a procedural sprite of the drawing's
 * native size, while Paint draws at once into the caller's image at that image's own size.
 */
#include "ui/UiArt.h"

#include <algorithm>
#include <functional>

#include "app/IllustManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "ui/CardArt.h"
#include "ui/FrameArt.h"
#include "ui/IconArt.h"
#include "ui/PixelCanvas.h"
#include "ui/StoryArt.h"
#include "ui/UiSprites.h"

namespace {

using Painter = std::function<void(PixelCanvas&)>;

// An empty painter means that nothing is drawn for the name; both callers test it before use.
struct Drawing {
  Painter painter;
  engine::Vec2 size;
};

// What an atlas draws for a name, and its native size.
Drawing Find(const std::string& atlas, const std::string& name) {
  if (atlas == UiSprites::kAtlas || atlas == IllustManager::kCardElementAtlas) {
    // The first match wins, so a name known to two of these painters is drawn by the earlier one.
    // The lambdas copy the name because they outlive this call.
    if (FrameArt::Knows(name))
      return {[name](PixelCanvas& c) { FrameArt::Paint(name, c); }, {240, 80}};
    if (IconArt::Knows(name))
      return {[name](PixelCanvas& c) { IconArt::Paint(name, c); }, {128, 128}};
    if (CardArt::Knows(name))
      return {[name](PixelCanvas& c) { CardArt::Paint(name, c); }, {180, 240}};
    if (StoryArt::Knows(name))
      return {[name](PixelCanvas& c) { StoryArt::Paint(name, c); }, {360, 540}};
    if (IconArt::KnowsEquipment(name))
      return {[name](PixelCanvas& c) { IconArt::PaintEquipment(name, c); }, {128, 128}};
    return {};
  }
  if (atlas == IllustManager::kEquipmentAtlas && IconArt::KnowsEquipment(name))
    return {[name](PixelCanvas& c) { IconArt::PaintEquipment(name, c); }, {128, 128}};
  // The face, skill and comic page atlases ask no Knows, so here any name gets a painter.
  if (atlas == IllustManager::kHeroFaceAtlas)
    return {[name](PixelCanvas& c) { CardArt::PaintFace(name, c); }, {180, 240}};
  if (atlas == IllustManager::kSkillIconAtlas)
    return {[name](PixelCanvas& c) { IconArt::PaintSkill(name, c); }, {128, 128}};
  if (atlas == IllustManager::kWebtoonAtlas)
    return {[name](PixelCanvas& c) { CardArt::PaintComicPage(name, c); }, {720, 1280}};
  return {};
}

}  // namespace

void UiArt::Install() {
  engine::SpriteAtlas::SetMaker(&UiArt::Make);
}

std::shared_ptr<const engine::Sprite> UiArt::Make(const std::string& atlas,
                                                  const std::string& name) {
  Drawing drawing = Find(atlas, name);
  if (!drawing.painter) return nullptr;
  Painter painter = drawing.painter;
  // The lambda keeps its own copy of the painter, since the local drawing is gone once Make
  // returns.
  return engine::Sprite::CreateProcedural(name, drawing.size, [painter](engine::PixelImage& image) {
    PixelCanvas canvas(image);
    painter(canvas);
  });
}

bool UiArt::Paint(const std::string& atlas, const std::string& name, engine::PixelImage& image) {
  Drawing drawing = Find(atlas, name);
  if (!drawing.painter) return false;
  // Clears old pixels first, as a painter need not cover the whole image. An unknown name has
  // already returned, leaving the image untouched.
  std::fill(image.argb.begin(), image.argb.end(), 0u);
  PixelCanvas canvas(image);
  drawing.painter(canvas);
  return true;
}
