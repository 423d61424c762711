#include "engine/render/SurfaceBlitter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KINGDOMS_BLEND_AVX2 1
#endif

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// A colour channel as a multiplier out of 256 (so x * m >> 8 is x * c).
uint32_t Weight(float c) {
  uint32_t byte = static_cast<uint32_t>(std::clamp(std::lround(c * 255.f), 0L, 255L));
  return byte + (byte >> 7);
}

uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

struct Tint {
  uint32_t r, g, b, a;  // each out of 256
};

// One pixel: source tinted, then laid over the destination by its alpha.
inline uint32_t BlendPixel(uint32_t s, uint32_t d, const Tint& t) {
  uint32_t a = ((s >> 24) * t.a) >> 8;
  a += a >> 7;
  uint32_t r = ((((s >> 16) & 255) * t.r) >> 8) * a + ((d >> 16) & 255) * (256 - a);
  uint32_t g = ((((s >> 8) & 255) * t.g) >> 8) * a + ((d >> 8) & 255) * (256 - a);
  uint32_t b = (((s & 255) * t.b) >> 8) * a + (d & 255) * (256 - a);
  return kOpaque | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

#if defined(KINGDOMS_BLEND_AVX2)
// The same arithmetic as the SSE2 loop below, eight pixels at a time, on machines that have it.
__attribute__((target("avx2"))) inline __m256i HalfAvx2(__m256i s, __m256i d, __m256i tint) {
  const __m256i full = _mm256_set1_epi16(256);
  s = _mm256_srli_epi16(_mm256_mullo_epi16(s, tint), 8);
  __m256i al = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  al = _mm256_add_epi16(al, _mm256_srli_epi16(al, 7));
  __m256i mixed =
      _mm256_add_epi16(_mm256_mullo_epi16(s, al), _mm256_mullo_epi16(d, _mm256_sub_epi16(full, al)));
  return _mm256_srli_epi16(mixed, 8);
}

// Returns how many pixels it did; the rest are left to the caller.
__attribute__((target("avx2"))) int BlendRowAvx2(uint32_t* dst, const uint32_t* src, int n,
                                                 const Tint& t) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
  const __m256i solid = _mm256_set1_epi32(255);
  const short b = static_cast<short>(t.b), g = static_cast<short>(t.g);
  const short r = static_cast<short>(t.r), a = static_cast<short>(t.a);
  const __m256i tint = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
  const bool plain = t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i alpha = _mm256_srli_epi32(s, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, solid)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    // Unpacking and packing both work within 128-bit lanes, so pixel order is kept.
    __m256i lo = HalfAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint);
    __m256i hi = HalfAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                        _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

void BlendRow(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  int i = 0;
#if defined(KINGDOMS_BLEND_AVX2)
  if (HasAvx2()) i = BlendRowAvx2(dst, src, n, t);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(256);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
  // Lanes per pixel: b, g, r, a (memory order of ARGB words).
  const __m128i tint = _mm_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
  auto half = [&](__m128i s, __m128i d) {
    s = _mm_srli_epi16(_mm_mullo_epi16(s, tint), 8);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
    __m128i mixed =
        _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
    return _mm_srli_epi16(mixed, 8);
  };
  // Untinted opaque pixels cover what is under them exactly; most of a panel or card face is such.
  const bool plain = t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i alpha = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i], t);
}

void FillRow(uint32_t* dst, int n, uint32_t pixel) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
#endif
  for (; i < n; ++i) dst[i] = pixel;
}

// Rows kept between draws, so a draw does not allocate.
struct ScratchRows {
  std::vector<int> columns;
  std::vector<uint32_t> pixels;
};

ScratchRows& Scratch() {
  thread_local ScratchRows rows;
  return rows;
}

// The source index nearest the centre of target index `along` when `fromSize` pixels stretch over
// `boxSize`: floor((along + 0.5) * fromSize / boxSize), kept below fromSize.
int NearestSource(int along, int fromSize, int boxSize) {
  int64_t index = (2 * static_cast<int64_t>(along) + 1) * fromSize / (2 * static_cast<int64_t>(boxSize));
  return static_cast<int>(std::min<int64_t>(fromSize - 1, index));
}

// NearestSource for `count` target indices from `first` on, stepping without a division each.
void NearestSources(int first, int count, int fromSize, int boxSize, int* out) {
  const int64_t step = 2 * static_cast<int64_t>(fromSize);
  const int64_t whole = 2 * static_cast<int64_t>(boxSize);
  int64_t numerator = (2 * static_cast<int64_t>(first) + 1) * fromSize;
  int64_t index = numerator / whole;
  int64_t rest = numerator - index * whole;
  const int64_t wholeSteps = step / whole, restStep = step - wholeSteps * whole;
  for (int i = 0; i < count; ++i) {
    out[i] = static_cast<int>(std::min<int64_t>(fromSize - 1, index));
    index += wholeSteps;
    rest += restStep;
    if (rest >= whole) {
      rest -= whole;
      ++index;
    }
  }
}

}  // namespace

SurfaceBlitter::Box SurfaceBlitter::Box::Intersect(const Box& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void SurfaceBlitter::Fill(SDL_Surface* target, const Box& clip, const Box& box, Color color) {
  Box area = box.Intersect(clip).Intersect({0, 0, target->w, target->h});
  if (area.empty() || color.a <= 0) return;
  int n = area.x1 - area.x0;
  auto byte = [](float c) {
    return static_cast<uint32_t>(std::clamp(std::lround(c * 255.f), 0L, 255L));
  };
  uint32_t pixel =
      (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
  if (color.a >= 1) {
    for (int y = area.y0; y < area.y1; ++y) FillRow(Row(target, y) + area.x0, n, pixel);
    return;
  }
  std::vector<uint32_t>& source = Scratch().pixels;
  source.assign(n, pixel);
  Tint none{256, 256, 256, 256};
  for (int y = area.y0; y < area.y1; ++y)
    BlendRow(Row(target, y) + area.x0, source.data(), n, none);
}

void SurfaceBlitter::Blit(SDL_Surface* target, const Box& clip, SDL_Surface* source,
                          const Box& region, const Box& box, Color tint, bool flipX, bool flipY) {
  Box area = box.Intersect(clip).Intersect({0, 0, target->w, target->h});
  Box from = region.Intersect({0, 0, source->w, source->h});
  if (area.empty() || from.empty() || box.empty() || tint.a <= 0) return;
  Tint t{Weight(tint.r), Weight(tint.g), Weight(tint.b), Weight(tint.a)};
  int boxWidth = box.x1 - box.x0, boxHeight = box.y1 - box.y0;
  int fromWidth = from.x1 - from.x0, fromHeight = from.y1 - from.y0;
  int n = area.x1 - area.x0;
  bool direct = !flipX && boxWidth == fromWidth;

  // Source column for each target column (nearest pixel centre).
  ScratchRows& scratch = Scratch();
  if (!direct) {
    scratch.columns.resize(n);
    scratch.pixels.resize(n);
    int first = area.x0 - box.x0;
    if (flipX && fromWidth == boxWidth) {
      // Mirrored at the same size: column i reads the one as far from the other edge.
      for (int i = 0; i < n; ++i) scratch.columns[i] = boxWidth - 1 - (first + i);
    } else if (flipX) {
      // Mirrored: target column i reads along = boxWidth - 1 - (first + i), so fill from the end.
      NearestSources(boxWidth - first - n, n, fromWidth, boxWidth, scratch.columns.data());
      std::reverse(scratch.columns.begin(), scratch.columns.end());
    } else {
      NearestSources(first, n, fromWidth, boxWidth, scratch.columns.data());
    }
    for (int& column : scratch.columns) column += from.x0;
  }
  const int* columns = scratch.columns.data();
  uint32_t* gathered = scratch.pixels.data();
  for (int y = area.y0; y < area.y1; ++y) {
    int down = y - box.y0;
    if (flipY) down = boxHeight - 1 - down;
    // Unscaled rows map one to one (what NearestSource gives), without its division.
    int sy = from.y0 + (fromHeight == boxHeight ? down : NearestSource(down, fromHeight, boxHeight));
    const uint32_t* sourceRow = Row(source, sy);
    const uint32_t* pixels;
    if (direct) {
      pixels = sourceRow + from.x0 + (area.x0 - box.x0);
    } else {
      for (int i = 0; i < n; ++i) gathered[i] = sourceRow[columns[i]];
      pixels = gathered;
    }
    BlendRow(Row(target, y) + area.x0, pixels, n, t);
  }
}

}  // namespace engine
