/*
 * Answers every HTTP request on a loopback port with the same fixed JSON, using no storage or
 * routing. The constructor queues the first accept and starts the threads that run one shared
 * io_context; each connection then alternates between reading and answering until an error.
 */
#include "BareServer.h"

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using net::ip::tcp;

namespace {

// Each pending operation holds a shared_ptr to the session. After an error no new one is started,
// so the last reference goes and the socket closes.
struct BareSession : std::enable_shared_from_this<BareSession> {
  explicit BareSession(tcp::socket socket) : stream(std::move(socket)) {}
  void Read() {
    // Starts from an empty message, so no header or body of the previous request remains.
    request = {};
    http::async_read(stream, buffer, request,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (!error) self->Answer();
                     });
  }
  void Answer() {
    response = {http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json; charset=utf-8");
    response.keep_alive(request.keep_alive());
    response.body() = R"({"value":{"displayName":"bench","totalExp":100}})";
    response.prepare_payload();
    http::async_write(stream, response,
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        if (!error) self->Read();
                      });
  }
  beast::tcp_stream stream;
  // Kept between requests, as it may already hold the first bytes of the next one.
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  http::response<http::string_body> response;
};

}  // namespace

struct BareServer::Loop {
  explicit Loop(std::size_t threads)
      : io(static_cast<int>(threads)), acceptor(io, {net::ip::make_address("127.0.0.1"), 0}) {}

  void Accept() {
    // The strand keeps one connection's handlers from running at the same time on several threads.
    acceptor.async_accept(net::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
      if (!error) {
        socket.set_option(tcp::no_delay(true));
        std::make_shared<BareSession>(std::move(socket))->Read();
      }
      Accept();
    });
  }

  // Declared before the acceptor, which is built on it and must be destroyed first.
  net::io_context io;
  tcp::acceptor acceptor;
  std::vector<std::thread> threads;
};

BareServer::BareServer(std::size_t threads) : loop_(std::make_unique<Loop>(threads)) {
  loop_->Accept();
  for (std::size_t i = 0; i < threads; ++i) {
    loop_->threads.emplace_back([this] {
      auto work = net::make_work_guard(loop_->io);
      loop_->io.run();
    });
  }
}

BareServer::~BareServer() {
  // Makes run() return despite the work guards; the joins must finish before loop_ is destroyed,
  // since the threads use it.
  loop_->io.stop();
  for (std::thread& thread : loop_->threads) thread.join();
}

int BareServer::port() const { return loop_->acceptor.local_endpoint().port(); }
