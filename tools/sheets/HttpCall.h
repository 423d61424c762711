#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "SheetRequest.h"

namespace httplib {
class Client;
}

namespace sheets {

// One HTTP exchange of a sheet request, run on whichever thread calls Run.
// Another thread may Cancel it, which closes its connection. No cookies,
// stored credentials or proxy settings are sent, and errors never name the
// address.
class HttpCall {
 public:
  struct Outcome {
    bool answered = false;  // a response came back; else error says why not
    int status = 0;
    std::string body;
    std::string error;
  };

  HttpCall(SheetRequest request, std::chrono::milliseconds timeout);
  ~HttpCall();

  Outcome Run();
  void Cancel();

  // "Internal Server Error" for 500, and so on; "" for a status it does not name.
  static const char* StatusName(int status);

  const SheetRequest& request() const { return request_; }

 private:
  SheetRequest request_;
  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::unique_ptr<httplib::Client> client_;
  bool cancelled_ = false;
};

}  // namespace sheets
