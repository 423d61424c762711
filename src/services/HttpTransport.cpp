#include "services/HttpTransport.h"

#include <utility>

#include <httplib.h>

#include "core/OutsideJson.h"
#include "services/HttpStream.h"

namespace {

std::string DatabaseRoute(const BackendRequest& request) {
  return "/v1/db/" + std::to_string(request.instance) + "/" + request.target;
}

}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::Connect(const std::string& address,
                                                      std::string* error) {
  std::string origin = address;
  if (origin.find("://") == std::string::npos) origin = "http://" + origin;
  while (!origin.empty() && origin.back() == '/') origin.pop_back();
  const std::string scheme = "http://";
  std::string rest = origin.rfind(scheme, 0) == 0 ? origin.substr(scheme.size()) : "";
  std::size_t colon = rest.rfind(':');
  bool valid = !rest.empty() && rest.find('/') == std::string::npos;
  if (valid && colon != std::string::npos) {
    std::string port = rest.substr(colon + 1);
    valid = colon > 0 && !port.empty() && port.size() <= 5 &&
            port.find_first_not_of("0123456789") == std::string::npos && std::stoi(port) > 0 &&
            std::stoi(port) < 65536;
  }
  if (!valid) {
    if (error) *error = "not a back-end address (http://host:port): " + address;
    return nullptr;
  }
  return std::make_shared<HttpTransport>(origin);
}

HttpTransport::HttpTransport(std::string origin)
    : origin_(std::move(origin)), client_(std::make_unique<httplib::Client>(origin_)) {
  client_->set_keep_alive(true);
  client_->set_tcp_nodelay(true);
  client_->set_connection_timeout(5, 0);
  // Longer than any wait of the game, which gives up first.
  client_->set_read_timeout(30, 0);
  client_->set_write_timeout(10, 0);
}

HttpTransport::~HttpTransport() {
  worker_.WaitIdle();
  std::vector<std::weak_ptr<HttpStream>> streams;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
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
    case Op::SignOut:
      return {"POST", "/v1/auth/signout"};
    case Op::ReadValue:
      return {"GET", DatabaseRoute(request)};
    case Op::WriteValue:
      return {"PUT", DatabaseRoute(request)};
    case Op::RemoveValue:
      return {"DELETE", DatabaseRoute(request)};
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
      return {"POST", "/v1/chat/" + request.target};
    case Op::SubscribeChat:
      return {"GET", "/v1/chat/" + request.target};
  }
  return {"GET", "/"};
}

BackendReply HttpTransport::Execute(const BackendRequest& request) {
  auto [method, route] = Route(request);
  httplib::Headers headers;
  if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
  std::string body = request.body.dump();
  httplib::Result result =
      method == "GET"      ? client_->Get(route, headers)
      : method == "PUT"    ? client_->Put(route, headers, body, "application/json")
      : method == "DELETE" ? client_->Delete(route, headers)
                           : client_->Post(route, headers, body, "application/json");
  if (!result) {
    reachable_ = false;
    return BackendReply::NoAnswer(httplib::to_string(result.error()));
  }
  reachable_ = true;
  BackendReply reply;
  reply.status = result->status;
  reply.body = OutsideJson::Parse(result->body);
  if (reply.body.is_discarded())
    return BackendReply::NoAnswer("the reply (status " + std::to_string(result->status) +
                                  ") is not JSON");
  return reply;
}

void HttpTransport::Send(BackendRequest request, Done done) {
  worker_.Post([this, request = std::move(request), done = std::move(done)] {
    BackendReply reply = Execute(request);
    if (done) done(std::move(reply));
  });
}

std::shared_ptr<BackendStream> HttpTransport::Open(BackendRequest request, OnEvent onEvent,
                                                   OnEnd onEnd) {
  auto stream = std::make_shared<HttpStream>(origin_, Route(request).second, request.token,
                                             std::move(onEvent), std::move(onEnd));
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    std::erase_if(streams_, [](const std::weak_ptr<HttpStream>& weak) { return weak.expired(); });
    streams_.push_back(stream);
  }
  stream->Start();
  return stream;
}
