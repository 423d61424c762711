/*
 * Keeps a screen's named bindings in a list searched from the front; Add overwrites an existing
 * name in place, so a name occurs once and Find's first match is the only one.
 */
#include "ui/ScreenMembers.h"

#include "engine/GameObject.h"

void ScreenMembers::Add(const std::string& name, engine::GameObject* object) {
  for (Member& member : members_) {
    if (member.name == name) {
      member.object = object;
      return;
    }
  }
  members_.push_back({name, object});
}

engine::GameObject* ScreenMembers::Find(const std::string& name) const {
  for (const Member& member : members_)
    if (member.name == name) return member.object.get();
  return nullptr;
}

ScreenMembers* ScreenMembers::Of(const engine::GameObject* root) {
  return root ? root->GetComponent<ScreenMembers>() : nullptr;
}
