/*
 * Draws quads, triangles and text through SDL, in one of two modes fixed at creation. With
 * surface_ null, SDL renders to the window; otherwise SurfaceBlitter writes upright pictures,
 * fills and text into surface_, while rotated quads and triangles still go through SDL's software
 * renderer on that same surface. SDL queues its work, so queued_ marks pending calls and
 * FlushQueued must run before pixels are touched directly, or draws would land in the wrong order.
 * Pictures come from caches stamped with frame_, which EndFrame thins out.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/sprites/Placeholder.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

using Box = SurfaceBlitter::Box;

// Text runs kept at most; past it, runs not drawn in the last frame go.
constexpr size_t kMaxTextRuns = 2000;
// Runs not drawn for this many frames go in any case.
constexpr int kTextRunLifetime = 600;
constexpr int kRoundedTextureSize = 128;
constexpr int kRoundedTextureRadius = 24;
constexpr int kMaxCornerRadius = 16;
// Procedural pictures are painted at most this big on a side.
constexpr int kMaxPaintedSide = 4096;

// Rounds to nearest and clamps, so 0.5 gives 128 and a colour above 1 gives 255 instead of
// wrapping round.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::clamp(std::lround(v * 255.f), 0L, 255L));
}

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

int Round(float v) {
  return static_cast<int>(std::lround(v));
}

// Rounds the edges, not the size, so rectangles that share an edge leave no gap or overlap. With x
// 10.4 and width 10.4 the box runs from 10 to 21, and a neighbour starting at 20.8 also begins at
// 21.
Box BoxOf(const Rect& r) {
  return {Round(r.x), Round(r.y), Round(r.x + r.width), Round(r.y + r.height)};
}

// Coverage of a pixel by a shape, from the signed distance of its centre to
// the edge (negative inside), as an alpha byte.
Uint32 Coverage(float distance) {
  // The edge is softened over one pixel: a distance of -0.5 or less is fully covered, 0 is half
  // covered and 0.5 or more is empty.
  float a = std::clamp(0.5f - distance, 0.f, 1.f);
  return static_cast<Uint32>(std::lround(a * 255.f));
}

// The pitch counts bytes and may include padding, so the row is found in bytes before the cast.
// The surface must have 32-bit pixels.
Uint32* PixelRow(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// A white shape whose alpha is the coverage the function gives per pixel.
template <class F>
SDL_Surface* ShapeSurface(int width, int height, F&& distanceAt) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    // Distances are taken at pixel centres, hence the added 0.5. The colour stays white under zero
    // alpha too, so a tint alone decides the final colour.
    Uint32* row = PixelRow(surface, y);
    for (int x = 0; x < width; ++x)
      row[x] = (Coverage(distanceAt(x + 0.5f, y + 0.5f)) << 24) | 0xFFFFFFu;
  }
  return surface;
}

// The pixel size of the whole picture that triangles show part of: their
// extent on the output over their extent in texture space.
Vec2 PaintedSizeOf(const std::vector<Vertex>& vertices) {
  // Needs at least one vertex; DrawTriangles checks for three before calling.
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  float u0 = vertices[0].uv.x, u1 = u0, v0 = vertices[0].uv.y, v1 = v0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
    u0 = std::min(u0, v.uv.x);
    u1 = std::max(u1, v.uv.x);
    v0 = std::min(v0, v.uv.y);
    v1 = std::max(v1, v.uv.y);
  }
  float du = u1 - u0, dv = v1 - v0;
  // Triangles 50 pixels wide that span u from 0 to 0.5 show half a picture, so the whole is 100
  // wide. A texture extent of 0.01 or less would blow the size up or divide by zero, so the plain
  // extent is used instead.
  return {du > 0.01f ? (x1 - x0) / du : x1 - x0, dv > 0.01f ? (y1 - y0) / dv : y1 - y0};
}

// Works in place and expects ARGB8888, so callers convert first.
void GreyPixels(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = PixelRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // The integer weights add up to 256, which the shift divides out: white stays 255 and pure
      // red becomes 19635 >> 8 = 76.
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
}

}  // namespace

// Sides are at least 1, so a window reporting size 0 still gets a surface. The caller owns the
// result, which can be null.
SDL_Surface* SdlRenderer::NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                        SDL_PIXELFORMAT_ARGB8888);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::string& error) {
  SDL_Surface* surface = NewSurface(width, height);
  if (!surface) {
    error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    // The renderer object takes over the surface only on success, so a failure has to free it
    // here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr));
}

// Tries an accelerated renderer with vertical sync first. That one has no surface, and the null
// pointer is what selects the SDL path in the other methods. The window itself stays the caller's:
// the destructor does not destroy it.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer) return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window));
  // Without acceleration, draw into a surface and copy it to the window.
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_Surface* surface = NewSurface(width, height);
  renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, window));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ReadOutputSize();
}

// The order matters: textures go before the renderer that made them, and the software renderer
// goes before the surface it draws into.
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
  // A new size invalidates the old clip, so the whole output becomes the clip again.
  clip_ = {0, 0, width_, height_};
}

void SdlRenderer::Release(CachedTexture& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  if (entry.surface) SDL_FreeSurface(entry.surface);
  // Clearing the entry makes a second Release harmless, which rounded_ relies on because it is a
  // member and is not erased.
  entry = {};
}

void SdlRenderer::ClearCaches() {
  for (auto* cache : {&sprites_, &textRuns_, &paintings_}) {
    for (auto& [key, entry] : *cache) Release(entry);
    cache->clear();
  }
  for (auto& [radius, entry] : corners_) Release(entry);
  corners_.clear();
  Release(rounded_);
}

// Builds the new surface and renderer before touching the old ones, so a failure leaves the
// current pair and its caches working at the old size.
bool SdlRenderer::ReplaceSurface(int width, int height) {
  SDL_Surface* surface = NewSurface(width, height);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error(std::string("display: cannot resize the drawing surface: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  // Textures belong to the renderer they were made with.
  ClearCaches();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = renderer;
  surface_ = surface;
  // The flag spoke of the destroyed renderer's queue; the new one has nothing pending.
  queued_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

// With a surface shown in a window, the window's own size replaces the arguments. In accelerated
// mode the arguments are not used at all and the size is read back from SDL.
void SdlRenderer::Resize(int width, int height) {
  if (surface_) {
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) ReplaceSurface(width, height);
  }
  ReadOutputSize();
}

// Runs SDL's pending calls so that they reach the surface before a direct write. The flag spares a
// flush when direct writes follow one another.
void SdlRenderer::FlushQueued() {
  if (!queued_) return;
  SDL_RenderFlush(renderer_);
  queued_ = false;
}

void SdlRenderer::BeginFrame(Color background) {
  ++frame_;
  // The clip must be lifted before the fill below, which is limited by clip_; a leftover clip
  // would keep part of the last frame.
  SetClip(std::nullopt);
  SDL_Color c = ToSdl(background);
  if (surface_) {
    FlushQueued();
    // Row by row with ordinary stores: SDL_FillRect streams past the cache,
    // and every draw after it would then wait on memory.
    background.a = 1;
    SurfaceBlitter::Fill(surface_, clip_, {0, 0, width_, height_}, background);
  } else {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
}

void SdlRenderer::EndFrame() {
  if (surface_) {
    // Queued triangles must be in the surface before it is copied or the frame ends.
    FlushQueued();
    if (window_) {
      // The window surface is fetched anew each frame, since SDL invalidates the old one when the
      // window is resized.
      if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
        SDL_BlitSurface(surface_, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_);
      }
    }
  } else {
    SDL_RenderPresent(renderer_);
  }
  EvictUnused();
}

void SdlRenderer::EvictUnused() {
  // Painted pictures go like text runs: an animated size paints many.
  for (auto* cache : {&textRuns_, &paintings_}) {
    // The limit applies to each cache on its own. Past it, the cache is swept at once; below it,
    // only on every 60th frame.
    bool full = cache->size() > kMaxTextRuns;
    if (!full && frame_ % 60 != 0) continue;
    // At frame 1200 an ordinary sweep drops entries last used before frame 600, while a full cache
    // keeps only those used in frame 1199 or 1200.
    int oldest = full ? frame_ - 1 : frame_ - kTextRunLifetime;
    for (auto it = cache->begin(); it != cache->end();) {
      if (it->second.lastUsed < oldest) {
        Release(it->second);
        it = cache->erase(it);
      } else {
        ++it;
      }
    }
  }
}

// Keeps the clip twice: in clip_ for SurfaceBlitter and in SDL for its own draws. Both are cut to
// the output.
void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  Box whole{0, 0, width_, height_};
  clip_ = clip ? BoxOf(*clip).Intersect(whole) : whole;
  clipEmpty_ = clip_.empty();
  // SDL keeps its former clip here, which does no harm as long as the draw methods test clipEmpty_
  // first; a new one has to do the same.
  if (clipEmpty_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_Rect rect{clip_.x0, clip_.y0, clip_.x1 - clip_.x0, clip_.y1 - clip_.y0};
    SDL_RenderSetClipRect(renderer_, &rect);
  }
  queued_ = true;
}

// Takes ownership of the surface. In surface mode the pixels stay in the entry for SurfaceBlitter;
// otherwise they are uploaded as a texture and freed. A null surface gives an empty entry, which
// the caches store as a remembered failure.
SdlRenderer::CachedTexture SdlRenderer::Keep(SDL_Surface* surface) {
  CachedTexture entry;
  if (!surface) return entry;
  entry.width = surface->w;
  entry.height = surface->h;
  if (surface_) {
    entry.surface = surface;
    return entry;
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return entry;
}

// In surface mode the texture is made only when a rotated quad or triangles first need it, and
// then kept beside the pixels. Null means that it could not be made.
SDL_Texture* SdlRenderer::TextureOf(CachedTexture& entry) {
  if (!entry.texture && entry.surface) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  return entry.texture;
}

SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const Sprite& sprite, bool grey) {
  // Grey and normal versions are separate entries; the control character keeps the suffix from
  // running into the file name.
  std::string key = sprite.file().string() + (grey ? "\x1fgrey" : "");
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    SDL_Surface* loaded = IMG_Load(sprite.file().string().c_str());
    SDL_Surface* surface =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    // Greying needs the ARGB8888 layout, so it comes after the conversion, and it happens once per
    // cached picture, not per draw.
    if (surface && grey) GreyPixels(surface);
    CachedTexture entry = Keep(surface);
    // A file that fails is remembered, so it is reported once and drawn as a
    // placeholder from then on.
    if (!entry.surface && !entry.texture)
      Log::Warning("sprite \"" + sprite.name() + "\": cannot draw " + sprite.file().string() +
                   ": " + SDL_GetError());
    it = sprites_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  // Null tells the caller to draw the placeholder instead.
  return (it->second.surface || it->second.texture) ? &it->second : nullptr;
}

SdlRenderer::CachedTexture* SdlRenderer::PaintedTexture(const Sprite& sprite, int width, int height,
                                                        bool grey) {
  width = std::clamp(width, 1, kMaxPaintedSide);
  height = std::clamp(height, 1, kMaxPaintedSide);
  // The size is part of the key because the picture is painted anew for each one: sprite 7 at 64
  // by 32 in grey is "7x64x32g".
  std::string key = std::to_string(sprite.id()) + 'x' + std::to_string(width) + 'x' +
                    std::to_string(height) + (grey ? "g" : "");
  auto it = paintings_.find(key);
  if (it == paintings_.end()) {
    PixelImage image = sprite.Paint(width, height);
    SDL_Surface* surface = NewSurface(image.width, image.height);
    if (surface) {
      // Copied row by row, since the surface's rows may be longer than the image's.
      for (int y = 0; y < image.height; ++y)
        std::copy_n(image.argb.data() + static_cast<size_t>(y) * image.width, image.width,
                    PixelRow(surface, y));
      if (grey) GreyPixels(surface);
    }
    it = paintings_.emplace(std::move(key), Keep(surface)).first;
  }
  it->second.lastUsed = frame_;
  return (it->second.surface || it->second.texture) ? &it->second : nullptr;
}

SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const TextRun& run) {
  // Built in a kept string: every label asks every frame, and most find theirs.
  std::string& key = textKey_;
  // The key is the text, a separator, the size and the weight, so "OK" at 16 bold ends in "16b".
  // The colour is left out: runs are rendered in white and tinted when drawn, so one entry serves
  // all colours.
  key.assign(run.text);
  key += '\x1f';
  char size[16];
  // Sixteen characters hold any 32-bit integer with its sign, so the result needs no check.
  char* end = std::to_chars(size, size + sizeof size, run.pixelSize).ptr;
  key.append(size, end);
  key += run.bold ? 'b' : 'r';
  auto it = textRuns_.find(key);
  if (it == textRuns_.end()) {
    SDL_Surface* surface = nullptr;
    if (TTF_Font* font = FontLibrary::Get(run.pixelSize, run.bold)) {
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255});
      if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
      } else {
        surface = rendered;
      }
    }
    // The key is copied into the map, not moved, because textKey_ is reused by the next call. A
    // missing font or failed rendering is stored as an empty entry.
    it = textRuns_.emplace(key, Keep(surface)).first;
  }
  it->second.lastUsed = frame_;
  return (it->second.surface || it->second.texture) ? &it->second : nullptr;
}

// One entry per radius, kept until ClearCaches. The entry may be empty if the surface could not be
// made, so the caller checks it.
SdlRenderer::CachedTexture* SdlRenderer::CornerTexture(int radius) {
  auto it = corners_.find(radius);
  if (it != corners_.end()) return &it->second;
  // A quarter disc whose centre is the bottom-right corner: the top-left
  // corner of a rounded rectangle; the other three are its mirror images.
  float r = static_cast<float>(radius);
  SDL_Surface* surface = ShapeSurface(radius, radius, [r](float x, float y) {
    // With radius 10, the outermost pixel's centre is about 13.4 from the disc's centre, so its
    // distance is 3.4 and it stays clear; the innermost one is well inside and solid.
    return std::sqrt((r - x) * (r - x) + (r - y) * (r - y)) - r;
  });
  return &corners_.emplace(radius, Keep(surface)).first->second;
}

SdlRenderer::CachedTexture* SdlRenderer::RoundedTexture() {
  if (rounded_.surface || rounded_.texture) return &rounded_;
  // Here half is 64 and the radius 24, so the inner rectangle reaches 40 from the centre. A pixel
  // at the middle of the top edge gives 23.5 - 24 = -0.5, fully covered; one in the outer corner
  // gives about 33.2 - 24 = 9.2, empty.
  const float half = kRoundedTextureSize / 2.f, radius = kRoundedTextureRadius;
  rounded_ = Keep(ShapeSurface(kRoundedTextureSize, kRoundedTextureSize, [&](float x, float y) {
    // Distance to a rounded rectangle: from the inner rectangle, less the radius.
    float qx = std::max(std::abs(x - half) - (half - radius), 0.f);
    float qy = std::max(std::abs(y - half) - (half - radius), 0.f);
    return std::sqrt(qx * qx + qy * qy) - radius;
  }));
  return &rounded_;
}

void SdlRenderer::FillBox(const Box& box, Color color) {
  if (box.empty() || color.a <= 0) return;
  if (surface_) {
    // Earlier SDL draws must land first, or they would later cover this fill.
    FlushQueued();
    SurfaceBlitter::Fill(surface_, clip_, box, color);
    return;
  }
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  SDL_RenderFillRect(renderer_, &rect);
}

// Draws an upright part of a picture, scaled from region to box. Surface mode reads the entry's
// pixels and passes clip_ along; otherwise SDL draws the texture under the clip rectangle set in
// SetClip.
void SdlRenderer::Copy(CachedTexture& picture, const Box& region, const Box& box, Color tint,
                       bool flipX, bool flipY) {
  if (box.empty() || tint.a <= 0) return;
  if (surface_) {
    FlushQueued();
    SurfaceBlitter::Blit(surface_, clip_, picture.surface, region, box, tint, flipX, flipY);
    return;
  }
  SDL_Texture* texture = TextureOf(picture);
  if (!texture) return;
  SDL_Color c = ToSdl(tint);
  // Colour and alpha modulation stick to the texture, which later draws share, so both are set on
  // every copy.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_Rect source{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
  SDL_Rect target{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, texture, &source, &target, 0, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawGeometry(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                               Vec2 uvMax, Color color) {
  SDL_Color c = ToSdl(color);
  // The texture corners follow the quad's order, from top-left clockwise. The indices split it
  // along the diagonal from top-left to bottom-right.
  const Vec2 uv[4] = {
      {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
  // Needed in surface mode, where the next direct write has to wait for this geometry.
  queued_ = true;
}

// Chooses by sprite and by angle: a painted or loaded picture, a placeholder if there is none, or
// a flat colour without a sprite. Upright quads take the box path through Copy or FillBox; rotated
// ones go to DrawGeometry.
void SdlRenderer::DrawQuad(const TextureRef& texture, const Quad& quad) {
  if (clipEmpty_ || quad.color.a <= 0) return;
  // The cached picture is already grey, so the tint has to be grey too or it would bring colour
  // back.
  Color color = texture.grey ? Material::ToGrey(quad.color) : quad.color;
  bool aligned = DrawContext::IsAxisAligned(quad.corners);
  Box box = BoxOf(DrawContext::Bounds(quad.corners));

  const Sprite* sprite = texture.sprite;
  CachedTexture* picture = nullptr;
  if (sprite && sprite->isProcedural())
    picture = PaintedTexture(*sprite, box.x1 - box.x0, box.y1 - box.y0, texture.grey);
  else if (sprite && !sprite->isPlaceholder())
    picture = SpriteTexture(*sprite, texture.grey);
  // Reached by sprites without a file and also by those whose loading or painting failed.
  if (sprite && !picture) {
    if (aligned) {
      DrawPlaceholder(*sprite, quad, texture.grey);
    } else {
      Color fill = Multiply(Placeholder::ColorFor(sprite->name()), quad.color);
      // Here the whole rounded texture is stretched over the quad, so its corners stretch too,
      // unlike those of DrawPlaceholder.
      DrawGeometry(TextureOf(*RoundedTexture()), quad.corners, quad.uvMin, quad.uvMax,
                   texture.grey ? Material::ToGrey(fill) : fill);
    }
    return;
  }
  if (!picture) {
    if (aligned)
      FillBox(box, color);
    else
      DrawGeometry(nullptr, quad.corners, {0, 0}, {1, 1}, color);
    return;
  }
  if (!aligned) {
    DrawGeometry(TextureOf(*picture), quad.corners, quad.uvMin, quad.uvMax, color);
    return;
  }
  // The region needs ordered edges; the direction lost here is recovered in flipX and flipY.
  float u0 = std::min(quad.uvMin.x, quad.uvMax.x), u1 = std::max(quad.uvMin.x, quad.uvMax.x);
  float v0 = std::min(quad.uvMin.y, quad.uvMax.y), v1 = std::max(quad.uvMin.y, quad.uvMax.y);
  Box region{Round(u0 * picture->width), Round(v0 * picture->height), Round(u1 * picture->width),
             Round(v1 * picture->height)};
  // A thin range can round to nothing: 0.50 to 0.51 of a picture 20 wide gives 10 to 10. Widening
  // it to one pixel leaves something to sample.
  if (region.x1 <= region.x0) region.x1 = region.x0 + 1;
  if (region.y1 <= region.y0) region.y1 = region.y0 + 1;
  // A picture is mirrored by reversed texture coordinates or by swapped corners. Both together
  // cancel out, hence the inequality.
  bool flipX = (quad.uvMin.x > quad.uvMax.x) != (quad.corners[0].x > quad.corners[1].x);
  bool flipY = (quad.uvMin.y > quad.uvMax.y) != (quad.corners[0].y > quad.corners[3].y);
  Copy(*picture, region, box, color, flipX, flipY);
}

void SdlRenderer::DrawPlaceholder(const Sprite& sprite, const Quad& quad, bool grey) {
  Box box = BoxOf(DrawContext::Bounds(quad.corners));
  int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0) return;
  Color fill = Multiply(Placeholder::ColorFor(sprite.name()), quad.color);
  if (grey) fill = Material::ToGrey(fill);

  // Solid bands for the body, small shaded pieces for the four corners.
  int r = std::min(w, h) < 6 ? 0 : std::clamp(std::min(w, h) / 5, 2, kMaxCornerRadius);
  // The radius is a fifth of the shorter side, from 2 to 16: a side of 40 gives 8 and a side of
  // 100 is capped at 16. It never reaches half a side, so the bands below keep a positive size.
  CachedTexture* corner = r > 0 ? CornerTexture(r) : nullptr;
  if (!corner || (!corner->surface && !corner->texture)) {
    FillBox(box, fill);
  } else {
    // The three bands and four corners meet without overlapping; with a translucent fill, an
    // overlap would be blended twice and show as a darker or denser patch.
    FillBox({box.x0 + r, box.y0, box.x1 - r, box.y1}, fill);
    FillBox({box.x0, box.y0 + r, box.x0 + r, box.y1 - r}, fill);
    FillBox({box.x1 - r, box.y0 + r, box.x1, box.y1 - r}, fill);
    Box whole{0, 0, r, r};
    Copy(*corner, whole, {box.x0, box.y0, box.x0 + r, box.y0 + r}, fill, false, false);
    Copy(*corner, whole, {box.x1 - r, box.y0, box.x1, box.y0 + r}, fill, true, false);
    Copy(*corner, whole, {box.x0, box.y1 - r, box.x0 + r, box.y1}, fill, false, true);
    Copy(*corner, whole, {box.x1 - r, box.y1 - r, box.x1, box.y1}, fill, true, true);
  }
  DrawPlaceholderLabel(sprite, box, fill);
}

void SdlRenderer::DrawPlaceholderLabel(const Sprite& sprite, const Box& box, Color fill) {
  constexpr int kSmallestLabel = 9;
  int w = box.x1 - box.x0, h = box.y1 - box.y0;
  // The label is 36% of the box height, at most 48: a height of 200 gives 48, and a height of 20
  // gives 7, which is too small to draw.
  int size = std::min(48, static_cast<int>(h * 0.36f));
  if (size < kSmallestLabel) return;
  std::string label = Placeholder::LabelFor(sprite.name());
  float width = FontLibrary::Width(label, size, true);
  if (width > w * 0.8f) {
    // Shrinks in proportion to fit 80% of the box: size 30 measuring 200 in a box 100 wide becomes
    // 30 * 80 / 200 = 12. The width is measured again because glyph widths do not scale exactly.
    size = static_cast<int>(size * (w * 0.8f) / width);
    if (size < kSmallestLabel) return;
    width = FontLibrary::Width(label, size, true);
  }
  // The ink is chosen against the opaque fill; transparency is applied afterwards, so the label
  // fades with its box.
  Color ink = Placeholder::LabelColorOn({fill.r, fill.g, fill.b, 1});
  ink.a = fill.a * 0.85f;
  FontLibrary::Metrics m = FontLibrary::GetMetrics(size, true);
  DrawText({label, size, true},
           {std::round(box.x0 + (w - width) / 2), std::round(box.y0 + (h - m.height) / 2.f)}, ink);
}

// SDL draws the triangles in both modes, so a cached picture is always turned into a texture here.
void SdlRenderer::DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) {
  if (clipEmpty_ || vertices.size() < 3) return;
  SDL_Texture* picture = nullptr;
  Color tint = Color::White();
  if (const Sprite* sprite = texture.sprite) {
    CachedTexture* cached = nullptr;
    if (sprite->isProcedural()) {
      Vec2 size = PaintedSizeOf(vertices);
      // Painted at the size of the whole picture, not of the part shown, so texture coordinates
      // still point at the right place.
      cached = PaintedTexture(*sprite, Round(size.x), Round(size.y), texture.grey);
    } else if (!sprite->isPlaceholder()) {
      cached = SpriteTexture(*sprite, texture.grey);
    }
    if (cached) {
      picture = TextureOf(*cached);
    } else {
      // The rounded shape is white, so the placeholder colour comes in through the tint of each
      // vertex.
      picture = TextureOf(*RoundedTexture());
      tint = Placeholder::ColorFor(sprite->name());
    }
  }
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    Color c = Multiply(tint, v.color);
    // Greyed after multiplying, so the placeholder colour loses its hue as well.
    if (texture.grey) c = Material::ToGrey(c);
    converted.push_back({{v.position.x, v.position.y}, ToSdl(c), {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, picture, converted.data(), static_cast<int>(converted.size()),
                     nullptr, 0);
  queued_ = true;
}

void SdlRenderer::DrawText(const TextRun& run, Vec2 topLeft, Color color) {
  if (clipEmpty_ || run.text.empty() || color.a <= 0) return;
  CachedTexture* text = TextTexture(run);
  if (!text) return;
  int x = Round(topLeft.x), y = Round(topLeft.y);
  // The target box has the texture's own size at whole pixels, so the glyphs are not rescaled.
  Copy(*text, {0, 0, text->width, text->height}, {x, y, x + text->width, y + text->height}, color,
       false, false);
}

// In surface mode the pixels are saved directly. In accelerated mode call it before EndFrame,
// because SDL leaves the back buffer undefined once it has been presented.
bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
  if (surface_) {
    FlushQueued();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
      error = "cannot write " + path + ": " + IMG_GetError();
      return false;
    }
    return true;
  }
  SDL_RenderFlush(renderer_);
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
  // The temporary copy is freed on success and on failure alike, which is why the steps above set
  // ok and do not return early.
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
