#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "services/BackendAddress.h"
#include "services/BackendTransport.h"
#include "services/StreamThread.h"

class HttpConnection;

// One watch or chat subscription over HTTP: a thread that holds the
// server-sent event stream open on a connection of its own and hands each
// event on.
class HttpStream : public BackendStream, public std::enable_shared_from_this<HttpStream> {
 public:
  HttpStream(const BackendAddress& address, std::string route, std::string token,
             BackendTransport::OnEvent onEvent, BackendTransport::OnEnd onEnd);
  ~HttpStream() override;

  void Start();
  void Cancel() override;

 private:
  void Run();

  std::unique_ptr<HttpConnection> connection_;
  std::string route_;
  std::string token_;
  BackendTransport::OnEvent onEvent_;
  BackendTransport::OnEnd onEnd_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> finished_{false};
  StreamThread thread_;  // last, so it is joined before the rest goes
};
