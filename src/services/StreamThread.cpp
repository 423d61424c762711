/*
 * Owns one std::thread whose destruction joins it, detaches it when run on that thread, or does
 * nothing if never started.
 */
#include "services/StreamThread.h"

#include <utility>

StreamThread::~StreamThread() {
  if (!thread_.joinable()) return;
  if (IsCurrent())
    thread_.detach();
  else
    thread_.join();
}

void StreamThread::Start(std::function<void()> run) { thread_ = std::thread(std::move(run)); }

bool StreamThread::IsCurrent() const { return thread_.get_id() == std::this_thread::get_id(); }
