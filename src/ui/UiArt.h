#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
struct PixelImage;
}  // namespace engine

// The game's placeholder art: since no art ships, the pictures the screens
// ask for by name are drawn in code (FrameArt, IconArt, CardArt, StoryArt),
// the same every run, sharp at any size. Installed as the sprite atlases' maker, so a
// PNG of the name under assets/sprites/<atlas>/ still replaces the drawing.
class UiArt {
 public:
  // From now on every atlas draws the names it knows.
  static void Install();
  // The drawn sprite of a name in an atlas; null for a name not drawn here.
  static std::shared_ptr<const engine::Sprite> Make(const std::string& atlas,
                                                    const std::string& name);
  // Paints one picture at a size; false for a name not drawn here.
  static bool Paint(const std::string& atlas, const std::string& name, engine::PixelImage& image);
};
