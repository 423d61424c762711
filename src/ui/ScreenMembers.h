#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

// The named members of one built screen or widget (`textTitle`, `goGauge`,
// ...) and the objects they were bound to, kept on the screen's root so that
// tests and tools can reach a member by its name, and the size the screen
// asked for itself.
class ScreenMembers : public engine::Component {
 public:
  struct Member {
    std::string name;
    engine::Handle<engine::GameObject> object;
  };

  // Notes a binding; a second binding of the same name replaces the first.
  void Add(const std::string& name, engine::GameObject* object);
  // The object bound under the name, or null (never bound, or destroyed).
  engine::GameObject* Find(const std::string& name) const;
  const std::vector<Member>& members() const { return members_; }

  // The size Build gave the root. A root stretched over what holds it keeps
  // the holder's size, so this is the only place a part shown alone finds
  // its own; zero when Build gave none.
  engine::Vec2 ownSize() const { return ownSize_; }
  void SetOwnSize(engine::Vec2 size) { ownSize_ = size; }

  // The members kept on a root, or null when it was not built as a screen.
  static ScreenMembers* Of(const engine::GameObject* root);

 private:
  std::vector<Member> members_;
  engine::Vec2 ownSize_;
};
