#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "backend/Reply.h"

namespace backend {

struct HttpContext;

// One client connection of the HttpServer: reads requests one after the
// other (kept alive between them), hands each to the router and writes the
// reply. A granted watch or subscription takes the socket over as an
// HttpEventStream and the session ends. Every wait has its time-out: an
// idle connection, a request that arrives too slowly and a reply that is
// not taken all close the connection. One watchdog timer per connection
// keeps them: a request only moves its deadline, so the timer is rarely
// set again and a busy connection costs no timer work per request. A request refused before routing
// (too large, not HTTP) gets its error reply, then the connection reads
// and drops what the client still sends for a moment before closing, so
// the client sees the reply rather than a reset.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, HttpContext& context);

  void Start();

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  void ReadHeader();
  void OnHeader(boost::beast::error_code error);
  void ReadBody();
  void OnBody(boost::beast::error_code error);
  void Answer();
  void Send(const Reply& reply, bool keepAlive, bool drainAfter);
  void OnSent(bool keepAlive, bool drainAfter, boost::beast::error_code error);
  // Replies to a request that could not be read, or closes quietly when
  // the client went away or took too long.
  void Refuse(boost::beast::error_code error);
  void Drain();
  // The connection closes when the wait that follows lasts longer than this.
  void ExpireAfter(std::chrono::milliseconds wait);
  void OnWatchdog(boost::beast::error_code error);
  void StopWatching();
  void Close();

  boost::beast::tcp_stream stream_;
  boost::asio::steady_timer watchdog_;
  std::chrono::steady_clock::time_point deadline_;
  bool watching_ = false;
  bool closed_ = false;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  Response response_;
  HttpContext& context_;
  std::unique_ptr<std::array<char, 4096>> drained_;
};

}  // namespace backend
