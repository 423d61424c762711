/*
 * Keeps one ComponentClass for each concrete component type and records cast answers and missing
 * steps in it. The answers are indexed by the ids that NextId hands out from 0 up.
 */
#include "engine/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/ComponentIndex.h"

namespace engine {

// typeid gives the most derived type only once construction is finished, so a call from a base
// constructor would find the entry of the base class.
ComponentClass& ComponentClass::Of(const Component& component) {
  static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
  std::unique_ptr<ComponentClass>& entry = classes[std::type_index(typeid(component))];
  if (!entry) entry = std::make_unique<ComponentClass>();
  return *entry;
}

int ComponentClass::NextId() {
  static std::atomic<int> next{0};
  return next++;
}

void ComponentClass::Learn(int id, bool is, std::ptrdiff_t offset) {
  // Ids skipped by the resize keep verdict 0, which means not asked yet.
  if (id >= static_cast<int>(isA_.size())) isA_.resize(id + 1);
  isA_[id] = {static_cast<signed char>(is ? 1 : -1), offset};
}

void ComponentClass::LackUpdate() {
  // Only the first report goes further, as each one makes every step list be gathered again.
  if (!hasUpdate_) return;
  hasUpdate_ = false;
  ComponentIndex::StepsChanged();
}

void ComponentClass::LackLateUpdate() {
  if (!hasLateUpdate_) return;
  hasLateUpdate_ = false;
  ComponentIndex::StepsChanged();
}

}  // namespace engine
