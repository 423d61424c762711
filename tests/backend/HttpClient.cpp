/*
 * Sends each verb as one request over a single loopback connection with the current token, and
 * maps whatever comes back, failures included, to a Reply that tests can check.
 */
#include "HttpClient.h"

#include <chrono>

namespace test {

HttpClient::HttpClient(int port) : connection_(BackendAddress{"127.0.0.1", port}) {
  connection_.SetTimeouts(std::chrono::seconds(5), std::chrono::seconds(5));
}

backend::Reply HttpClient::ToReply(const HttpConnection::Result& result) {
  backend::Reply reply;
  // Status 0 means no answer arrived; the error text goes into the body, where a failing check can
  // print it.
  if (result.status == 0) {
    reply.status = -1;
    reply.body = {{"transport", result.error}};
    return reply;
  }
  reply.status = result.status;
  // With exceptions off, text that is not JSON, an empty body included, gives a discarded value,
  // for which is_object() is false.
  reply.body = nlohmann::json::parse(result.body, nullptr, false);
  return reply;
}

backend::Reply HttpClient::Get(const std::string& path) {
  return ToReply(connection_.Request("GET", path, token_, ""));
}

backend::Reply HttpClient::Post(const std::string& path, const nlohmann::json& body) {
  return Send("POST", path, body.dump());
}

backend::Reply HttpClient::Put(const std::string& path, const nlohmann::json& body) {
  return Send("PUT", path, body.dump());
}

backend::Reply HttpClient::Send(const std::string& method, const std::string& path,
                                const std::string& body) {
  return ToReply(connection_.Request(method, path, token_, body));
}

backend::Reply HttpClient::Delete(const std::string& path) {
  return ToReply(connection_.Request("DELETE", path, token_, ""));
}

}  // namespace test
