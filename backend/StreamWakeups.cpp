/*
 * Batches stream wake-ups so that a burst of Add calls posts one Drain to the io_context instead
 * of one task per stream. The posted task holds a plain pointer to this object, which must
 * therefore outlive it.
 */
#include "backend/StreamWakeups.h"

#include <algorithm>
#include <utility>

#include <boost/asio/post.hpp>

#include "backend/HttpEventStream.h"

namespace backend {

namespace {

// Streams one thread wakes at a time; the rest go to other threads.
constexpr std::size_t kShare = 256;

}  // namespace

StreamWakeups::StreamWakeups(boost::asio::io_context& io) : io_(io) {}

void StreamWakeups::Add(std::weak_ptr<HttpEventStream> stream) {
  std::lock_guard<std::mutex> lock(mutex_);
  ready_.push_back(std::move(stream));
  if (posted_) return;
  posted_ = true;
  boost::asio::post(io_, [this] { Drain(); });
}

void StreamWakeups::Drain() {
  std::vector<std::weak_ptr<HttpEventStream>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(ready_);
    // Cleared under the same lock as the swap: a later Add finds an empty list and posts its own
    // Drain, so no stream is left waiting.
    posted_ = false;
  }
  // The other shares are posted before this thread starts on its own. With 600 streams, 256 to 511
  // and 512 to 599 are posted and 0 to 255 are woken here.
  for (std::size_t first = kShare; first < ready.size(); first += kShare) {
    auto share = std::make_shared<std::vector<std::weak_ptr<HttpEventStream>>>(
        ready.begin() + first, ready.begin() + std::min(ready.size(), first + kShare));
    boost::asio::post(io_, [share] {
      for (const auto& weak : *share) {
        if (std::shared_ptr<HttpEventStream> stream = weak.lock()) stream->Wake();
      }
    });
  }
  for (std::size_t i = 0; i < std::min(ready.size(), kShare); ++i) {
    if (std::shared_ptr<HttpEventStream> stream = ready[i].lock()) stream->Wake();
  }
}

}  // namespace backend
