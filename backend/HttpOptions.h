#pragma once

#include <chrono>
#include <cstddef>

namespace backend {

// The limits an operator sets on one HttpServer (kingdoms-backend serve
// takes them as options). The defaults suit one machine serving the game.
struct HttpOptions {
  // Threads that answer plain requests, and threads that write the events
  // of every open stream (a stream holds neither; fan-outs to thousands of
  // streams run apart, so plain requests do not queue behind them).
  std::size_t threads = 8;
  std::size_t streamThreads = 4;
  // Time between keep-alive comments of an idle stream.
  std::chrono::milliseconds heartbeat{15000};
  // A request body over this gets 413.
  std::size_t maxBodyBytes = 2 << 20;
  // Open watches and chat subscriptions of one user; the next gets 429.
  std::size_t maxStreamsPerUser = 8;
  // Open streams of the whole server; the next gets 503. The server also
  // keeps this below its open-file limit, so plain requests always find a
  // socket.
  std::size_t maxStreams = 10000;
  // A kept-alive connection with no request for this long is closed.
  std::chrono::milliseconds idleTimeout{60000};
  // A request must arrive whole, and its reply be taken, within this.
  std::chrono::milliseconds requestTimeout{30000};
  // A stream whose reader takes nothing for this long is closed.
  std::chrono::milliseconds streamWriteTimeout{30000};
};

}  // namespace backend
