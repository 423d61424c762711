#pragma once

#include <array>

#include "engine/Color.h"

// The game's one look, in one place: colours of the placeholder style and the
// sizes of the screens (canvas reference, safe margin, text sizes, corner
// radii). Screens and the procedural art read these and nothing else.
class Palette {
 public:
  // Canvas reference resolution and the margin kept free at the screen edges.
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  static constexpr float kSafeMargin = 24;

  static constexpr int kTitleSize = 34;
  static constexpr int kBodySize = 24;
  static constexpr int kSmallSize = 18;

  static constexpr float kButtonRadius = 12;
  static constexpr float kPanelRadius = 14;
  static constexpr float kPanelBorder = 2;
  static constexpr float kTitleBarHeight = 64;
  // Controls smaller than this (in canvas units) are hard to press.
  static constexpr float kMinPressSize = 40;
  // How far a pressed button's face moves down.
  static constexpr float kPressDepth = 2;

  static constexpr engine::Color Background() { return Hex(0x141824); }
  static constexpr engine::Color Panel() { return Hex(0x1F2638); }
  static constexpr engine::Color PanelBorder() { return Hex(0x3A4560); }
  static constexpr engine::Color TitleBar() { return Hex(0x2A3350); }
  static constexpr engine::Color Text() { return Hex(0xF2F4F8); }
  static constexpr engine::Color Muted() { return Hex(0x9AA3B5); }
  static constexpr engine::Color Gold() { return Hex(0xF3CD1D); }
  static constexpr engine::Color Good() { return Hex(0x4CC38A); }
  static constexpr engine::Color Bad() { return Hex(0xE5484D); }
  static constexpr engine::Color Info() { return Hex(0x4DA3FF); }
  // The unit letters of myriad-form numbers ("2A7750").
  static constexpr engine::Color Unit() { return Hex(0xF0B45A); }
  // Dark ink for text on gold buttons.
  static constexpr engine::Color Ink() { return Hex(0x1A1D26); }
  // The dim layer behind a popup.
  static constexpr engine::Color Shade() { return {0.03f, 0.04f, 0.07f, 0.72f}; }

  // Grades 1 to 6 (grey, green, blue, purple, orange, red); element i is
  // grade i + 1.
  static constexpr std::array<engine::Color, 6> Grades() {
    return {Hex(0xA0A7B4), Hex(0x5CC46A), Hex(0x4D8DFF),
            Hex(0xB06CFF), Hex(0xFFB020), Hex(0xFF4D6D)};
  }
  // Attributes red, blue, green, and the same switched off (40% saturation).
  static constexpr std::array<engine::Color, 3> Attributes() {
    return {Hex(0xE5484D), Hex(0x4DA3FF), Hex(0x4CC38A)};
  }
  static constexpr std::array<engine::Color, 3> AttributesOff() {
    return {Hex(0xE5A6A8), Hex(0xB8DAFF), Hex(0x93C3AC)};
  }
  // Nations we, chok, oh and the others.
  static constexpr std::array<engine::Color, 4> Nations() {
    return {Hex(0x4D7BD8), Hex(0x3FA65A), Hex(0xD9483F), Hex(0x8B93A6)};
  }
  // Ranking bands: top 10, to 100, to 1000, (unused), above 1000.
  static constexpr std::array<engine::Color, 5> RankBands() {
    return {Hex(0xF3CD1D), Hex(0xB06CFF), Hex(0x4DA3FF), Hex(0x4CC38A), Hex(0xC9CFDA)};
  }
  // A grade's gradient: its colour lit at the start, deepened at the end.
  static constexpr std::array<engine::Color, 6> GradeGradientStarts() {
    return {Hex(0xC9CED8), Hex(0x8EE39A), Hex(0x86B2FF),
            Hex(0xCFA2FF), Hex(0xFFD06E), Hex(0xFF8BA0)};
  }
  static constexpr std::array<engine::Color, 6> GradeGradientEnds() {
    return {Hex(0x5F6673), Hex(0x2D7A3A), Hex(0x2450B0),
            Hex(0x6330A8), Hex(0xB86E00), Hex(0xA8193A)};
  }

  static constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
};
