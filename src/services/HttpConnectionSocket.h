#pragma once

#include <atomic>
#include <functional>

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>

#include "services/HttpConnection.h"

// The socket of an HttpConnection and the io_context that runs its steps on the caller's thread.
// Only the connection's own sources include it, so Boost.Beast stays out of every other file.
struct HttpConnection::Socket {
  using Handler = std::function<void(boost::beast::error_code)>;

  Socket() : stream(io) {}

  // Runs one asynchronous step to its end: done, timed out or cancelled.
  boost::beast::error_code Await(const std::atomic<bool>& cancelled,
                                 const std::function<void(Handler)>& start) {
    io.restart();
    if (cancelled) return boost::asio::error::operation_aborted;
    bool done = false;
    boost::beast::error_code result;
    start([&done, &result](boost::beast::error_code error) {
      result = error;
      done = true;
    });
    while (!done && io.run_one() > 0) {
    }
    if (done) return result;
    // Stopped by Cancel: close, so the step ends and its handler, which
    // points at this frame, runs before the frame goes.
    stream.close();
    while (!done) {
      io.restart();
      io.run_one();
    }
    connected = false;
    return boost::asio::error::operation_aborted;
  }

  boost::asio::io_context io;
  boost::beast::tcp_stream stream;
  boost::beast::flat_buffer buffer;
  bool connected = false;
};
