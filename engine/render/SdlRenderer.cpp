#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/sprites/Placeholder.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

// Text runs kept at most; past it, runs not drawn in the last frames go.
constexpr size_t kMaxTextRuns = 2000;
// Runs not drawn for this many frames go in any case.
constexpr int kTextRunLifetime = 600;
constexpr int kRoundedTextureSize = 128;
constexpr int kRoundedTextureRadius = 24;
constexpr int kMaxCornerRadius = 16;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.f), 0L, 255L)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Modulate(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

// Coverage of a pixel by a shape, from the signed distance of its centre to
// the edge (negative inside), as an alpha byte.
Uint32 Coverage(float distance) {
  float a = std::clamp(0.5f - distance, 0.f, 1.f);
  return static_cast<Uint32>(std::lround(a * 255.f));
}

SDL_Surface* NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void GreyPixels(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::string& error) {
  SDL_Surface* surface = NewSurface(std::max(1, width), std::max(1, height));
  if (!surface) {
    error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ReadOutputSize();
}

SdlRenderer::~SdlRenderer() {
  ClearCaches();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::ReadOutputSize() {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  } else {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  }
}

void SdlRenderer::ClearCaches() {
  auto destroy = [](auto& cache) {
    for (auto& [key, entry] : cache)
      if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache.clear();
  };
  destroy(sprites_);
  destroy(textRuns_);
  destroy(corners_);
  if (rounded_) SDL_DestroyTexture(rounded_);
  rounded_ = nullptr;
}

void SdlRenderer::Resize(int width, int height) {
  if (!surface_) {
    ReadOutputSize();
    return;
  }
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  SDL_Surface* surface = NewSurface(width, height);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error(std::string("display: cannot resize the offscreen surface: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  // Textures belong to the renderer they were made with.
  ClearCaches();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = renderer;
  surface_ = surface;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ReadOutputSize();
}

void SdlRenderer::BeginFrame(Color background) {
  ++frame_;
  SetClip(std::nullopt);
  SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  SDL_RenderPresent(renderer_);
  EvictUnused();
}

void SdlRenderer::EvictUnused() {
  bool full = textRuns_.size() > kMaxTextRuns;
  if (!full && frame_ % 60 != 0) return;
  int oldest = full ? frame_ - 1 : frame_ - kTextRunLifetime;
  for (auto it = textRuns_.begin(); it != textRuns_.end();) {
    if (it->second.lastUsed < oldest) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textRuns_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  clipEmpty_ = false;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::lround(clip->x)), y0 = static_cast<int>(std::lround(clip->y));
  int x1 = static_cast<int>(std::lround(clip->x + clip->width));
  int y1 = static_cast<int>(std::lround(clip->y + clip->height));
  if (x1 <= x0 || y1 <= y0) {
    clipEmpty_ = true;
    return;
  }
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &rect);
}

SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const Sprite& sprite, bool grey) {
  std::string key = sprite.file().string() + (grey ? "\x1fgrey" : "");
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    CachedTexture entry;
    SDL_Surface* loaded = IMG_Load(sprite.file().string().c_str());
    SDL_Surface* surface =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (surface) {
      if (grey) GreyPixels(surface);
      entry.texture = ToTexture(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
    }
    // A file that fails is remembered, so it is reported once and drawn as a
    // placeholder from then on.
    if (!entry.texture)
      Log::Warning("sprite \"" + sprite.name() + "\": cannot draw " + sprite.file().string() +
                   ": " + SDL_GetError());
    it = sprites_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const TextRun& run) {
  std::string key = run.text;
  key += '\x1f';
  key += std::to_string(run.pixelSize);
  key += run.bold ? 'b' : 'r';
  auto it = textRuns_.find(key);
  if (it == textRuns_.end()) {
    CachedTexture entry;
    if (TTF_Font* font = FontLibrary::Get(run.pixelSize, run.bold)) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255});
      if (surface) {
        entry.texture = ToTexture(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
      }
    }
    it = textRuns_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

SdlRenderer::CachedTexture* SdlRenderer::CornerTexture(int radius) {
  auto it = corners_.find(radius);
  if (it != corners_.end()) return &it->second;
  // A quarter disc whose centre is the texture's bottom-right corner: the
  // top-left corner of a rounded rectangle; the others are its mirrors.
  CachedTexture entry;
  if (SDL_Surface* surface = NewSurface(radius, radius)) {
    SDL_LockSurface(surface);
    for (int y = 0; y < radius; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < radius; ++x) {
        float dx = radius - (x + 0.5f), dy = radius - (y + 0.5f);
        row[x] = (Coverage(std::sqrt(dx * dx + dy * dy) - radius) << 24) | 0xFFFFFFu;
      }
    }
    SDL_UnlockSurface(surface);
    entry.texture = ToTexture(renderer_, surface);
    entry.width = entry.height = radius;
    SDL_FreeSurface(surface);
  }
  return &corners_.emplace(radius, entry).first->second;
}

SDL_Texture* SdlRenderer::RoundedTexture() {
  if (rounded_) return rounded_;
  const int size = kRoundedTextureSize, radius = kRoundedTextureRadius;
  SDL_Surface* surface = NewSurface(size, size);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; ++x) {
      // Distance to a rounded rectangle: from the inner rectangle, less the radius.
      float px = x + 0.5f, py = y + 0.5f;
      float qx = std::max(std::abs(px - size / 2.f) - (size / 2.f - radius), 0.f);
      float qy = std::max(std::abs(py - size / 2.f) - (size / 2.f - radius), 0.f);
      row[x] = (Coverage(std::sqrt(qx * qx + qy * qy) - radius) << 24) | 0xFFFFFFu;
    }
  }
  SDL_UnlockSurface(surface);
  rounded_ = ToTexture(renderer_, surface);
  SDL_FreeSurface(surface);
  return rounded_;
}

void SdlRenderer::FillPixelRect(int x0, int y0, int x1, int y1, Color color) {
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::DrawGeometry(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                               Vec2 uvMax, Color color) {
  SDL_Color c = ToSdl(color);
  const Vec2 uv[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i)
    vertices[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void SdlRenderer::DrawQuad(const TextureRef& texture, const Quad& quad) {
  if (clipEmpty_ || quad.color.a <= 0) return;
  Color color = texture.grey ? Material::ToGrey(quad.color) : quad.color;
  bool aligned = DrawContext::IsAxisAligned(quad.corners);
  Rect b = DrawContext::Bounds(quad.corners);

  const Sprite* sprite = texture.sprite;
  CachedTexture* picture = nullptr;
  if (sprite && !sprite->isPlaceholder()) picture = SpriteTexture(*sprite, texture.grey);
  if (sprite && !picture) {
    if (aligned)
      DrawPlaceholder(*sprite, quad, texture.grey);
    else
      DrawGeometry(RoundedTexture(), quad.corners, quad.uvMin, quad.uvMax,
                   Multiply(Placeholder::ColorFor(sprite->name()), color));
    return;
  }
  if (!picture) {
    if (aligned)
      FillPixelRect(static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)),
                    static_cast<int>(std::lround(b.x + b.width)),
                    static_cast<int>(std::lround(b.y + b.height)), color);
    else
      DrawGeometry(nullptr, quad.corners, {0, 0}, {1, 1}, color);
    return;
  }
  if (!aligned) {
    DrawGeometry(picture->texture, quad.corners, quad.uvMin, quad.uvMax, color);
    return;
  }
  float u0 = std::min(quad.uvMin.x, quad.uvMax.x), u1 = std::max(quad.uvMin.x, quad.uvMax.x);
  float v0 = std::min(quad.uvMin.y, quad.uvMax.y), v1 = std::max(quad.uvMin.y, quad.uvMax.y);
  SDL_Rect source{static_cast<int>(std::lround(u0 * picture->width)),
                  static_cast<int>(std::lround(v0 * picture->height)),
                  std::max(1, static_cast<int>(std::lround((u1 - u0) * picture->width))),
                  std::max(1, static_cast<int>(std::lround((v1 - v0) * picture->height)))};
  bool mirrorX = (quad.uvMin.x > quad.uvMax.x) != (quad.corners[0].x > quad.corners[1].x);
  bool mirrorY = (quad.uvMin.y > quad.uvMax.y) != (quad.corners[0].y > quad.corners[3].y);
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect target{b.x, b.y, b.width, b.height};
  Modulate(picture->texture, color);
  SDL_RenderCopyExF(renderer_, picture->texture, &source, &target, 0, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawPlaceholder(const Sprite& sprite, const Quad& quad, bool grey) {
  Rect b = DrawContext::Bounds(quad.corners);
  int x0 = static_cast<int>(std::lround(b.x)), y0 = static_cast<int>(std::lround(b.y));
  int x1 = static_cast<int>(std::lround(b.x + b.width));
  int y1 = static_cast<int>(std::lround(b.y + b.height));
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return;
  Color fill = Multiply(Placeholder::ColorFor(sprite.name()), quad.color);
  if (grey) fill = Material::ToGrey(fill);

  // Solid bands for the body, small textured pieces for the four corners.
  int radius = std::min(w, h) < 6 ? 0 : std::clamp(std::min(w, h) / 5, 2, kMaxCornerRadius);
  CachedTexture* corner = radius > 0 ? CornerTexture(radius) : nullptr;
  if (!corner || !corner->texture) {
    FillPixelRect(x0, y0, x1, y1, fill);
  } else {
    FillPixelRect(x0 + radius, y0, x1 - radius, y1, fill);
    FillPixelRect(x0, y0 + radius, x0 + radius, y1 - radius, fill);
    FillPixelRect(x1 - radius, y0 + radius, x1, y1 - radius, fill);
    Modulate(corner->texture, fill);
    const struct {
      int x, y;
      int flip;
    } pieces[4] = {{x0, y0, SDL_FLIP_NONE},
                   {x1 - radius, y0, SDL_FLIP_HORIZONTAL},
                   {x0, y1 - radius, SDL_FLIP_VERTICAL},
                   {x1 - radius, y1 - radius, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}};
    for (const auto& piece : pieces) {
      SDL_Rect target{piece.x, piece.y, radius, radius};
      SDL_RenderCopyEx(renderer_, corner->texture, nullptr, &target, 0, nullptr,
                       static_cast<SDL_RendererFlip>(piece.flip));
    }
  }
  DrawPlaceholderLabel(sprite, x0, y0, x1, y1, fill);
}

void SdlRenderer::DrawPlaceholderLabel(const Sprite& sprite, int x0, int y0, int x1, int y1,
                                       Color fill) {
  constexpr int kSmallestLabel = 9;
  int w = x1 - x0, h = y1 - y0;
  int size = std::min(48, static_cast<int>(h * 0.36f));
  if (size < kSmallestLabel) return;
  std::string label = Placeholder::LabelFor(sprite.name());
  float width = FontLibrary::Width(label, size, true);
  if (width > w * 0.8f) {
    size = static_cast<int>(size * (w * 0.8f) / width);
    if (size < kSmallestLabel) return;
    width = FontLibrary::Width(label, size, true);
  }
  Color ink = Placeholder::LabelColorOn({fill.r, fill.g, fill.b, 1});
  ink.a = fill.a * 0.85f;
  FontLibrary::Metrics m = FontLibrary::GetMetrics(size, true);
  DrawText({label, size, true},
           {std::round(x0 + (w - width) / 2), std::round(y0 + (h - m.height) / 2.f)}, ink);
}

void SdlRenderer::DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) {
  if (clipEmpty_ || vertices.size() < 3) return;
  SDL_Texture* picture = nullptr;
  Color tint = Color::White();
  if (const Sprite* sprite = texture.sprite) {
    CachedTexture* cached = sprite->isPlaceholder() ? nullptr : SpriteTexture(*sprite, texture.grey);
    if (cached) {
      picture = cached->texture;
    } else {
      picture = RoundedTexture();
      tint = Placeholder::ColorFor(sprite->name());
    }
  }
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    Color c = Multiply(tint, v.color);
    if (texture.grey) c = Material::ToGrey(c);
    converted.push_back({{v.position.x, v.position.y}, ToSdl(c), {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, picture, converted.data(), static_cast<int>(converted.size()),
                     nullptr, 0);
}

void SdlRenderer::DrawText(const TextRun& run, Vec2 topLeft, Color color) {
  if (clipEmpty_ || run.text.empty() || color.a <= 0) return;
  CachedTexture* text = TextTexture(run);
  if (!text) return;
  Modulate(text->texture, color);
  SDL_Rect target{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                  text->width, text->height};
  SDL_RenderCopy(renderer_, text->texture, nullptr, &target);
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
  SDL_RenderFlush(renderer_);
  if (surface_) {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
      error = "cannot write " + path + ": " + IMG_GetError();
      return false;
    }
    return true;
  }
  SDL_Surface* shot = NewSurface(width_, height_);
  if (!shot) {
    error = std::string("cannot capture the frame: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
