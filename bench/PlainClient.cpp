/*
 * Sends one HTTP/1.1 request at a time over a TCP connection opened in the constructor, and blocks
 * until the reply is read. Requests share that connection and its read buffer, so they must not
 * overlap.
 */
#include "PlainClient.h"

#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using net::ip::tcp;

// The stream is built on io, so io is declared first and destroyed last. The buffer outlives a
// single request because a read may take in bytes beyond the response it parses.
struct PlainClient::Connection {
  Connection() : stream(io) {}
  net::io_context io;
  beast::tcp_stream stream;
  beast::flat_buffer buffer;
};

PlainClient::PlainClient(int port) : connection_(std::make_unique<Connection>()) {
  connection_->stream.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  // Turns off Nagle's algorithm, which could hold back small writes and distort the timings.
  connection_->stream.socket().set_option(tcp::no_delay(true));
}

PlainClient::~PlainClient() = default;

int PlainClient::Request(Method method, const std::string& target, const std::string& token,
                         const std::string& body) {
  http::verb verb = method == Method::Get    ? http::verb::get
                    : method == Method::Post ? http::verb::post
                                             : http::verb::put;
  http::request<http::string_body> request{verb, target, 11};
  request.set(http::field::host, "127.0.0.1");
  if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
  if (verb != http::verb::get) {
    request.set(http::field::content_type, "application/json");
    request.body() = body;
  }
  // Derives Content-Length from the body, so it has to follow the body assignment.
  request.prepare_payload();
  beast::error_code error;
  http::write(connection_->stream, request, error);
  if (error) return 0;
  http::response<http::string_body> response;
  http::read(connection_->stream, connection_->buffer, response, error);
  // A failed request leaves last_ holding the previous reply.
  if (error) return 0;
  last_ = std::move(response.body());
  return response.result_int();
}
