/*
 * Works out a placeholder's look from the sprite's name alone: the hashed bytes pick a hue, which
 * is converted to RGB, and the name's parts supply a short label. The functions share no state, so
 * their order of calls is free.
 */
#include "engine/sprites/Placeholder.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "base/Utf8.h"

namespace engine {
namespace {

bool IsSeparator(char c) {
  auto b = static_cast<unsigned char>(c);
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so they count as part of a word and
  // no character is split.
  return b < 0x80 && !std::isalnum(b);
}

}  // namespace

uint32_t Placeholder::Hash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

Color Placeholder::ColorFor(std::string_view name) {
  return FromHsv(static_cast<float>(Hash(name) % 360u), kSaturation, kValue);
}

std::string Placeholder::LabelFor(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && IsSeparator(name[i])) ++i;
    size_t begin = i;
    while (i < name.size() && !IsSeparator(name[i])) ++i;
    if (i > begin) parts.push_back(name.substr(begin, i - begin));
  }
  if (parts.empty()) return "?";

  auto appendFirst = [](std::string& out, std::string_view part, size_t count) {
    size_t pos = 0;
    for (size_t k = 0; k < count && pos < part.size(); ++k) {
      size_t begin = pos;
      char32_t cp = base::Utf8::Next(part, pos);
      if (cp < 0x80)
        out += static_cast<char>(std::toupper(static_cast<int>(cp)));
      else
        out.append(part.substr(begin, pos - begin));
    }
  };
  std::string label;
  // A single part gives its first two characters, so "gold" reads "GO"; with several, each gives
  // one up to the limit, so "a_b_c_d" reads "ABC".
  if (parts.size() == 1) {
    appendFirst(label, parts[0], 2);
  } else {
    for (size_t k = 0; k < parts.size() && k < kMaxLabelLength; ++k)
      appendFirst(label, parts[k], 1);
  }
  return label;
}

Color Placeholder::LabelColorOn(Color fill) {
  float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  // Pure green has luminance 0.587 and gets white; yellow has 0.886 and gets the dark colour.
  return luminance > 0.6f ? Color{0.1f, 0.1f, 0.12f, 1} : Color::White();
}

Color Placeholder::FromHsv(float hue, float saturation, float value) {
  float h = std::fmod(hue, 360.f) / 60.f;
  // fmod keeps the sign, so hue -30 gives -0.5 and becomes 5.5, the last sector.
  if (h < 0) h += 6;
  float c = value * saturation;
  float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
  float m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

}  // namespace engine
