#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace backend {

class HttpEventStream;

// Wake-ups of event streams, gathered away from the thread that pushes the
// events: a chat line to ten thousand subscribers is pushed under the
// service's lock, so a wake-up there only joins a list; the server's
// threads then hand each stream to its own strand, sharing the work, while
// plain requests go on.
class StreamWakeups {
 public:
  explicit StreamWakeups(boost::asio::io_context& io);

  void Add(std::weak_ptr<HttpEventStream> stream);

 private:
  void Drain();

  boost::asio::io_context& io_;
  std::mutex mutex_;
  std::vector<std::weak_ptr<HttpEventStream>> ready_;
  bool posted_ = false;
};

}  // namespace backend
