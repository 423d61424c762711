#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace test {

// Many server-sent event streams on loopback read by a few threads, each
// with an io_context of its own, as thousands of players would hold them.
// Counts the events each stream has received (keep-alive comments too:
// every block that ends in an empty line).
class StreamCrowd {
 public:
  StreamCrowd(int port, std::size_t threads);
  ~StreamCrowd();

  // A stream to open: the target ("/v1/chat/orvendel1") and the token.
  void Add(const std::string& target, const std::string& token);
  // Opens the streams added so far, a batch at a time so the listen queue
  // never overflows, then reads them on the crowd's threads. Returns how
  // many were answered with 200.
  std::size_t Open();
  // Streams that have received at least `events` events.
  std::size_t Reached(std::size_t events) const;
  // Streams that are open (answered 200 and not ended).
  std::size_t Live() const;
  std::size_t opened() const { return opened_; }
  // Raises the open-file limit to at least `files` (within the hard limit);
  // returns the limit now in force.
  static std::size_t RaiseFileLimit(std::size_t files);

 private:
  struct Reader;

  int port_;
  std::vector<std::unique_ptr<boost::asio::io_context>> ios_;
  std::vector<std::thread> threads_;
  std::vector<std::shared_ptr<Reader>> readers_;
  std::size_t started_ = 0;
  std::atomic<std::size_t> opened_{0};
  std::atomic<std::size_t> answered_{0};
  std::atomic<std::size_t> ended_{0};
};

}  // namespace test
