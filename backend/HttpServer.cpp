#include "backend/HttpServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "backend/HttpContext.h"
#include "backend/HttpListener.h"
#include "backend/StreamWakeups.h"

namespace backend {

namespace {

// Descriptors kept for plain connections, the database and the logs when
// the streams have taken all they may.
constexpr rlim_t kSpareFiles = 256;

// The stream limit, lowered to what the open-file limit allows: a server
// that runs out of descriptors could not answer anyone.
HttpOptions WithinFileLimit(HttpOptions options) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    rlim_t room = files.rlim_cur > 2 * kSpareFiles ? files.rlim_cur - kSpareFiles
                                                    : files.rlim_cur / 2;
    options.maxStreams = std::min<std::size_t>(options.maxStreams, room);
  }
  options.threads = std::max<std::size_t>(options.threads, 1);
  options.streamThreads = std::max<std::size_t>(options.streamThreads, 1);
  return options;
}

// A connection stays on the thread it was given, which alone runs its
// io_context: a request then costs no hand-over between threads, as it
// does when every thread takes turns at one io_context.
std::vector<std::unique_ptr<boost::asio::io_context>> PlainIos(std::size_t threads) {
  std::vector<std::unique_ptr<boost::asio::io_context>> ios;
  for (std::size_t i = 0; i < threads; ++i) {
    ios.push_back(std::make_unique<boost::asio::io_context>(1));
  }
  return ios;
}

std::vector<boost::asio::io_context*> Pointers(
    const std::vector<std::unique_ptr<boost::asio::io_context>>& ios) {
  std::vector<boost::asio::io_context*> pointers;
  for (const auto& io : ios) pointers.push_back(io.get());
  return pointers;
}

}  // namespace

HttpServer::HttpServer(Service& service, Options options)
    : context_(std::make_unique<HttpContext>(service, WithinFileLimit(options))),
      plainIos_(PlainIos(context_->options.threads)),
      streamIo_(std::make_unique<boost::asio::io_context>(
          static_cast<int>(context_->options.streamThreads))),
      wakeups_(std::make_unique<StreamWakeups>(*streamIo_)),
      listener_(std::make_shared<HttpListener>(Pointers(plainIos_), *context_)) {
  context_->streamIo = streamIo_.get();
  context_->wakeups = wakeups_.get();
}

HttpServer::~HttpServer() {
  Stop();
}

int HttpServer::Bind(const std::string& host, int port, std::string* error) {
  port_ = listener_->Bind(host, port, error);
  return port_;
}

void HttpServer::Start() {
  if (stopping_ || !threads_.empty()) return;
  // The socket already listens after Bind, so clients may connect at once.
  listener_->Start();
  auto serve = [](boost::asio::io_context& io) {
    // Runs until Stop, also while there is nothing to do.
    auto work = boost::asio::make_work_guard(io);
    io.run();
  };
  for (const auto& io : plainIos_) {
    boost::asio::io_context* one = io.get();
    threads_.emplace_back([one, serve] { serve(*one); });
  }
  for (std::size_t i = 0; i < context_->options.streamThreads; ++i) {
    threads_.emplace_back([this, serve] { serve(*streamIo_); });
  }
}

void HttpServer::Run() {
  Start();
  std::unique_lock<std::mutex> lock(stoppedMutex_);
  stoppedChanged_.wait(lock, [this] { return stopped_; });
}

void HttpServer::Stop() {
  if (stopping_.exchange(true)) return;
  // First no subscription may wake a stream any more, then the threads end,
  // then the connections go with their io_contexts (the registry outlives them).
  context_->streams.CloseAll();
  for (const auto& io : plainIos_) io->stop();
  streamIo_->stop();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  listener_->Close();
  listener_.reset();
  plainIos_.clear();
  streamIo_.reset();
  context_->streamIo = nullptr;
  context_->wakeups = nullptr;
  wakeups_.reset();
  {
    std::lock_guard<std::mutex> lock(stoppedMutex_);
    stopped_ = true;
  }
  stoppedChanged_.notify_all();
}

std::size_t HttpServer::openStreams() const {
  return context_->streams.open();
}

std::size_t HttpServer::maxStreams() const {
  return context_->streams.total();
}

}  // namespace backend
