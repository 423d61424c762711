/*
 * Keeps save-file problems in one process-wide list: Report logs and appends, a scene reads and
 * then clears, and an engine reset empties it.
 */
#include "player/SaveProblems.h"

#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

std::vector<SaveProblems::Problem>& List() {
  static std::vector<SaveProblems::Problem> list;
  // The static initialiser runs once, on the first call, so the reset hook is added a single time
  // however often List is used.
  static const bool hooked = (engine::Loop::AddResetHook([] { list.clear(); }), true);
  (void)hooked;
  return list;
}

}  // namespace

void SaveProblems::Report(Problem problem) {
  engine::Log::Error("save slot " + std::to_string(problem.slot) + ": " + problem.message + " (" +
                     problem.detail + ")" +
                     (problem.setAside.empty() ? "" : "; set aside as " + problem.setAside));
  List().push_back(std::move(problem));
}

const std::vector<SaveProblems::Problem>& SaveProblems::problems() {
  return List();
}

bool SaveProblems::Has(Kind kind) {
  for (const Problem& problem : List())
    if (problem.kind == kind) return true;
  return false;
}

void SaveProblems::Clear() {
  List().clear();
}
