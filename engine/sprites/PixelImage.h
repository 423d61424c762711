#pragma once

#include <cstdint>
#include <cstddef>
#include <vector>

namespace engine {

// A picture in memory: width × height pixels, row by row from the top, each
// 0xAARRGGBB with straight (not premultiplied) alpha.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;

  PixelImage() = default;
  PixelImage(int w, int h) : width(w), height(h), argb(static_cast<size_t>(w) * h, 0) {}
};

}  // namespace engine
