#pragma once

#include <string>

class PixelCanvas;

// Scenes with people for the story: the prologue's panels ("story_panel_{n}")
// and the chapters' comic pages, each a few panels of sky, land and figures
// drawn by the one figure painter. The same name gives the same scene.
class StoryArt {
 public:
  static bool Knows(const std::string& name);
  static void Paint(const std::string& name, PixelCanvas& canvas);
  // A comic page for a page name no picture exists for.
  static void PaintComicPage(const std::string& name, PixelCanvas& canvas);
};
