/*
 * Sends one request and reads its whole reply by running Beast's asynchronous operations one at a
 * time to their end on the calling thread, through Socket::Await. Request opens the socket through
 * Connect when none is open, keeps it between calls, and drops it through Close after an error or
 * when the server will not keep it alive. The connected flag carries this state from call to call.
 * Cancel is final: its flag is not reset, so later steps end at once as aborted.
 */
#include "services/HttpConnection.h"

#include <cstddef>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "services/HttpConnectionSocket.h"

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using net::ip::tcp;

namespace {

// Replies larger than this are not the back end's.
constexpr std::size_t kMaxReplyBytes = 64 << 20;

}  // namespace

HttpConnection::HttpConnection(BackendAddress address)
    : address_(std::move(address)), socket_(std::make_unique<Socket>()) {}

HttpConnection::~HttpConnection() = default;

void HttpConnection::SetTimeouts(std::chrono::milliseconds connect,
                                 std::chrono::milliseconds io) {
  connectTimeout_ = connect;
  ioTimeout_ = io;
}

void HttpConnection::Cancel() {
  // Flag before stop: Await restarts the io_context before it reads the flag, so a stop that the
  // restart wipes out is still noticed.
  cancelled_ = true;
  socket_->io.stop();
}

void HttpConnection::Close() {
  beast::error_code ignored;
  socket_->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
  socket_->stream.close();
  // Bytes left from the old connection must not be read as the start of the next reply.
  socket_->buffer.clear();
  socket_->connected = false;
}

bool HttpConnection::Connect(std::string& error) {
  Socket& s = *socket_;
  tcp::resolver resolver(s.io);
  tcp::resolver::results_type endpoints;
  beast::error_code code = s.Await(cancelled_, [&](Socket::Handler done) {
    resolver.async_resolve(address_.host, std::to_string(address_.port),
                           [&endpoints, done](beast::error_code e, tcp::resolver::results_type r) {
                             endpoints = std::move(r);
                             done(e);
                           });
  });
  if (code) {
    error = "cannot find " + address_.host + ": " + code.message();
    return false;
  }
  s.stream.expires_after(connectTimeout_);
  code = s.Await(cancelled_, [&](Socket::Handler done) {
    s.stream.async_connect(endpoints, [done](beast::error_code e, const tcp::endpoint&) {
      done(e);
    });
  });
  if (code) {
    error = "cannot connect to " + address_.Origin() + ": " + code.message();
    Close();
    return false;
  }
  s.stream.socket().set_option(tcp::no_delay(true), code);
  s.connected = true;
  return true;
}

HttpConnection::Result HttpConnection::Request(const std::string& method,
                                               const std::string& target,
                                               const std::string& token,
                                               const std::string& body) {
  Socket& s = *socket_;
  Result result;
  http::verb verb = http::string_to_verb(method);
  // A second turn follows only a reused socket: Close has cleared connected, so on turn two reused
  // is false and an error is returned.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool reused = s.connected;
    if (!s.connected && !Connect(result.error)) return result;
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, address_.host);
    if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    if (verb == http::verb::post || verb == http::verb::put) {
      request.set(http::field::content_type, "application/json");
      request.body() = body;
    }
    request.keep_alive(true);
    request.prepare_payload();
    // One deadline covers the write and the read: with 30 s, a write that takes 10 s leaves 20 s
    // for the reply.
    s.stream.expires_after(ioTimeout_);
    beast::error_code code = s.Await(cancelled_, [&](Socket::Handler done) {
      http::async_write(s.stream, request, [done](beast::error_code e, std::size_t) { done(e); });
    });
    http::response_parser<http::string_body> parser;
    parser.body_limit(kMaxReplyBytes);
    if (!code) {
      code = s.Await(cancelled_, [&](Socket::Handler done) {
        http::async_read(s.stream, s.buffer, parser,
                         [done](beast::error_code e, std::size_t) { done(e); });
      });
    }
    if (code) {
      // Once part of a reply has come, the request is not sent again. A time-out is not retried
      // either, which would double the wait.
      bool nothingCame = !parser.got_some();
      Close();
      // A kept-alive connection the server had closed while idle.
      if (reused && nothingCame && !cancelled_ && code != beast::error::timeout) continue;
      result.error = code == beast::error::timeout ? "the server did not answer in time"
                                                   : "the connection broke: " + code.message();
      return result;
    }
    if (!parser.get().keep_alive()) Close();
    result.status = static_cast<int>(parser.get().result_int());
    result.body = std::move(parser.get().body());
    return result;
  }
  return result;
}
