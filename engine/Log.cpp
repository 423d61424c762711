/*
 * Sends each message to stderr and to the registered sinks. The three level methods all end in
 * Write, which works on one shared state, made on first use and guarded by its mutex. The minimum
 * level and the stderr switch hold back stderr output alone; sinks get messages of every level.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Back-end replies may log from worker threads, so the sinks are guarded.
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool stderrEnabled = true;
  LogLevel minimumStderrLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  LogState& state = State();
  // The sinks are copied under the lock and called after it is released, so a sink may itself log,
  // or add and remove sinks, without deadlock. One removed meanwhile can still get this message.
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled && level >= state.minimumStderrLevel)
      std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    sinks = state.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

void Log::SetStderrEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().stderrEnabled = enabled;
}

void Log::SetMinimumStderrLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimumStderrLevel = level;
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

}  // namespace engine
