#include "backend/HttpServer.h"

#include <httplib.h>

#include <optional>

namespace backend {

namespace {

constexpr std::size_t kMaxBody = 2 << 20;

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body.dump(), "application/json; charset=utf-8");
}

void SendError(httplib::Response& res, const ServiceError& error) {
  Send(res, Reply::Failure(error));
}

std::string TokenOf(const httplib::Request& req) {
  std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  if (header.compare(0, prefix.size(), prefix) != 0) return std::string();
  return header.substr(prefix.size());
}

// The JSON body; none (with the error sent) when it does not parse.
std::optional<nlohmann::json> BodyOf(const httplib::Request& req, httplib::Response& res) {
  if (req.body.empty()) {
    SendError(res, ServiceError::InvalidArgument("the request needs a JSON body"));
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(req.body);
  } catch (const nlohmann::json::exception& error) {
    SendError(res, ServiceError::InvalidArgument(std::string("the body is not valid JSON: ") +
                                                 error.what()));
    return std::nullopt;
  }
}

// "1" or "2"; 0 (with the error sent) for anything else.
int InstanceOf(const std::string& text, httplib::Response& res) {
  if (text == "1" || text == "2") return text[0] - '0';
  SendError(res,
            ServiceError::NotFound("no database instance \"" + text + "\" (there are 1 and 2)"));
  return 0;
}

std::string EventText(const StreamEvent& event) {
  std::string text;
  if (event.id != 0) text += "id: " + std::to_string(event.id) + "\n";
  text += "event: " + event.name + "\n";
  // Data is one-line JSON, so one data line carries it.
  text += "data: " + event.data + "\n\n";
  return text;
}

std::string StatusName(int status) {
  switch (status) {
    case 400:
      return "INVALID_ARGUMENT";
    case 401:
      return "UNAUTHENTICATED";
    case 403:
      return "PERMISSION_DENIED";
    case 404:
      return "NOT_FOUND";
    case 413:
      return "PAYLOAD_TOO_LARGE";
    default:
      return status >= 500 ? "INTERNAL" : "FAILED";
  }
}

}  // namespace

HttpServer::HttpServer(Service& service, Options options)
    : service_(service), options_(options), server_(std::make_unique<httplib::Server>()) {
  std::size_t threads = options_.threads;
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(100000);
  server_->set_keep_alive_timeout(2);
  server_->set_payload_max_length(kMaxBody);
  server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    std::string message =
        res.status == 404 ? "no route " + req.method + " " + req.path : "the request was refused";
    if (res.status == 413) message = "the request body is larger than 2 MiB";
    Send(res, Reply::Failure(ServiceError(res.status, StatusName(res.status), message)));
  });
  server_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
        std::string message = "the request failed";
        try {
          if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
          message += std::string(": ") + e.what();
        } catch (...) {
        }
        SendError(res, ServiceError::Internal(message));
      });
  Routes();
}

HttpServer::~HttpServer() {
  Stop();
}

int HttpServer::Bind(const std::string& host, int port) {
  if (port == 0) {
    port_ = server_->bind_to_any_port(host);
  } else {
    port_ = server_->bind_to_port(host, port) ? port : -1;
  }
  return port_;
}

void HttpServer::Run() {
  server_->listen_after_bind();
}

void HttpServer::Start() {
  // The socket already listens after Bind, so clients may connect at once.
  thread_ = std::thread([this] { Run(); });
}

void HttpServer::Stop() {
  if (stopping_.exchange(true)) return;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    for (auto& weak : streams_) {
      if (std::shared_ptr<Subscription> live = weak.lock()) live->Close();
    }
    streams_.clear();
  }
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void HttpServer::ServeStream(httplib::Response& res, Stream stream) {
  if (!stream.reply.ok()) {
    Send(res, stream.reply);
    return;
  }
  std::shared_ptr<Subscription> events = stream.events;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    std::erase_if(streams_, [](const std::weak_ptr<Subscription>& weak) { return weak.expired(); });
    streams_.push_back(events);
  }
  if (stopping_) events->Close();
  res.set_header("Cache-Control", "no-cache");
  std::chrono::milliseconds heartbeat = options_.heartbeat;
  res.set_chunked_content_provider(
      "text/event-stream",
      [events, heartbeat](std::size_t, httplib::DataSink& sink) {
        std::optional<StreamEvent> event = events->Next(heartbeat);
        if (!event) {
          if (events->closed()) {
            sink.done();
            return true;
          }
          static const std::string kBeat = ": keep-alive\n\n";
          return sink.write(kBeat.data(), kBeat.size());
        }
        std::string text = EventText(*event);
        return sink.write(text.data(), text.size());
      },
      [events](bool) { events->Close(); });
}

void HttpServer::Routes() {
  httplib::Server& s = *server_;

  s.Post("/v1/provider/accounts", [this](const httplib::Request&, httplib::Response& res) {
    Send(res, service_.CreateProviderAccount());
  });
  s.Post("/v1/auth/anonymous", [this](const httplib::Request&, httplib::Response& res) {
    Send(res, service_.SignInAnonymously());
  });
  s.Post("/v1/auth/provider", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) Send(res, service_.SignInWithProvider(*body));
  });
  s.Post("/v1/auth/link", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) Send(res, service_.LinkProvider(TokenOf(req), *body));
  });
  s.Get("/v1/auth/user", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, service_.CurrentUser(TokenOf(req)));
  });
  s.Post("/v1/auth/signout", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, service_.SignOut(TokenOf(req)));
  });

  s.Get(R"(/v1/db/([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    int instance = InstanceOf(req.matches[1], res);
    if (instance == 0) return;
    if (req.get_param_value("watch") == "1") {
      ServeStream(res, service_.WatchValue(TokenOf(req), instance, req.matches[2]));
    } else {
      Send(res, service_.ReadValue(TokenOf(req), instance, req.matches[2]));
    }
  });
  s.Put(R"(/v1/db/([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    int instance = InstanceOf(req.matches[1], res);
    if (instance == 0) return;
    if (auto body = BodyOf(req, res)) {
      Send(res, service_.WriteValue(TokenOf(req), instance, req.matches[2], *body));
    }
  });
  s.Delete(R"(/v1/db/([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    int instance = InstanceOf(req.matches[1], res);
    if (instance == 0) return;
    Send(res, service_.RemoveValue(TokenOf(req), instance, req.matches[2]));
  });

  s.Post(R"(/v1/functions/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) {
      Send(res, service_.CallFunction(TokenOf(req), req.matches[1], *body));
    }
  });
  s.Post(R"(/v1/logs/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) {
      Send(res, service_.AppendLog(TokenOf(req), req.matches[1], *body));
    }
  });
  s.Post("/v1/analytics", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) Send(res, service_.LogEvent(TokenOf(req), *body));
  });
  s.Get("/v1/config", [this](const httplib::Request&, httplib::Response& res) {
    Send(res, service_.GetRemoteConfig());
  });

  s.Post(R"(/v1/chat/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto body = BodyOf(req, res)) {
      Send(res, service_.PublishChat(TokenOf(req), req.matches[1], *body));
    }
  });
  s.Get(R"(/v1/chat/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    ServeStream(res, service_.SubscribeChat(TokenOf(req), req.matches[1]));
  });
}

}  // namespace backend
