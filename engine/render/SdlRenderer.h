#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The SDL2 backend. Either draws into a window (accelerated when the system
// has it) or into an offscreen surface with SDL's software renderer, which
// needs no display. Sprite pictures, placeholder shapes and text runs are
// turned into textures once and kept while they are in use.
class SdlRenderer : public Renderer {
 public:
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string& error);
  static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, std::string& error);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool offscreen() const { return surface_ != nullptr; }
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

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int lastUsed = 0;
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
  void ReadOutputSize();
  void ClearCaches();
  void EvictUnused();
  CachedTexture* SpriteTexture(const Sprite& sprite, bool grey);
  CachedTexture* TextTexture(const TextRun& run);
  CachedTexture* CornerTexture(int radius);
  SDL_Texture* RoundedTexture();
  void FillPixelRect(int x0, int y0, int x1, int y1, Color color);
  void DrawPlaceholder(const Sprite& sprite, const Quad& quad, bool grey);
  void DrawPlaceholderLabel(const Sprite& sprite, int x0, int y0, int x1, int y1, Color fill);
  void DrawGeometry(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                    Vec2 uvMax, Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // offscreen target, or null
  SDL_Window* window_;    // window target, or null
  int width_ = 0;
  int height_ = 0;
  int frame_ = 0;
  bool clipEmpty_ = false;
  std::unordered_map<std::string, CachedTexture> sprites_;
  std::unordered_map<std::string, CachedTexture> textRuns_;
  std::unordered_map<int, CachedTexture> corners_;
  SDL_Texture* rounded_ = nullptr;
};

}  // namespace engine
