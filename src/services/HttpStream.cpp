/*
 * Runs one blocking Stream call on a thread of its own, feeds the raw bytes to an
 * EventStreamParser and passes the events' data to onEvent_, then reports the end through onEnd_.
 * Both callbacks run on that thread, and both are skipped once cancelled_ is set.
 */
#include "services/HttpStream.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/OutsideJson.h"
#include "services/EventStreamParser.h"
#include "services/HttpConnection.h"

HttpStream::HttpStream(const BackendAddress& address, std::string route, std::string token,
                       BackendTransport::OnEvent onEvent, BackendTransport::OnEnd onEnd)
    : connection_(std::make_unique<HttpConnection>(address)),
      route_(std::move(route)),
      token_(std::move(token)),
      onEvent_(std::move(onEvent)),
      onEnd_(std::move(onEnd)) {
  // The server sends a keep-alive line every 15 s; a minute of silence
  // means the connection is gone.
  connection_->SetTimeouts(std::chrono::seconds(5), std::chrono::seconds(60));
}

HttpStream::~HttpStream() { cancelled_ = true; }

void HttpStream::Start() {
  // The thread's function shares ownership, so the object outlives Run; a shared_ptr must already
  // hold it here.
  std::shared_ptr<HttpStream> self = shared_from_this();
  thread_.Start([self] { self->Run(); });
}

void HttpStream::Cancel() {
  cancelled_ = true;
  connection_->Cancel();
  // On the stream's own thread the wait below would not end, as finished_ is set at the end of
  // Run.
  if (thread_.IsCurrent()) return;
  // Returns once the thread has left the stream, so no event follows.
  while (!finished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpStream::Run() {
  EventStreamParser parser([this](const std::string&, const std::string& data) {
    if (!cancelled_ && onEvent_) onEvent_(data);
  });
  HttpConnection::Result result = connection_->Stream(
      route_, token_, nullptr, [&parser](const char* data, std::size_t size) {
        parser.Feed(data, size);
      });
  if (!cancelled_ && onEnd_) {
    BackendReply reply;
    // Status 0 is no answer. Anything else but 200 is a refusal, passed on with its body, or {} if
    // that is not JSON. 200 is a stream that ran and ended.
    if (result.status == 0) {
      reply = BackendReply::NoAnswer(result.error);
    } else if (result.status != 200) {
      reply.status = result.status;
      reply.body = OutsideJson::Parse(result.body);
      if (reply.body.is_discarded()) reply.body = nlohmann::json::object();
    } else {
      reply = BackendReply::NoAnswer("closed");
    }
    onEnd_(std::move(reply));
  }
  finished_ = true;
}
