#pragma once

#include <string>
#include <vector>

#include "player/IBattleCommands.h"
#include "player/IScreenOpeners.h"
#include "player/IScreenRefreshes.h"

// The one place where a scene's upward commands are installed and found. The scene's
// composition root installs the screen commands once when it builds; its battle installs the
// battle commands when it begins. Each scene declares which commands it needs, so a test can
// load every scene and name what is unset. A call to a command nobody installed reaches a
// stand-in that reports it (MissingNeighbour) and does nothing. Installed pointers are not
// owned and are cleared at engine reset.
class SceneCommands {
 public:
  enum class Command { battle, openers, refreshes };

  static IBattleCommands& battle();
  static IScreenOpeners& openers();
  static IScreenRefreshes& refreshes();
  static bool IsInstalled(Command command);
  static const char* Name(Command command);

  // Null takes the installed one away; UninstallBattle only when it is still this one.
  static void InstallBattle(IBattleCommands* commands);
  static void UninstallBattle(const IBattleCommands* commands);
  static void InstallScreens(IScreenOpeners* openers, IScreenRefreshes* refreshes);
  // Takes every installed command away (a test between two scenes).
  static void Clear();

  // What the scene of this name must have installed once it runs.
  static void Declare(const std::string& scene, std::vector<Command> needs);
  static std::vector<Command> Needs(const std::string& scene);
  static std::vector<std::string> DeclaredScenes();
  // The names of the scene's needs that are not installed now.
  static std::vector<std::string> Missing(const std::string& scene);
};
