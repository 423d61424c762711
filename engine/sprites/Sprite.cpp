/*
 * Builds sprites from an image file, from a bare name and size, or from a painter callback. The
 * three factories end in the same constructor, which assigns the id, and what a sprite holds
 * afterwards, a path or a painter, decides its kind.
 */
#include "engine/sprites/Sprite.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>

#include "engine/Log.h"

namespace engine {
namespace {

uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

// A zero or negative pixelsPerUnit becomes 100, which keeps the division in worldSize valid.
Sprite::Sprite(std::string name, Vec2 pixelSize, float pixelsPerUnit, std::filesystem::path file)
    : name_(std::move(name)),
      size_(pixelSize),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      file_(std::move(file)),
      id_(NextId()) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name, const std::filesystem::path& file,
                                     float pixelsPerUnit) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) {
    Log::Warning("sprite \"" + name + "\": cannot read " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  // The image is decoded here just to learn its size; the sprite keeps the path, not the pixels.
  SDL_FreeSurface(surface);
  return std::make_shared<Sprite>(name, size, pixelsPerUnit, file);
}

std::shared_ptr<Sprite> Sprite::CreatePlaceholder(const std::string& name, Vec2 pixelSize,
                                                  float pixelsPerUnit) {
  pixelSize = {std::max(pixelSize.x, 1.f), std::max(pixelSize.y, 1.f)};
  return std::make_shared<Sprite>(name, pixelSize, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::CreateProcedural(const std::string& name, Vec2 pixelSize,
                                                 Painter painter, float pixelsPerUnit) {
  auto sprite = CreatePlaceholder(name, pixelSize, pixelsPerUnit);
  sprite->painter_ = std::move(painter);
  return sprite;
}

PixelImage Sprite::Paint(int width, int height) const {
  if (!painter_) return {};
  // The painter receives an image of zeros, fully transparent, so pixels it leaves untouched stay
  // invisible.
  PixelImage image(std::max(1, width), std::max(1, height));
  painter_(image);
  return image;
}

}  // namespace engine
