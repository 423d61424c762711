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

}  // namespace

HttpServer::HttpServer(Service& service, Options options)
    : context_(std::make_unique<HttpContext>(service, WithinFileLimit(options))),
      io_(std::make_unique<boost::asio::io_context>(static_cast<int>(context_->options.threads))),
      streamIo_(std::make_unique<boost::asio::io_context>(
          static_cast<int>(context_->options.streamThreads))),
      wakeups_(std::make_unique<StreamWakeups>(*streamIo_)),
      listener_(std::make_shared<HttpListener>(*io_, *context_)) {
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
  for (std::size_t i = 0; i < context_->options.threads; ++i) {
    threads_.emplace_back([this, serve] { serve(*io_); });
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
  // then the connections go with the io_context (the registry outlives them).
  context_->streams.CloseAll();
  io_->stop();
  streamIo_->stop();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  listener_->Close();
  listener_.reset();
  io_.reset();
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
