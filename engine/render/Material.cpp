/*
 * Each shared look is built on first use and handed out as the same instance from then on; ToGrey
 * gives the matching grey for a plain colour.
 */
#include "engine/render/Material.h"

namespace engine {

const std::shared_ptr<const Material>& Material::Default() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>("Default", false);
  return material;
}

const std::shared_ptr<const Material>& Material::Grey() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>("Grey", true);
  return material;
}

Color Material::ToGrey(Color color) {
  // The weights add up to 1, so white stays at 1.
  float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {luminance, luminance, luminance, color.a};
}

}  // namespace engine
