#pragma once

#include <functional>
#include <thread>

// The worker thread of one back-end stream. The thread keeps its stream
// alive, so the stream's last reference may die on the thread itself: then
// the thread is let go instead of joined, which would wait for itself.
class StreamThread {
 public:
  StreamThread() = default;
  StreamThread(const StreamThread&) = delete;
  StreamThread& operator=(const StreamThread&) = delete;
  ~StreamThread();

  void Start(std::function<void()> run);
  // True when called from this thread (from one of the stream's callbacks).
  bool IsCurrent() const;

 private:
  std::thread thread_;
};
