#include "HttpClient.h"

namespace test {

HttpClient::HttpClient(int port) : client_("127.0.0.1", port) {
  client_.set_keep_alive(true);
  client_.set_tcp_nodelay(true);
  client_.set_read_timeout(5, 0);
}

httplib::Headers HttpClient::Headers() const {
  httplib::Headers headers;
  if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
  return headers;
}

backend::Reply HttpClient::ToReply(const httplib::Result& result) {
  backend::Reply reply;
  if (!result) {
    reply.status = -1;
    reply.body = {{"transport", httplib::to_string(result.error())}};
    return reply;
  }
  reply.status = result->status;
  reply.body = nlohmann::json::parse(result->body, nullptr, false);
  return reply;
}

backend::Reply HttpClient::Get(const std::string& path) {
  return ToReply(client_.Get(path, Headers()));
}

backend::Reply HttpClient::Post(const std::string& path, const nlohmann::json& body) {
  return Send("POST", path, body.dump());
}

backend::Reply HttpClient::Put(const std::string& path, const nlohmann::json& body) {
  return Send("PUT", path, body.dump());
}

backend::Reply HttpClient::Send(const std::string& method, const std::string& path,
                                const std::string& body) {
  if (method == "PUT") return ToReply(client_.Put(path, Headers(), body, "application/json"));
  return ToReply(client_.Post(path, Headers(), body, "application/json"));
}

backend::Reply HttpClient::Delete(const std::string& path) {
  return ToReply(client_.Delete(path, Headers()));
}

}  // namespace test
