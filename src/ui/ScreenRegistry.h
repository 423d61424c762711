#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One list of every scene (by scene name) and every screen, popup and widget
// (by class name) of the game, each with the function that builds it, so that
// tools can list and open any of them and one test can build them all and
// check every member. The members are those the build bound (see
// BoundMembers); an entry names a member only when its bindings would not
// show it.
//
//   ScreenRegistry::Add({"Popup_Alert", ScreenRegistry::Kind::Popup,
//                        [](engine::GameObject* canvas) {
//                          auto* alert = ScreenBuilder::Make<Popup_Alert>(canvas, "Popup_Alert");
//                          alert->gameObject()->SetActive(true);
//                          alert->Show(90001, nullptr);
//                          return alert->gameObject();
//                        }});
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
    // Members it must have that its own screen's bindings do not show: a
    // scene's (it has no screen of its own), and those bound only in some
    // states or by a part built inside it.
    std::vector<std::string> required = {};
    // A widget opened alone is drawn this many times its own size (at most what fits the
    // window): for a part so small in its screen that alone it could not be read.
    float zoom = 1;
  };

  // One member a built screen bound: the screen's root, the member's name
  // and its object (null when it was never bound or is destroyed since).
  struct Bound {
    const engine::GameObject* screen = nullptr;
    std::string member;
    engine::GameObject* object = nullptr;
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
  // Every member bound by the root's screen and by every screen built below
  // it (below every loaded scene's roots when the root is null), in tree
  // order.
  static std::vector<Bound> BoundMembers(const engine::GameObject* root);
  // What is wrong with the members of an opened entry, one line each: a
  // bound member that is unset (never bound, or destroyed since) or lies
  // outside what was opened (the root's tree; a loaded scene for a scene),
  // and a required member that nothing bound. Empty when all are sound.
  static std::vector<std::string> MemberFaults(const Entry& entry, const Opened& opened);

  static const char* KindName(Kind kind);
};
