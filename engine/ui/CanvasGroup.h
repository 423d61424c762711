#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole UI subtree: its alpha multiplies the alpha of every
// graphic below it (nested groups multiply), and interactable and
// blocksRaycasts hold below it only while every group above allows them. A
// group that ignores parent groups starts the chain afresh.
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  // The combined values of the enabled groups on the object and above it.
  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);
  // Counts the changes of any group's flags, or of which groups count, so
  // controls can keep what they read from the chain until it moves (with
  // GameObject::parentChanges()).
  static uint64_t changes();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Whether the group, coming or going, can change what the chain below it reads.
  bool ChangesChain() const;

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
