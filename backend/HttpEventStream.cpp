#include "backend/HttpEventStream.h"

#include <optional>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "backend/HttpContext.h"
#include "backend/StreamWakeups.h"

namespace backend {

namespace net = boost::asio;

namespace {

const char kHeader[] =
    "HTTP/1.1 200 OK\r\n"
    "Content-Type: text/event-stream\r\n"
    "Cache-Control: no-cache\r\n"
    "Connection: close\r\n"
    "\r\n";
const char kKeepAlive[] = ": keep-alive\n\n";
// One write takes at most about this much; the rest waits for the next.
constexpr std::size_t kWriteBatch = 256 * 1024;
// A buffer grown by a burst is given back once it is written.
constexpr std::size_t kKeptBuffer = 16 * 1024;

}  // namespace

HttpEventStream::HttpEventStream(net::ip::tcp::socket socket,
                                 std::shared_ptr<Subscription> events, std::string uid,
                                 HttpContext& context)
    : socket_(std::move(socket)),
      timer_(socket_.get_executor()),
      events_(std::move(events)),
      uid_(std::move(uid)),
      context_(context) {}

HttpEventStream::~HttpEventStream() {
  Release();
}

std::string HttpEventStream::EventText(const StreamEvent& event) {
  std::string text;
  if (event.id != 0) text += "id: " + std::to_string(event.id) + "\n";
  text += "event: " + event.name + "\n";
  // Data is one-line JSON, so one data line carries it.
  text += "data: " + event.data + "\n\n";
  return text;
}

void HttpEventStream::Start() {
  // Everything the stream does happens on its strand, this first step too.
  net::dispatch(socket_.get_executor(), [self = shared_from_this()] {
    self->out_ = kHeader;
    std::weak_ptr<HttpEventStream> weak = self;
    StreamWakeups* wakeups = self->context_.wakeups;
    // Runs on the thread that pushed, often under the service's lock.
    self->events_->SetListener([weak, wakeups] { wakeups->Add(weak); });
    self->Pump();
    self->Beat();
    self->WatchPeer();
  });
}

void HttpEventStream::Wake() {
  // One wake-up in flight is enough: it takes everything queued by then.
  if (wakePending_.exchange(true)) return;
  net::post(socket_.get_executor(), [self = shared_from_this()] {
    self->wakePending_ = false;
    self->Pump();
  });
}

void HttpEventStream::Pump() {
  if (finished_ || writing_) return;
  if (out_.empty()) {
    while (out_.size() < kWriteBatch) {
      std::optional<StreamEvent> event = events_->Next(std::chrono::milliseconds(0));
      if (!event) break;
      out_ += EventText(*event);
    }
  }
  if (out_.empty()) {
    if (events_->closed()) Finish();
    return;
  }
  writing_ = true;
  wroteSinceBeat_ = true;
  writeStarted_ = std::chrono::steady_clock::now();
  net::async_write(socket_, net::buffer(out_),
                   [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                     self->OnWritten(error);
                   });
}

void HttpEventStream::OnWritten(boost::system::error_code error) {
  writing_ = false;
  if (error) {
    Finish();
    return;
  }
  out_.clear();
  if (out_.capacity() > kKeptBuffer) out_.shrink_to_fit();
  Pump();
}

void HttpEventStream::Beat() {
  timer_.expires_after(context_.options.heartbeat);
  timer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    self->OnBeat(error);
  });
}

void HttpEventStream::OnBeat(boost::system::error_code error) {
  if (error || finished_) return;
  if (writing_) {
    // The reader has stopped taking what is sent.
    if (std::chrono::steady_clock::now() - writeStarted_ > context_.options.streamWriteTimeout) {
      Finish();
      return;
    }
  } else if (events_->closed()) {
    Pump();  // what is left, then the end
    if (finished_) return;
  } else if (!wroteSinceBeat_) {
    out_ = kKeepAlive;
    Pump();
  }
  wroteSinceBeat_ = false;
  Beat();
}

void HttpEventStream::WatchPeer() {
  // Clients send nothing on a stream; a read ends when they leave.
  socket_.async_read_some(net::buffer(peer_), [self = shared_from_this()](
                                                  boost::system::error_code error, std::size_t) {
    if (error) {
      self->Finish();
    } else {
      self->WatchPeer();
    }
  });
}

void HttpEventStream::Finish() {
  if (finished_) return;
  finished_ = true;
  Release();
  boost::system::error_code ignored;
  timer_.cancel();
  socket_.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
}

void HttpEventStream::Release() {
  events_->SetListener(nullptr);
  events_->Close();
  context_.streams.Leave(uid_, events_.get());
}

}  // namespace backend
