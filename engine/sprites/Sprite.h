#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Vec2.h"
#include "engine/sprites/PixelImage.h"

namespace engine {

// A picture by name: its size in pixels, how many pixels make one world unit,
// its pivot, and the PNG file it comes from. A sprite can instead be drawn by
// code (procedural): its painter fills a picture of whatever pixel size it is
// shown at, so it stays sharp at every size. A sprite with neither is a
// placeholder, drawn as a rounded shape in a colour derived from its name.
class Sprite {
 public:
  // Fills the picture, whose size is already set, the same way every time.
  using Painter = std::function<void(PixelImage&)>;

  Sprite(std::string name, Vec2 pixelSize, float pixelsPerUnit = 100,
         std::filesystem::path file = {});

  // A sprite from a PNG file, sized from the file; null (with a warning) if
  // it cannot be read.
  static std::shared_ptr<Sprite> Load(const std::string& name, const std::filesystem::path& file,
                                      float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> CreatePlaceholder(const std::string& name,
                                                   Vec2 pixelSize = {100, 100},
                                                   float pixelsPerUnit = 100);
  // A sprite drawn by the painter; pixelSize is its native size.
  static std::shared_ptr<Sprite> CreateProcedural(const std::string& name, Vec2 pixelSize,
                                                  Painter painter, float pixelsPerUnit = 100);

  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  const std::filesystem::path& file() const { return file_; }
  bool isPlaceholder() const { return file_.empty() && !painter_; }
  bool isProcedural() const { return static_cast<bool>(painter_); }
  const Painter& painter() const { return painter_; }
  // Paints the picture at a pixel size (at least 1 × 1); empty without a painter.
  PixelImage Paint(int width, int height) const;
  // Unique among the sprites of a run, for caches of drawn pictures.
  uint64_t id() const { return id_; }
  // Size in world units.
  Vec2 worldSize() const { return size_ / pixelsPerUnit_; }

 private:
  std::string name_;
  Vec2 size_;
  float pixelsPerUnit_;
  Vec2 pivot_{0.5f, 0.5f};
  std::filesystem::path file_;
  Painter painter_;
  uint64_t id_;
};

}  // namespace engine
