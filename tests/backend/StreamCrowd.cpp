#include "StreamCrowd.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/write.hpp>

namespace test {

namespace net = boost::asio;
using net::ip::tcp;

// Each pending handler holds a shared_ptr to its reader, so the socket and buffer outlive the
// operation that uses them.
struct StreamCrowd::Reader : std::enable_shared_from_this<Reader> {
  Reader(net::io_context& io, StreamCrowd& crowd, std::string target, std::string token)
      : socket(io), crowd(crowd) {
    request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!token.empty()) request += "Authorization: Bearer " + token + "\r\n";
    request += "\r\n";
  }

  void Start(int port) {
    tcp::endpoint server(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    socket.async_connect(server, [self = shared_from_this()](boost::system::error_code error) {
      if (error) return self->End();
      net::async_write(self->socket, net::buffer(self->request),
                       [self](boost::system::error_code error, std::size_t) {
                         if (error) return self->End();
                         self->Read();
                       });
    });
  }

  void Read() {
    socket.async_read_some(net::buffer(buffer), [self = shared_from_this()](
                                                     boost::system::error_code error,
                                                     std::size_t size) {
      self->Take(size);
      if (error) return self->End();
      self->Read();
    });
  }

  // Events end with an empty line; the header's end does not count.
  void Take(std::size_t size) {
    // A read may stop anywhere, so header and last carry over to the next one: a newline ending
    // one read and a newline starting another still make one event.
    for (std::size_t i = 0; i < size; ++i) {
      char c = buffer[i];
      if (!answered) {
        header.push_back(c);
        if (header.size() >= 4 && header.compare(header.size() - 4, 4, "\r\n\r\n") == 0) {
          answered = true;
          ok = header.rfind("HTTP/1.1 200", 0) == 0;
          // opened_ rises before answered_, so whoever sees the answer counted also sees its 200.
          if (ok) ++crowd.opened_;
          ++crowd.answered_;
        }
        continue;
      }
      if (c == '\n' && last == '\n') events.fetch_add(1, std::memory_order_relaxed);
      last = c;
    }
  }

  void End() {
    if (ended) return;
    ended = true;
    // A stream that fails before its header is complete still counts as answered, or Open would
    // wait for it until the deadline.
    if (!answered) {
      answered = true;
      ++crowd.answered_;
    }
    ++crowd.ended_;
    if (ok) live = false;
  }

  tcp::socket socket;
  StreamCrowd& crowd;
  std::string request;
  std::string header;
  bool answered = false;
  std::atomic<bool> ok{false};
  bool ended = false;
  std::atomic<bool> live{true};
  char last = 0;
  std::atomic<std::size_t> events{0};
  std::array<char, 2048> buffer{};
};

StreamCrowd::StreamCrowd(int port, std::size_t threads) : port_(port) {
  // At least one context, since Add takes a remainder by their number.
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
    ios_.push_back(std::make_unique<net::io_context>(1));
  }
}

StreamCrowd::~StreamCrowd() {
  // stop makes run return despite the work guard; without it join would never come back.
  for (auto& io : ios_) io->stop();
  for (std::thread& thread : threads_) thread.join();
}

void StreamCrowd::Add(const std::string& target, const std::string& token) {
  net::io_context& io = *ios_[readers_.size() % ios_.size()];
  readers_.push_back(std::make_shared<Reader>(io, *this, target, token));
}

std::size_t StreamCrowd::Open() {
  constexpr std::size_t kBatch = 500;
  // One deadline covers all batches; once it has passed, the rest are started without waiting.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (started_ < readers_.size()) {
    std::size_t last = std::min(readers_.size(), started_ + kBatch);
    for (std::size_t i = started_; i < last; ++i) readers_[i]->Start(port_);
    started_ = last;
    while (answered_ < last && std::chrono::steady_clock::now() < deadline) {
      for (auto& io : ios_) {
        // A context that ran out of work stays stopped, and without restart run_for would return
        // at once.
        io->restart();
        io->run_for(std::chrono::milliseconds(1));
      }
    }
  }
  for (auto& io : ios_) {
    io->restart();
    net::io_context* context = io.get();
    threads_.emplace_back([context] {
      auto work = net::make_work_guard(*context);
      context->run();
    });
  }
  return opened_;
}

std::size_t StreamCrowd::Reached(std::size_t events) const {
  std::size_t reached = 0;
  for (const auto& reader : readers_) reached += reader->events >= events ? 1 : 0;
  return reached;
}

std::size_t StreamCrowd::Live() const {
  std::size_t live = 0;
  for (const auto& reader : readers_) live += reader->ok && reader->live ? 1 : 0;
  return live;
}

std::size_t StreamCrowd::RaiseFileLimit(std::size_t files) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur < files) {
    limit.rlim_cur = std::min<rlim_t>(files, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back, because setrlimit can fail and leave the old limit.
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  return limit.rlim_cur;
}

}  // namespace test
