#pragma once

#include "backend/HttpOptions.h"
#include "backend/HttpRouter.h"
#include "backend/Service.h"
#include "backend/StreamRegistry.h"

namespace boost::asio {
class io_context;
}

namespace backend {

class StreamWakeups;

// What every connection of one HttpServer shares: the operator's limits,
// the count of open streams, the routes onto the service and the server's
// stream wake-ups. It outlives the connections.
struct HttpContext {
  HttpContext(Service& service, const HttpOptions& serverOptions)
      : options(serverOptions),
        streams(options.maxStreamsPerUser, options.maxStreams),
        router(service, streams) {}

  HttpOptions options;
  StreamRegistry streams;
  HttpRouter router;
  // The server's, set before it serves: where event streams run, and how
  // they are woken.
  boost::asio::io_context* streamIo = nullptr;
  StreamWakeups* wakeups = nullptr;
};

}  // namespace backend
