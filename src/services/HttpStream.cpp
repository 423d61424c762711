#include "services/HttpStream.h"

#include <chrono>
#include <thread>
#include <utility>

#include <httplib.h>

#include "core/OutsideJson.h"
#include "services/EventStreamParser.h"

HttpStream::HttpStream(const std::string& origin, std::string route, std::string token,
                       BackendTransport::OnEvent onEvent, BackendTransport::OnEnd onEnd)
    : client_(std::make_unique<httplib::Client>(origin)),
      route_(std::move(route)),
      token_(std::move(token)),
      onEvent_(std::move(onEvent)),
      onEnd_(std::move(onEnd)) {
  client_->set_connection_timeout(5, 0);
  // The server sends a keep-alive line every 15 s; a minute of silence
  // means the connection is gone.
  client_->set_read_timeout(60, 0);
}

HttpStream::~HttpStream() { cancelled_ = true; }

void HttpStream::Start() {
  std::shared_ptr<HttpStream> self = shared_from_this();
  thread_.Start([self] { self->Run(); });
}

void HttpStream::Cancel() {
  cancelled_ = true;
  if (thread_.IsCurrent()) return;
  // stop() only reaches a request that is under way, so keep at it until
  // the thread has left the request.
  while (!finished_) {
    client_->stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void HttpStream::Run() {
  httplib::Headers headers;
  if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
  int status = 0;
  std::string errorBody;
  EventStreamParser parser([this](const std::string&, const std::string& data) {
    if (!cancelled_ && onEvent_) onEvent_(data);
  });
  httplib::Result result = client_->Get(
      route_, headers,
      [&](const httplib::Response& response) {
        status = response.status;
        return !cancelled_;
      },
      [&](const char* data, std::size_t size) {
        if (cancelled_) return false;
        if (status == 200)
          parser.Feed(data, size);
        else
          errorBody.append(data, size);
        return !cancelled_;
      });
  if (!cancelled_ && onEnd_) {
    BackendReply reply;
    if (!result && status == 0) {
      reply = BackendReply::NoAnswer(httplib::to_string(result.error()));
    } else if (status != 200) {
      reply.status = status;
      reply.body = OutsideJson::Parse(errorBody);
      if (reply.body.is_discarded()) reply.body = nlohmann::json::object();
    } else {
      reply = BackendReply::NoAnswer("closed");
    }
    onEnd_(std::move(reply));
  }
  finished_ = true;
}
