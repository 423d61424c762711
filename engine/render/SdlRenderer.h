#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/SurfaceBlitter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The SDL2 backend. Draws into a window through an accelerated renderer, or
// into a surface in memory, which needs no display: offscreen, or shown in a
// window that has no accelerated renderer. On a surface, rectangles and
// unrotated pictures and text go through SurfaceBlitter and the rest
// (rotated quads, pies) through SDL's software renderer. Sprite pictures,
// placeholder corners and text runs are rasterised once and kept while used;
// procedural sprites are painted at the pixel size they are drawn at.
class SdlRenderer : public Renderer {
 public:
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string& error);
  static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, std::string& error);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool offscreen() const { return surface_ != nullptr && window_ == nullptr; }
  // Offscreen: a new surface of this size. Window: takes the window's new
  // output size (the arguments are ignored).
  void Resize(int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  void BeginFrame(Color background) override;
  void EndFrame() override;
  void SetClip(const std::optional<Rect>& clip) override;
  void DrawQuad(const TextureRef& texture, const Quad& quad) override;
  void DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) override;
  void DrawText(const TextRun& run, Vec2 topLeft, Color color) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  // Textures kept at the moment (for tests of the cache).
  size_t cachedTextRuns() const { return textRuns_.size(); }
  size_t cachedPaintings() const { return paintings_.size(); }

 private:
  struct CachedTexture {
    SDL_Surface* surface = nullptr;  // kept when drawing into a surface
    SDL_Texture* texture = nullptr;  // made when SDL's renderer needs it
    int width = 0;
    int height = 0;
    int lastUsed = 0;
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
  static SDL_Surface* NewSurface(int width, int height);
  bool ReplaceSurface(int width, int height);
  void ReadOutputSize();
  void ClearCaches();
  void Release(CachedTexture& entry);
  void EvictUnused();
  // Keeps a new picture: as a surface for surface drawing, else a texture.
  CachedTexture Keep(SDL_Surface* surface);
  SDL_Texture* TextureOf(CachedTexture& entry);
  CachedTexture* SpriteTexture(const Sprite& sprite, bool grey);
  CachedTexture* TextTexture(const TextRun& run);
  CachedTexture* PaintedTexture(const Sprite& sprite, int width, int height, bool grey);
  CachedTexture* CornerTexture(int radius);
  CachedTexture* RoundedTexture();
  // SDL's software renderer queues its work; direct drawing waits for it.
  void FlushQueued();
  void FillBox(const SurfaceBlitter::Box& box, Color color);
  void Copy(CachedTexture& picture, const SurfaceBlitter::Box& region,
            const SurfaceBlitter::Box& box, Color tint, bool flipX, bool flipY);
  void DrawPlaceholder(const Sprite& sprite, const Quad& quad, bool grey);
  void DrawPlaceholderLabel(const Sprite& sprite, const SurfaceBlitter::Box& box, Color fill);
  void DrawGeometry(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                    Vec2 uvMax, Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the surface drawn into, or null for an accelerated window
  SDL_Window* window_;    // the window shown, or null offscreen
  int width_ = 0;
  int height_ = 0;
  int frame_ = 0;
  bool queued_ = false;
  bool clipEmpty_ = false;
  SurfaceBlitter::Box clip_;
  std::unordered_map<std::string, CachedTexture> sprites_;
  std::unordered_map<std::string, CachedTexture> textRuns_;
  std::string textKey_;  // the look-up key of a text run, kept to spare an allocation a label
  std::unordered_map<std::string, CachedTexture> paintings_;
  std::unordered_map<int, CachedTexture> corners_;
  CachedTexture rounded_;
};

}  // namespace engine
