#pragma once

#include <string>

// Writes the texts of the last drawn frame as JSON lines, one object a text:
// "text" (as drawn), "x", "y", "w", "h" (its box on screen in pixels, from
// the top-left corner), "px" (its font size in pixels), "fit" ("whole",
// "shrunk", "ellipsised" or "cut") and "player" (true for player-written
// text). The file is replaced whole or not at all.
class DrawnTextsFile {
 public:
  static std::string JsonLines();
  static bool Write(const std::string& path, std::string& error);
  // The texts file kept beside a numbered picture: its name with ".texts.jsonl".
  static std::string BesidePicture(const std::string& picturePath);
};
