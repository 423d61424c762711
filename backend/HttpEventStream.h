#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "backend/StreamEvent.h"
#include "backend/Subscription.h"

namespace backend {

struct HttpContext;

// One open watch or chat subscription over HTTP: server-sent events on the
// socket its session handed over. It holds no thread: the subscription's
// listener has the stream woken on the socket's strand (StreamWakeups),
// which writes what has queued up in one go. While a write is under way new events wait in the
// subscription, whose bounds close a reader that falls too far behind; a
// write that the reader does not take within the stream time-out ends the
// stream too. A keep-alive comment goes out when a heartbeat passes with
// nothing written. A pending read notices the client leaving.
class HttpEventStream : public std::enable_shared_from_this<HttpEventStream> {
 public:
  HttpEventStream(boost::asio::ip::tcp::socket socket, std::shared_ptr<Subscription> events,
                  std::string uid, HttpContext& context);
  ~HttpEventStream();

  // Writes the response header and the events queued so far, then follows
  // the subscription.
  void Start();

  // Posts a turn of Pump to the socket's strand (at most one waits).
  void Wake();

  // One event as server-sent event text.
  static std::string EventText(const StreamEvent& event);

 private:
  void Pump();
  void OnWritten(boost::system::error_code error);
  void Beat();
  void OnBeat(boost::system::error_code error);
  void WatchPeer();
  void Finish();
  void Release();

  boost::asio::ip::tcp::socket socket_;
  boost::asio::steady_timer timer_;
  std::shared_ptr<Subscription> events_;
  std::string uid_;
  HttpContext& context_;
  std::string out_;
  std::atomic<bool> wakePending_{false};
  bool writing_ = false;
  bool wroteSinceBeat_ = false;
  bool finished_ = false;
  std::chrono::steady_clock::time_point writeStarted_;
  std::array<char, 16> peer_{};
};

}  // namespace backend
