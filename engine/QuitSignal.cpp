#include "engine/QuitSignal.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int signal) {
  quitSignalled = 1;
  // Only async-signal-safe calls here: a second signal takes the default way out.
  std::signal(signal, SIG_DFL);
}

}  // namespace

void QuitSignal::Install() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::received() { return quitSignalled != 0; }

void QuitSignal::Raise() { quitSignalled = 1; }

void QuitSignal::Clear() { quitSignalled = 0; }

}  // namespace engine
