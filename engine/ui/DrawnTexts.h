#pragma once

#include <string>
#include <vector>

namespace engine {

// The texts the last drawn frame showed, for checks of the look: each with
// its box on screen, the pixel size it was drawn at and how it fitted its
// box. Kept only while recording is on (the --texts option and the tests);
// each frame's drawing starts a new list.
class DrawnTexts {
 public:
  // whole: drawn at its own size; shrunk: smaller, but all of it;
  // ellipsised: its end left out for "…"; cut: part of it left out unmarked.
  enum class Fit { whole, shrunk, ellipsised, cut };
  struct Entry {
    std::string text;  // as drawn, lines joined by "\n"
    float x = 0;       // the label's box in pixels, from the top-left corner
    float y = 0;
    float w = 0;
    float h = 0;
    int px = 0;  // the font size in pixels
    Fit fit = Fit::whole;
    bool player = false;  // written by a player: names, chat, mail
  };

  static void SetRecording(bool on);
  static bool recording();
  // Called as a frame's drawing starts.
  static void BeginFrame();
  static void Add(Entry entry);
  static const std::vector<Entry>& entries();
  static const char* FitName(Fit fit);
};

}  // namespace engine
