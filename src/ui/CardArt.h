#pragma once

#include <string>

class PixelCanvas;

// The procedural pictures of hero cards, by the sprite names the card
// pictures are asked for with: "card_background_{grade}", "card_frame_{grade}"
// (a frame in the grade's colour with a clear middle), "card_attribute_{n}"
// (the attribute gem), "card_nationality_{n}" (the nation badge),
// "light_{colour}", the small card's "small_card_background_{grade}",
// "small_card_frame2_{grade}" and "small_miniframe_{grade}", the name plate
// ("card_nameplate"), the plain figure ("silhouette_{attribute}", a soldier by
// the figure painter) for a face with no name, portraits (any face name: the
// figure of the row that names it) and comic pages.
class CardArt {
 public:
  static bool Knows(const std::string& name);
  static void Paint(const std::string& name, PixelCanvas& canvas);
  // A portrait for a face name no picture exists for.
  static void PaintFace(const std::string& name, PixelCanvas& canvas);
  // A comic page for a page name no picture exists for.
  static void PaintComicPage(const std::string& name, PixelCanvas& canvas);
};
