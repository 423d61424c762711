#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WorkbookStore.h"

namespace httplib {
class Server;
}

namespace sheets {

// The local sheet service: answers the five instructions of the sheet
// service's protocol on loopback, over the workbooks of a WorkbookStore. A
// request with the wrong password gets Auth, one naming an unknown workbook,
// folder or sheet gets Error; writeData replaces or appends the row by its
// key and rewrites the sheet's file atomically. For tests it can misbehave on
// purpose (Fault). It never writes the password or a query to its log.
class SheetService {
 public:
  struct Fault {
    enum class Kind { None, Delay, Status, Empty, NotJson, Drop };
    Kind kind = Kind::None;
    double seconds = 0;  // Delay: how long to wait before answering
    int status = 500;    // Status: the HTTP status to answer with
    int count = -1;      // how many requests it spoils; -1 for all
  };
  // What a request carried, for tests that check nothing ambient is sent.
  struct Seen {
    std::string method;
    std::string path;
    std::vector<std::string> headerNames;
  };

  // Throws std::runtime_error for a folder that does not exist or an empty password.
  SheetService(std::filesystem::path workbooks, std::string password);
  ~SheetService();
  SheetService(const SheetService&) = delete;
  SheetService& operator=(const SheetService&) = delete;

  // Listens on 127.0.0.1 (port 0: a free one) and returns the port. Throws
  // std::runtime_error when the port cannot be had ("port N is in use" when
  // another program listens on it).
  int Start(int port = 0);
  void Stop();
  // "http://127.0.0.1:<port>/exec", the address clients are given.
  std::string address() const;

  void SetFault(Fault fault);
  // Parses "delay:SECONDS", "status:CODE", "empty", "not-json" or "drop".
  static bool ParseFault(const std::string& text, Fault& fault);

  std::vector<Seen> seen() const;
  const WorkbookStore& store() const { return store_; }
  // Called with one line per request answered (instruction, id, result).
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

  // The reply to one instruction (the parameters of a GET, or a POST body
  // parsed); the HTTP layer only carries it.
  nlohmann::ordered_json Answer(const std::string& instruction,
                                const nlohmann::ordered_json& parameters);

 private:
  bool PasswordMatches(const std::string& given) const;
  // The fault for this request, counting it down.
  Fault TakeFault();
  void Sleep(double seconds) const;

  WorkbookStore store_;
  std::string password_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;  // the fault, the log of requests and every write
  Fault fault_;
  std::vector<Seen> seen_;
  std::function<void(const std::string&)> log_;
};

}  // namespace sheets
