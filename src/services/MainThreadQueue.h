#pragma once

#include <deque>
#include <functional>
#include <mutex>

// Carries work from the transport's threads to the main thread: any thread
// posts, and the main thread runs what was posted once per frame (the
// owner's Update calls Drain), so completions that change the game's state
// or its screens never run beside the frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs, in order, the work posted before the call; work posted while it
  // runs waits for the next Drain.
  void Drain();
  bool empty();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> work_;
};
