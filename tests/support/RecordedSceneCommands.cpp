/*
 * Hands itself to the scene commands as both openers and refreshes, and counts recorded entries by
 * exact text.
 */
#include "support/RecordedSceneCommands.h"

#include <algorithm>

#include "player/SceneCommands.h"

namespace test {

void RecordedSceneCommands::Install() {
  SceneCommands::InstallScreens(this, this);
}

// The whole entry has to match: a level-up is recorded with its numbers, as in "ShowLevelUp 1->2
// 0".
int RecordedSceneCommands::Count(const std::string& name) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), name));
}

}  // namespace test
