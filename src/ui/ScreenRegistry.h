#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One list of every scene (by scene name) and every screen, popup and widget
// (by class name) of the game, each with the function that builds it and the
// names of the members it binds, so that tools can list and open any of them
// and one test can build them all and check every member.
//
//   ScreenRegistry::Add({"Popup_Alert", ScreenRegistry::Kind::Popup,
//                        [](engine::GameObject* canvas) {
//                          auto* alert = ScreenBuilder::Make<Popup_Alert>(canvas, "Popup_Alert");
//                          alert->gameObject()->SetActive(true);
//                          alert->Show(90001, nullptr);
//                          return alert->gameObject();
//                        },
//                        {"textTitle", "textDescription", "textLeft"}});
class ScreenRegistry {
 public:
  enum class Kind { Scene, Screen, Popup, Widget };

  struct Entry {
    std::string name;
    Kind kind = Kind::Screen;
    // Builds it under the canvas, shown and filled as a player some hours in
    // sees it, and returns its root. A scene's function loads the scene (the
    // canvas is then unused) and returns null.
    std::function<engine::GameObject*(engine::GameObject* canvas)> build;
    // The members the screen binds (see ScreenMembers).
    std::vector<std::string> members = {};
  };

  struct Opened {
    bool ok = false;
    engine::GameObject* root = nullptr;  // null for a scene
    std::string error;
  };

  // Adds an entry; false (with an error logged) for an empty or taken name
  // or a missing build function, which leaves the registry as it was.
  static bool Add(Entry entry);
  static const Entry* Find(const std::string& name);
  // In the order added.
  static const std::vector<Entry>& Entries();
  static std::vector<std::string> Names();
  static void Clear();

  // Builds one entry: a scene is loaded; anything else is built on a new
  // canvas of the active scene.
  static Opened Open(const std::string& name);
  // The object bound under a member name: on the root's members, else on
  // those of any screen below the root (below every loaded scene's roots
  // when the root is null).
  static engine::GameObject* FindMember(const engine::GameObject* root, const std::string& member);

  static const char* KindName(Kind kind);
};
