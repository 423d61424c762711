/*
 * Performs an HTTP request that another thread can cancel. Run splits the address, creates the
 * client under the mutex, sends without holding it, and fills an Outcome: either answered with
 * status and body, or an error text. Cancel sets a flag and stops the client; the flag and client_
 * are the state the two threads share.
 */
#include "HttpCall.h"

#include <httplib.h>

namespace sheets {

namespace {

// "http://host:port/path?query" -> "http://host:port" and "/path?query".
bool Split(const std::string& url, std::string& origin, std::string& target) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  size_t end = url.find_first_of("/?#", scheme + 3);
  origin = url.substr(0, end);
  target = end == std::string::npos ? "/" : url.substr(end);
  if (!target.empty() && target[0] != '/') target = "/" + target;
  return origin.size() > scheme + 3;
}

}  // namespace

HttpCall::HttpCall(SheetRequest request, std::chrono::milliseconds timeout)
    : request_(std::move(request)), timeout_(timeout) {}

HttpCall::~HttpCall() = default;

HttpCall::Outcome HttpCall::Run() {
  Outcome outcome;
  std::string origin;
  std::string target;
  if (!Split(request_.url, origin, target)) {
    outcome.error = "the address is not of the form http://host/path";
    return outcome;
  }
  httplib::Client* client = nullptr;
  {
    // Check and creation share one lock, so a Cancel is either seen here or finds client_ set.
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_) {
      outcome.error = "cancelled";
      return outcome;
    }
    client_ = std::make_unique<httplib::Client>(origin);
    client = client_.get();
  }
  if (!client->is_valid()) {
    outcome.error = "the address cannot be used";
    return outcome;
  }
  // Each limit covers its own phase, so the whole call may last longer than timeout_.
  client->set_connection_timeout(timeout_);
  client->set_read_timeout(timeout_);
  client->set_write_timeout(timeout_);
  client->set_keep_alive(false);
  // The script of a hosted sheet service answers through a redirect.
  client->set_follow_location(!request_.post);
  // Sent without the lock, or Cancel would have to wait until the request ended.
  httplib::Result result = request_.post
                               ? client->Post(target.c_str(), request_.body, "application/json")
                               : client->Get(target.c_str());
  if (!result) {
    // Stopping the client also shows as a failed result; the flag tells the two apart.
    bool cancelled;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cancelled = cancelled_;
    }
    outcome.error = cancelled ? "cancelled" : "no reply (" + httplib::to_string(result.error()) + ")";
    return outcome;
  }
  // Any status counts as answered, 404 and 500 included.
  outcome.answered = true;
  outcome.status = result->status;
  outcome.body = result->body;
  return outcome;
}

const char* HttpCall::StatusName(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
  }
  return "";
}

void HttpCall::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Run does not reset the flag, so a later Run on this object also ends as cancelled.
  cancelled_ = true;
  if (client_) client_->stop();
}

}  // namespace sheets
