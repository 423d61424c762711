/*
 * Counts reports by name in one map that an engine reset empties, and logs a name just when its
 * count leaves zero, so a reset lets it be logged again.
 */
#include "player/MissingNeighbour.h"

#include <map>

#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  static const bool hooked = (engine::Loop::AddResetHook([] { counts.clear(); }), true);
  (void)hooked;
  return counts;
}

}  // namespace

void MissingNeighbour::Report(const std::string& what) {
  int& count = Counts()[what];
  if (count++ == 0) engine::Log::Error("not wired: " + what);
}

int MissingNeighbour::Count(const std::string& what) {
  // Uses find, since indexing would add the name and make it appear in Reported.
  auto it = Counts().find(what);
  return it == Counts().end() ? 0 : it->second;
}

std::vector<std::string> MissingNeighbour::Reported() {
  std::vector<std::string> names;
  for (const auto& [name, count] : Counts()) names.push_back(name);
  return names;
}
