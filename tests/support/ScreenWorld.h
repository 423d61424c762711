#pragma once

#include <string>

namespace test {

class Harness;

// The shipped screens in a test world, as the game has them: resources from the source tree, no
// table sets cached, the screen catalog registered and the procedural art installed. StartStage
// goes on as the stage scene does: an empty scene of that name, the managers started with the
// sample record, the back key allowed and the popup layer made.
class ScreenWorld {
 public:
  static void Prepare();
  // False, with `error` saying why, when the managers could not start.
  static bool StartStage(Harness& harness, std::string& error, const char* scene = "Stage_v1");
  // The game itself at 1280x720 with its scenes, the launch's greeting already given (its popups
  // stay shut); EnterStage then loads the stage with the back-key stack and popup gate that live
  // on from the start-up in the game.
  static bool StartGame(std::string& error);
  static void EnterStage();
};

}  // namespace test
