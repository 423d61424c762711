/*
 * Turns a BackendRequest into a method and route and sends it over HTTP. Send queues a job on the
 * worker, which runs Execute and then done on the worker thread, so requests go out one after
 * another on the shared connection. Open bypasses that queue: a watch or chat gets an HttpStream
 * with its own connection and thread, remembered weakly so the destructor can cancel those still
 * alive.
 */
#include "services/HttpTransport.h"

#include <chrono>
#include <optional>
#include <utility>

#include "core/OutsideJson.h"
#include "engine/Log.h"
#include "services/HttpConnection.h"
#include "services/HttpStream.h"

namespace {

// A name as one path segment: everything but unreserved characters is
// percent-encoded (a chat channel may hold a space).
std::string Segment(const std::string& name) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // As unsigned char, bytes above 127 stay positive and the shift gives an index from 0 to 15. A
  // space is 0x20: c >> 4 is 2 and c & 15 is 0, which gives "%20".
  for (unsigned char c : name) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The target goes in unencoded, so its slashes go on separating path levels.
std::string DatabaseRoute(const BackendRequest& request) {
  return "/v1/db/" + std::to_string(request.instance) + "/" + request.target;
}

}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::Connect(const std::string& address,
                                                      std::string* error) {
  std::optional<BackendAddress> parsed = BackendAddress::Parse(address, error);
  if (!parsed) return nullptr;
  return std::make_shared<HttpTransport>(*parsed);
}

HttpTransport::HttpTransport(BackendAddress address)
    : address_(std::move(address)),
      origin_(address_.Origin()),
      connection_(std::make_unique<HttpConnection>(address_)) {
  // Longer than any wait of the game, which gives up first.
  connection_->SetTimeouts(std::chrono::seconds(5), std::chrono::seconds(30));
}

HttpTransport::~HttpTransport() {
  if (!worker_.WaitIdleFor(kQuitDeadline)) {
    engine::Log::Warning("the back end at " + origin_ + " did not answer within " +
                         std::to_string(kQuitDeadline.count()) +
                         " ms of quitting; what is still queued is dropped");
    // Set before Cancel: the request under way is aborted, and the jobs after it see the flag and
    // answer without sending.
    closing_ = true;
    connection_->Cancel();
  }
  std::vector<std::weak_ptr<HttpStream>> streams;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    // Taken out under the lock but cancelled outside it: Cancel waits for the stream's thread,
    // which could be in a callback that calls Open and needs this mutex.
    streams.swap(streams_);
  }
  for (const std::weak_ptr<HttpStream>& weak : streams)
    if (std::shared_ptr<HttpStream> stream = weak.lock()) stream->Cancel();
}

std::pair<std::string, std::string> HttpTransport::Route(const BackendRequest& request) {
  using Op = BackendRequest::Op;
  switch (request.op) {
    case Op::CreateProviderAccount:
      return {"POST", "/v1/provider/accounts"};
    case Op::SignInAnonymously:
      return {"POST", "/v1/auth/anonymous"};
    case Op::SignInWithProvider:
      return {"POST", "/v1/auth/provider"};
    case Op::LinkProvider:
      return {"POST", "/v1/auth/link"};
    case Op::CurrentUser:
      return {"GET", "/v1/auth/user"};
    case Op::UpdateProfile:
      return {"POST", "/v1/auth/profile"};
    case Op::SignOut:
      return {"POST", "/v1/auth/signout"};
    case Op::ReadValue:
      return {"GET", DatabaseRoute(request)};
    case Op::WriteValue:
      return {"PUT", DatabaseRoute(request)};
    case Op::RemoveValue:
      return {"DELETE", DatabaseRoute(request)};
    // Open uses only the route of this and of SubscribeChat, as a stream always sends a GET.
    case Op::WatchValue:
      return {"GET", DatabaseRoute(request) + "?watch=1"};
    case Op::CallFunction:
      return {"POST", "/v1/functions/" + request.target};
    case Op::AppendLog:
      return {"POST", "/v1/logs/" + request.target};
    case Op::LogEvent:
      return {"POST", "/v1/analytics"};
    case Op::GetRemoteConfig:
      return {"GET", "/v1/config"};
    case Op::PublishChat:
      return {"POST", "/v1/chat/" + Segment(request.target)};
    case Op::SubscribeChat:
      return {"GET", "/v1/chat/" + Segment(request.target)};
  }
  return {"GET", "/"};
}

BackendReply HttpTransport::Execute(const BackendRequest& request) {
  auto [method, route] = Route(request);
  std::string body = method == "POST" || method == "PUT" ? request.body.dump() : std::string();
  HttpConnection::Result result = connection_->Request(method, route, request.token, body);
  // reachable_ tells only whether an HTTP answer came: a status of 500 sets it to true, and so
  // does a reply that is not JSON, although that is returned as no answer.
  if (result.status == 0) {
    reachable_ = false;
    return BackendReply::NoAnswer(result.error);
  }
  reachable_ = true;
  BackendReply reply;
  reply.status = result.status;
  reply.body = OutsideJson::Parse(result.body);
  if (reply.body.is_discarded())
    return BackendReply::NoAnswer("the reply (status " + std::to_string(result.status) +
                                  ") is not JSON");
  return reply;
}

void HttpTransport::Send(BackendRequest request, Done done) {
  worker_.Post([this, request = std::move(request), done = std::move(done)] {
    // closing_ is read when the job's turn comes, not when it is queued, so requests queued before
    // the deadline are caught as well.
    BackendReply reply = closing_ ? BackendReply::NoAnswer("the game quit before it was sent")
                                  : Execute(request);
    if (done) done(std::move(reply));
  });
}

std::shared_ptr<BackendStream> HttpTransport::Open(BackendRequest request, OnEvent onEvent,
                                                   OnEnd onEnd) {
  auto stream = std::make_shared<HttpStream>(address_, Route(request).second, request.token,
                                             std::move(onEvent), std::move(onEnd));
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    // Entries of streams that are gone are removed here, so the list does not grow with every
    // stream ever opened.
    std::erase_if(streams_, [](const std::weak_ptr<HttpStream>& weak) { return weak.expired(); });
    streams_.push_back(stream);
  }
  stream->Start();
  return stream;
}
