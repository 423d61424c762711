/*
 * Keeps the counts in one JSON tree held by a function-local static, so it is built on first use
 * and lasts until the program ends. The writers walk from group to key to field and create what is
 * absent on the way, while Get only looks and adds nothing.
 */
#include "autoplay/AutoPlayCounters.h"

#include <algorithm>

namespace {

nlohmann::ordered_json& Store() {
  static nlohmann::ordered_json store = nlohmann::ordered_json::object();
  return store;
}

// A new entry starts as null, so the type test makes it integer 0 before it is read: counting 2 on
// a fresh key gives 2.
nlohmann::ordered_json& Slot(nlohmann::ordered_json& parent, const std::string& key) {
  nlohmann::ordered_json& slot = parent[key];
  if (!slot.is_number_integer()) slot = 0LL;
  return slot;
}

// A number standing where an object is needed is replaced and lost, so a group.key holds either a
// plain count or fields.
nlohmann::ordered_json& Object(nlohmann::ordered_json& parent, const std::string& key) {
  nlohmann::ordered_json& slot = parent[key];
  if (!slot.is_object()) slot = nlohmann::ordered_json::object();
  return slot;
}

}  // namespace

void AutoPlayCounters::Count(const std::string& group, const std::string& key, long long n) {
  nlohmann::ordered_json& slot = Slot(Object(Store(), group), key);
  slot = slot.get<long long>() + n;
}

void AutoPlayCounters::Count(const std::string& group, const std::string& key,
                             const std::string& field, long long n) {
  nlohmann::ordered_json& slot = Slot(Object(Object(Store(), group), key), field);
  slot = slot.get<long long>() + n;
}

void AutoPlayCounters::Best(const std::string& group, const std::string& key,
                            const std::string& field, long long value) {
  // A fresh slot is 0, so a negative value leaves 0 stored.
  nlohmann::ordered_json& slot = Slot(Object(Object(Store(), group), key), field);
  slot = std::max(slot.get<long long>(), value);
}

long long AutoPlayCounters::Get(const std::string& group, const std::string& key) {
  const nlohmann::ordered_json& store = Store();
  auto g = store.find(group);
  if (g == store.end() || !g->is_object()) return 0;
  auto k = g->find(key);
  return k != g->end() && k->is_number_integer() ? k->get<long long>() : 0;
}

const nlohmann::ordered_json& AutoPlayCounters::All() { return Store(); }

void AutoPlayCounters::Clear() { Store() = nlohmann::ordered_json::object(); }
