#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from the object upwards until one ignores its
// parents; visit returns false to stop early.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* group = ComponentCast<CanvasGroup>(component.get());
      if (!group || !group->enabled()) continue;
      if (!visit(*group) || group->ignoreParentGroups()) return;
    }
  }
}

uint64_t groupChangeCount = 0;

}  // namespace

uint64_t CanvasGroup::changes() { return groupChangeCount; }

// A group that locks nothing and keeps its parents' chain changes nothing below it by coming
// or going (pooled pictures come and go every frame): only the others count as a change.
bool CanvasGroup::ChangesChain() const {
  return !interactable_ || !blocksRaycasts_ || ignoreParentGroups_;
}

void CanvasGroup::OnEnable() {
  if (ChangesChain()) ++groupChangeCount;
}

void CanvasGroup::OnDisable() {
  if (ChangesChain()) ++groupChangeCount;
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  ++groupChangeCount;
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (blocks == blocksRaycasts_) return;
  blocksRaycasts_ = blocks;
  ++groupChangeCount;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignore == ignoreParentGroups_) return;
  ignoreParentGroups_ = ignore;
  ++groupChangeCount;
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.f, 1.f);
}

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    interactable = interactable && g.interactable();
    return interactable;
  });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    blocks = blocks && g.blocksRaycasts();
    return blocks;
  });
  return blocks;
}

}  // namespace engine
