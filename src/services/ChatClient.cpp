/*
 * Turns transport callbacks into listener callbacks that run when the owner chooses. Answers and
 * stream data are posted as tasks to a shared inbox; Service drains it, and there the state
 * changes and the listener hears of it. Disconnect is the exception and reports at once. Subscribe
 * belongs after OnConnected, because a channel message whose task runs in a state other than
 * Connected is dropped.
 */
#include "services/ChatClient.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/OutsideJson.h"
#include "engine/Log.h"

ChatClient::ChatClient(std::shared_ptr<BackendTransport> transport, std::string token,
                       IChatClientListener& listener)
    : transport_(std::move(transport)), token_(std::move(token)), listener_(listener) {}

ChatClient::~ChatClient() {
  if (stream_) stream_->Cancel();
}

void ChatClient::Connect(const std::string&) {
  state_ = State::Connecting;
  BackendRequest request;
  request.op = BackendRequest::Op::CurrentUser;
  request.token = token_;
  // The callback takes its own share of the queue and only posts to it; the members are touched
  // later, inside the task that Service runs.
  std::shared_ptr<MainThreadQueue> inbox = inbox_;
  transport_->Send(std::move(request), [this, inbox](BackendReply reply) {
    bool ok = reply.ok();
    std::string problem = ok ? "" : reply.Describe();
    inbox->Post([this, ok, problem] {
      // A Disconnect made while the answer was under way has already told the listener, so the
      // late answer is ignored.
      if (state_ != State::Connecting) return;
      if (!ok) {
        engine::Log::Warning("Chat: could not connect: " + problem);
        state_ = State::Disconnected;
        listener_.OnDisconnected();
        return;
      }
      state_ = State::Connected;
      listener_.OnConnected();
    });
  });
}

void ChatClient::Subscribe(const std::string& channel) {
  // One channel is open at a time. Messages of the former channel already in the inbox still go
  // out, under the former channel's name.
  if (stream_) stream_->Cancel();
  BackendRequest request;
  request.op = BackendRequest::Op::SubscribeChat;
  request.token = token_;
  request.target = channel;
  std::shared_ptr<MainThreadQueue> inbox = inbox_;
  stream_ = transport_->Open(
      std::move(request),
      [this, inbox, channel](const std::string& data) {
        inbox->Post([this, channel, data] {
          if (state_ == State::Connected) listener_.OnGetMessages(channel, {data});
        });
      },
      [this, inbox](BackendReply reply) {
        std::string problem = reply.Describe();
        inbox->Post([this, problem] {
          engine::Log::Warning("Chat: the channel closed: " + problem);
          Lost();
        });
      });
}

void ChatClient::Publish(const std::string& channel, const std::string& messageJson) {
  BackendRequest request;
  request.op = BackendRequest::Op::PublishChat;
  request.token = token_;
  request.target = channel;
  request.body = OutsideJson::Parse(messageJson);
  // Arrays, numbers and bare strings are valid JSON too, but a message has to be an object.
  if (!request.body.is_object()) {
    engine::Log::Error("Chat: a message that is not JSON was not sent");
    return;
  }
  transport_->Send(std::move(request), [](BackendReply reply) {
    if (!reply.ok()) engine::Log::Warning("Chat: a message was not sent: " + reply.Describe());
  });
}

void ChatClient::Service() {
  inbox_->Drain();
}

void ChatClient::Disconnect() {
  if (stream_) stream_->Cancel();
  stream_.reset();
  if (state_ == State::Connected || state_ == State::Connecting) Lost();
}

void ChatClient::Lost() {
  // Disconnect and a closing stream can both end here; the listener is told once.
  if (state_ == State::Disconnected) return;
  state_ = State::Disconnected;
  listener_.OnDisconnected();
}
