/*
 * Carries one connection through a chain of asynchronous steps: read the header, read the body,
 * route the request, write the reply, then start again or close. Each completion handler holds a
 * shared_ptr to the session, which therefore lives while a read, a write or the watchdog's wait is
 * pending. Failed reads of a request meet in Refuse, which picks an error reply or a quiet close.
 */
#include "backend/HttpSession.h"

#include <chrono>
#include <string>
#include <utility>

#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>

#include "backend/HttpContext.h"
#include "backend/HttpEventStream.h"
#include "backend/ServiceError.h"

namespace backend {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
// How long a refused client may go on sending before the socket closes.
constexpr std::chrono::seconds kDrainTime{2};

// Error categories are compared by address, as each is a single object; bad_target only serves to
// reach Beast's HTTP category. Socket errors belong to other categories.
bool IsHttpError(const beast::error_code& error) {
  return &error.category() == &http::make_error_code(http::error::bad_target).category();
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, HttpContext& context)
    : stream_(std::move(socket)), watchdog_(stream_.get_executor()), context_(context) {}

void HttpSession::Start() {
  ReadHeader();
}

void HttpSession::ReadHeader() {
  // A Beast parser takes a single message, so each request gets a new one. The buffer is not
  // cleared, as it may already hold the start of the next request.
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(context_.options.maxBodyBytes);
  ExpireAfter(context_.options.idleTimeout);
  http::async_read_header(stream_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                            self->OnHeader(error);
                          });
}

void HttpSession::OnHeader(beast::error_code error) {
  if (error) {
    Refuse(error);
    return;
  }
  const auto& request = parser_->get();
  auto expect = request.find(http::field::expect);
  if (expect != request.end() && beast::iequals(expect->value(), "100-continue")) {
    // The client waits for this before it sends a large body.
    static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    ExpireAfter(context_.options.requestTimeout);
    // net::buffer copies nothing, so the text must outlive the write; kContinue does because it is
    // static.
    net::async_write(stream_, net::buffer(kContinue),
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) {
                         self->Close();
                       } else {
                         self->ReadBody();
                       }
                     });
    return;
  }
  ReadBody();
}

void HttpSession::ReadBody() {
  // A small body mostly arrives with its header: taken from the buffer at
  // once, it costs no further read.
  while (!parser_->is_done() && buffer_.size() > 0) {
    beast::error_code error;
    std::size_t used = parser_->put(buffer_.data(), error);
    buffer_.consume(used);
    // need_more is no failure: the bytes left over do not complete the next element, so the read
    // below fetches more.
    if (error == http::error::need_more) break;
    if (error) {
      Refuse(error);
      return;
    }
    if (used == 0) break;
  }
  if (parser_->is_done()) {
    Answer();
    return;
  }
  ExpireAfter(context_.options.requestTimeout);
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code error, std::size_t) {
                     self->OnBody(error);
                   });
}

void HttpSession::OnBody(beast::error_code error) {
  if (error) {
    Refuse(error);
    return;
  }
  Answer();
}

void HttpSession::Answer() {
  http::request<http::string_body> request = parser_->release();
  bool keepAlive = request.keep_alive();
  HttpRouter::Request routed;
  routed.method = std::string(request.method_string());
  routed.target = std::string(request.target());
  routed.authorization = std::string(request[http::field::authorization]);
  routed.body = std::move(request.body());
  // Route runs on this connection's thread, so the other connections of that thread wait until it
  // returns.
  HttpRouter::Answer answer = context_.router.Route(routed);
  if (answer.events) {
    // The socket moves to the streams' own threads.
    StopWatching();
    beast::error_code error;
    net::ip::tcp::socket& socket = stream_.socket();
    // The protocol is asked for first, because release gives up the handle that local_endpoint
    // needs. If either call fails, error is set and no stream is made.
    net::ip::tcp protocol = socket.local_endpoint(error).protocol();
    int handle = error ? -1 : socket.release(error);
    if (error) {
      // No HttpEventStream will exist to leave the registry, so the subscription gives its place
      // back here.
      answer.events->Close();
      context_.streams.Leave(answer.uid, answer.events.get());
      Close();
      return;
    }
    // Several threads may run streamIo; the strand keeps this socket's handlers from running at
    // the same time.
    auto stream = std::make_shared<HttpEventStream>(
        net::ip::tcp::socket(net::make_strand(*context_.streamIo), protocol, handle),
        std::move(answer.events), std::move(answer.uid), context_);
    stream->Start();
    return;
  }
  Send(answer.reply, keepAlive, false);
}

void HttpSession::Send(const Reply& reply, bool keepAlive, bool drainAfter) {
  // The response is a member because async_write refers to it until the write completes.
  response_ = Response();
  response_.version(11);
  response_.result(static_cast<unsigned>(reply.status));
  response_.set(http::field::content_type, "application/json; charset=utf-8");
  response_.keep_alive(keepAlive);
  response_.body() = HttpRouter::BodyText(reply);
  // Sets Content-Length from the body, so it must come after the body is filled.
  response_.prepare_payload();
  ExpireAfter(context_.options.requestTimeout);
  http::async_write(stream_, response_,
                    [self = shared_from_this(), keepAlive, drainAfter](beast::error_code error,
                                                                       std::size_t) {
                      self->OnSent(keepAlive, drainAfter, error);
                    });
}

void HttpSession::OnSent(bool keepAlive, bool drainAfter, beast::error_code error) {
  if (error) {
    Close();
  } else if (drainAfter) {
    Drain();
  } else if (keepAlive) {
    ReadHeader();
  } else {
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    Close();
  }
}

// Two errors of the HTTP category get no reply: end_of_stream and partial_message mean that the
// client closed the connection before or within a message.
void HttpSession::Refuse(beast::error_code error) {
  if (error == http::error::body_limit) {
    Send(Reply::Failure(ServiceError::PayloadTooLarge(
             "the request body is larger than " +
             std::to_string(context_.options.maxBodyBytes) + " bytes")),
         false, true);
  } else if (error == http::error::header_limit) {
    Send(Reply::Failure(ServiceError::InvalidArgument("the request header is larger than " +
                                                      std::to_string(kHeaderLimit) + " bytes")),
         false, true);
  } else if (IsHttpError(error) && error != http::error::end_of_stream &&
             error != http::error::partial_message) {
    Send(Reply::Failure(
             ServiceError::InvalidArgument("the request is not valid HTTP: " + error.message())),
         false, true);
  } else {
    // Gone, reset or too slow: nobody is waiting for a reply.
    Close();
  }
}

void HttpSession::Drain() {
  // First pass only: the sending side closes, so the client sees the end of the reply, and the
  // deadline is set. Later passes leave the deadline as it is, however much still arrives.
  if (!drained_) {
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    drained_ = std::make_unique<std::array<char, 4096>>();
    ExpireAfter(kDrainTime);
  }
  stream_.async_read_some(net::buffer(*drained_),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) {
                              self->Close();
                            } else {
                              self->Drain();
                            }
                          });
}

void HttpSession::ExpireAfter(std::chrono::milliseconds wait) {
  deadline_ = std::chrono::steady_clock::now() + wait;
  // With a wait pending, storing the deadline is enough, as OnWatchdog compares it with the clock.
  // After closing no wait may start, or its handler would hold the session longer.
  if (watching_ || closed_) return;
  watching_ = true;
  watchdog_.expires_at(deadline_);
  watchdog_.async_wait([self = shared_from_this()](beast::error_code error) {
    self->OnWatchdog(error);
  });
}

void HttpSession::OnWatchdog(beast::error_code error) {
  watching_ = false;
  // The cancel in StopWatching cannot recall a handler that is already queued, which arrives
  // without an error; closed_ stops that one.
  if (error || closed_) return;
  if (std::chrono::steady_clock::now() >= deadline_) {
    // Whatever waits on the socket ends with an error and the session with it.
    Close();
    return;
  }
  // The deadline moved on since the watchdog was set: wait for the new one.
  watching_ = true;
  // Armed for second 30 with the deadline since moved to 40, the timer wakes at 30 and waits again
  // until 40.
  watchdog_.expires_at(deadline_);
  watchdog_.async_wait([self = shared_from_this()](beast::error_code error) {
    self->OnWatchdog(error);
  });
}

void HttpSession::StopWatching() {
  closed_ = true;
  watchdog_.cancel();
}

void HttpSession::Close() {
  StopWatching();
  beast::error_code ignored;
  stream_.socket().close(ignored);
}

}  // namespace backend
