#include "ui/ScreenRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Vec2.h"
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

// Around a part shown alone: the margin of the mat and the width of its frame.
constexpr float kMatMargin = 24;
constexpr float kFrameWidth = 2;
// Greys of no screen's own, so the part's navy and gold stand out from them.
constexpr engine::Color kMat = Palette::Hex(0x2A2C31);
constexpr engine::Color kMatFrame = Palette::Hex(0x5A5E68);

engine::Rect RectInParent(const engine::Transform& t) {
  engine::Rect r = t.rect();
  engine::Vec3 p = t.localPosition();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A root stretched over the canvas along an axis takes the size its Build asked for there, and
// every root is then held by the canvas's middle, where it already was. False when Build gave a
// stretched root no size: it would still span the window.
bool TakeOwnSize(engine::Transform& t, const engine::Rect& area) {
  ScreenMembers* members = ScreenMembers::Of(t.gameObject());
  engine::Vec2 own = members ? members->ownSize() : engine::Vec2{};
  engine::Rect r = RectInParent(t);
  engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  engine::Vec2 size{r.width, r.height};
  const bool stretchedX = t.anchorMin().x != t.anchorMax().x;
  const bool stretchedY = t.anchorMin().y != t.anchorMax().y;
  if (stretchedX && own.x > 0) size.x = own.x;
  if (stretchedY && own.y > 0) size.y = own.y;
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta(size);
  t.SetAnchoredPosition({centre.x - (area.x + area.width / 2), centre.y - (area.y + area.height / 2)});
  return !(stretchedX && own.x <= 0) && !(stretchedY && own.y <= 0);
}

engine::GameObject* FlatImage(const std::string& name, engine::GameObject* parent, engine::Color color,
                              const engine::Rect& rect) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::Transform& t = object->transform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta({rect.width, rect.height});
  t.SetAnchoredPosition({rect.x + rect.width / 2, rect.y + rect.height / 2});
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return object;
}

// A part opened alone is drawn as it sits in its screen, not over the whole window: at its own
// size, what it built moved as one to the middle (and scaled down as one where it is wider or
// taller than the window, as a band across the screen is; enlarged by the entry's zoom where it is
// too small to read alone), on a plain mat in a thin frame that shows where the part ends. The
// build's objects are the canvas's children after the first ones.
void FrameThePart(engine::GameObject& canvas, int firstBuilt, float zoom) {
  std::vector<engine::Transform*> built;
  for (int i = firstBuilt; i < canvas.childCount(); ++i)
    built.push_back(&canvas.GetChild(i)->transform());
  if (built.empty()) return;
  const engine::Rect area = canvas.transform().rect();
  engine::Rect box = {};
  for (size_t i = 0; i < built.size(); ++i) {
    if (!TakeOwnSize(*built[i], area))
      engine::Log::Error("part \"" + built[i]->gameObject()->name() +
                         "\" has no size of its own to be shown alone at");
    engine::Vec2 at = built[i]->anchoredPosition(), size = built[i]->sizeDelta();
    engine::Rect r = {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
    box = i == 0 ? r : Union(box, r);
  }
  const float around = 2 * (kMatMargin + kFrameWidth);
  float scale = 1;
  if (box.width > 0 && box.height > 0)
    scale = std::min(
        {zoom, (area.width - around) / box.width, (area.height - around) / box.height});
  engine::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
  for (engine::Transform* t : built) {
    t->SetAnchoredPosition((t->anchoredPosition() - middle) * scale);
    engine::Vec3 s = t->localScale();
    t->SetLocalScale({s.x * scale, s.y * scale, s.z});
  }
  const float w = box.width * scale, h = box.height * scale;
  engine::Rect mat = {-w / 2 - kMatMargin, -h / 2 - kMatMargin, w + 2 * kMatMargin, h + 2 * kMatMargin};
  engine::Rect frame = {mat.x - kFrameWidth, mat.y - kFrameWidth, mat.width + 2 * kFrameWidth,
                        mat.height + 2 * kFrameWidth};
  FlatImage("Part Frame", &canvas, kMatFrame, frame)->transform().SetSiblingIndex(firstBuilt);
  FlatImage("Part Mat", &canvas, kMat, mat)->transform().SetSiblingIndex(firstBuilt + 1);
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
  const int firstBuilt = canvas ? canvas->childCount() : 0;
  opened.root = entry->build(canvas);
  if (entry->kind != Kind::Scene && !opened.root) {
    opened.error = "\"" + name + "\" built nothing";
    return opened;
  }
  if (entry->kind == Kind::Widget) FrameThePart(*canvas, firstBuilt, std::max(1.0f, entry->zoom));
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
