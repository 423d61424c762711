#include "ui/ScreenRegistry.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenMembers.h"

namespace {

std::vector<ScreenRegistry::Entry>& Registry() {
  static std::vector<ScreenRegistry::Entry> entries;
  return entries;
}

engine::GameObject* FindBelow(const engine::GameObject& object, const std::string& member) {
  if (ScreenMembers* members = ScreenMembers::Of(&object))
    if (engine::GameObject* found = members->Find(member)) return found;
  for (int i = 0; i < object.childCount(); ++i)
    if (engine::GameObject* found = FindBelow(*object.GetChild(i), member)) return found;
  return nullptr;
}

void CollectBelow(const engine::GameObject& object, std::vector<ScreenRegistry::Bound>& out) {
  if (ScreenMembers* members = ScreenMembers::Of(&object))
    for (const ScreenMembers::Member& member : members->members())
      out.push_back({&object, member.name, member.object.get()});
  for (int i = 0; i < object.childCount(); ++i) CollectBelow(*object.GetChild(i), out);
}

// Whether the object belongs to what was opened: the root's tree, or for a
// scene (no root) any loaded scene.
bool InOpened(const engine::GameObject& object, const engine::GameObject* root) {
  if (!root) {
    engine::Scene* scene = object.scene();
    for (engine::Scene* loaded : engine::SceneManager::loadedScenes())
      if (loaded == scene) return true;
    return false;
  }
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == root) return true;
  return false;
}

}  // namespace

bool ScreenRegistry::Add(Entry entry) {
  if (entry.name.empty() || !entry.build) {
    engine::Log::Error("screen registry: an entry needs a name and a build function (\"" +
                       entry.name + "\")");
    return false;
  }
  if (Find(entry.name)) {
    engine::Log::Error("screen registry: \"" + entry.name + "\" is registered twice");
    return false;
  }
  Registry().push_back(std::move(entry));
  return true;
}

const ScreenRegistry::Entry* ScreenRegistry::Find(const std::string& name) {
  for (const Entry& entry : Registry())
    if (entry.name == name) return &entry;
  return nullptr;
}

const std::vector<ScreenRegistry::Entry>& ScreenRegistry::Entries() {
  return Registry();
}

std::vector<std::string> ScreenRegistry::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Registry()) names.push_back(entry.name);
  return names;
}

void ScreenRegistry::Clear() {
  Registry().clear();
}

ScreenRegistry::Opened ScreenRegistry::Open(const std::string& name) {
  Opened opened;
  const Entry* entry = Find(name);
  if (!entry) {
    opened.error = "no screen is registered as \"" + name + "\" (see --list-screens)";
    return opened;
  }
  engine::GameObject* canvas = nullptr;
  if (entry->kind != Kind::Scene) {
    canvas = ScreenBuilder::CreateCanvas("Canvas " + name, 10);
    // Shown alone, a screen stands on the game's background, not on black.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", canvas);
    backdrop->transform().SetStretch();
    auto* image = backdrop->AddComponent<engine::Image>();
    image->SetColor(Palette::Background());
    image->SetRaycastTarget(false);
  }
  opened.root = entry->build(canvas);
  if (entry->kind != Kind::Scene && !opened.root) {
    opened.error = "\"" + name + "\" built nothing";
    return opened;
  }
  opened.ok = true;
  return opened;
}

engine::GameObject* ScreenRegistry::FindMember(const engine::GameObject* root,
                                               const std::string& member) {
  if (root) return FindBelow(*root, member);
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::GameObject* top : scene->GetRootGameObjects())
      if (engine::GameObject* found = FindBelow(*top, member)) return found;
  return nullptr;
}

std::vector<ScreenRegistry::Bound> ScreenRegistry::BoundMembers(const engine::GameObject* root) {
  std::vector<Bound> bound;
  if (root) {
    CollectBelow(*root, bound);
    return bound;
  }
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::GameObject* top : scene->GetRootGameObjects()) CollectBelow(*top, bound);
  return bound;
}

std::vector<std::string> ScreenRegistry::MemberFaults(const Entry& entry, const Opened& opened) {
  std::vector<std::string> faults;
  for (const Bound& member : BoundMembers(opened.root)) {
    const std::string where = entry.name + ": " + member.screen->name() + "." + member.member;
    if (!member.object)
      faults.push_back(where + " is not set");
    else if (!InOpened(*member.object, opened.root))
      faults.push_back(where + " lies outside what was opened");
  }
  for (const std::string& member : entry.required)
    if (!FindMember(opened.root, member))
      faults.push_back(entry.name + "." + member + " is required but not bound");
  return faults;
}

const char* ScreenRegistry::KindName(Kind kind) {
  switch (kind) {
    case Kind::Scene:
      return "scene";
    case Kind::Screen:
      return "screen";
    case Kind::Popup:
      return "popup";
    case Kind::Widget:
      return "widget";
  }
  return "screen";
}
