#pragma once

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
  // Dark ink for text on gold buttons.
  static constexpr engine::Color Ink() { return Hex(0x1A1D26); }
  // The dim layer behind a popup.
  static constexpr engine::Color Shade() { return {0.03f, 0.04f, 0.07f, 0.72f}; }

  static constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
};
