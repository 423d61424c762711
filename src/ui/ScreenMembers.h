#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The named members of one built screen or widget (`textTitle`, `goGauge`,
// ...) and the objects they were bound to, kept on the screen's root so that
// tests and tools can reach a member by its name.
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

  // The members kept on a root, or null when it was not built as a screen.
  static ScreenMembers* Of(const engine::GameObject* root);

 private:
  std::vector<Member> members_;
};
