#pragma once

#include <string>

class PixelCanvas;

// The procedural pictures of the interface's furniture, by sprite name:
// framed panels and their title bars ("panel", "panel_title"), list rows and
// item slots ("row", "slot", "item_box_0".."item_box_3"), pressable buttons
// ("button_gold", "button_blue", ... and their "_pressed" looks), tabs,
// check boxes, sliders, input boxes, gauges, badges, dividers and glows.
class FrameArt {
 public:
  static bool Knows(const std::string& name);
  static void Paint(const std::string& name, PixelCanvas& canvas);
};
