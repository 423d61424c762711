#include "player/SceneCommands.h"

#include <map>

#include "engine/Loop.h"
#include "player/MissingNeighbour.h"

namespace {

// Reports every call: a scene that needs these did not install them.
class UnsetCommands : public IBattleCommands, public IScreenOpeners, public IScreenRefreshes {
 public:
  void SetAutoBattle(bool) override { Report("IBattleCommands.SetAutoBattle"); }
  void StopBattleRoutines() override { Report("IBattleCommands.StopBattleRoutines"); }
  void OpenRanking() override { Report("IScreenOpeners.OpenRanking"); }
  void OpenSetting() override { Report("IScreenOpeners.OpenSetting"); }
  void OpenBattlePass() override { Report("IScreenOpeners.OpenBattlePass"); }
  void OpenEquipment(bool) override { Report("IScreenOpeners.OpenEquipment"); }
  void OpenProfileTab(int) override { Report("IScreenOpeners.OpenProfileTab"); }
  void OpenBattleLobbyTab(int) override { Report("IScreenOpeners.OpenBattleLobbyTab"); }
  void OpenSweep() override { Report("IScreenOpeners.OpenSweep"); }
  void OpenAttendanceWithoutReward() override {
    Report("IScreenOpeners.OpenAttendanceWithoutReward");
  }
  void OpenCompoundTab() override { Report("IScreenOpeners.OpenCompoundTab"); }
  void AskOpenSlot(std::function<void()>, std::function<void()>) override {
    Report("IScreenOpeners.AskOpenSlot");
  }
  void GreetFirstStage() override { Report("IScreenOpeners.GreetFirstStage"); }
  void ShowLevelUp(int, int, const std::vector<InventoryItemInfo>&) override {
    Report("IScreenOpeners.ShowLevelUp");
  }
  void ShowMainQuest() override { Report("IScreenRefreshes.ShowMainQuest"); }
  void RefreshTroopSlots() override { Report("IScreenRefreshes.RefreshTroopSlots"); }
  void RefreshSkillSlotLevels() override { Report("IScreenRefreshes.RefreshSkillSlotLevels"); }
  void RefreshQuestPopup() override { Report("IScreenRefreshes.RefreshQuestPopup"); }
  void RefreshAdBuffButtons() override { Report("IScreenRefreshes.RefreshAdBuffButtons"); }
  void RefreshEquipmentMarks() override { Report("IScreenRefreshes.RefreshEquipmentMarks"); }
  bool PointMainQuestForMoment() override {
    Report("IScreenRefreshes.PointMainQuestForMoment");
    return false;
  }

 private:
  static void Report(const char* what) { MissingNeighbour::Report(what); }
};

struct SceneCommandSet {
  IBattleCommands* battle = nullptr;
  IScreenOpeners* openers = nullptr;
  IScreenRefreshes* refreshes = nullptr;
};

SceneCommandSet& InstalledCommands() {
  static SceneCommandSet state;
  // Added once, on first use; before that nothing can have been installed. The hook assigns over
  // the static set in place, so references to it stay valid.
  static const bool hooked =
      (engine::Loop::AddResetHook([] { state = SceneCommandSet(); }), true);
  (void)hooked;
  return state;
}

// Declared at registration, which outlives an engine reset like the scene registry does.
std::map<std::string, std::vector<SceneCommands::Command>>& Declared() {
  static std::map<std::string, std::vector<SceneCommands::Command>> needs;
  return needs;
}

// One object stands in for all three interfaces, since it derives from each and keeps no state
// between calls.
UnsetCommands& Unset() {
  static UnsetCommands unset;
  return unset;
}

}  // namespace

// The pointer is looked up on every call. A caller that keeps the returned reference past an
// uninstall or reset still holds the old object, so fetch it anew for each use.
IBattleCommands& SceneCommands::battle() {
  return InstalledCommands().battle ? *InstalledCommands().battle : Unset();
}

IScreenOpeners& SceneCommands::openers() {
  return InstalledCommands().openers ? *InstalledCommands().openers : Unset();
}

IScreenRefreshes& SceneCommands::refreshes() {
  return InstalledCommands().refreshes ? *InstalledCommands().refreshes : Unset();
}

bool SceneCommands::IsInstalled(Command command) {
  switch (command) {
    case Command::battle: return InstalledCommands().battle != nullptr;
    case Command::openers: return InstalledCommands().openers != nullptr;
    case Command::refreshes: return InstalledCommands().refreshes != nullptr;
  }
  return false;
}

const char* SceneCommands::Name(Command command) {
  switch (command) {
    case Command::battle: return "IBattleCommands";
    case Command::openers: return "IScreenOpeners";
    case Command::refreshes: return "IScreenRefreshes";
  }
  return "?";
}

void SceneCommands::InstallBattle(IBattleCommands* commands) {
  InstalledCommands().battle = commands;
}

// Compares before clearing: when a new battle installs itself before the old one uninstalls, the
// old one's call finds another pointer and leaves it in place.
void SceneCommands::UninstallBattle(const IBattleCommands* commands) {
  if (InstalledCommands().battle == commands) InstalledCommands().battle = nullptr;
}

// Replaces both pointers together, so a null for one takes that one away even when only the other
// was meant to change.
void SceneCommands::InstallScreens(IScreenOpeners* openers, IScreenRefreshes* refreshes) {
  InstalledCommands().openers = openers;
  InstalledCommands().refreshes = refreshes;
}

void SceneCommands::Clear() {
  InstalledCommands() = SceneCommandSet();
}

// A second declaration under the same name replaces the first instead of adding to it.
void SceneCommands::Declare(const std::string& scene, std::vector<Command> needs) {
  Declared()[scene] = std::move(needs);
}

// Uses find rather than operator[], which would add an empty entry and make an unknown scene turn
// up in DeclaredScenes.
std::vector<SceneCommands::Command> SceneCommands::Needs(const std::string& scene) {
  auto it = Declared().find(scene);
  return it == Declared().end() ? std::vector<Command>{} : it->second;
}

std::vector<std::string> SceneCommands::DeclaredScenes() {
  std::vector<std::string> scenes;
  for (const auto& [scene, needs] : Declared()) scenes.push_back(scene);
  return scenes;
}

// A scene that declared nothing gives an empty list, the same answer as one with all its needs
// installed.
std::vector<std::string> SceneCommands::Missing(const std::string& scene) {
  std::vector<std::string> missing;
  for (Command need : Needs(scene))
    if (!IsInstalled(need)) missing.push_back(Name(need));
  return missing;
}
