#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "backend/Reply.h"
#include "services/HttpConnection.h"

namespace test {

// A plain HTTP client of the back end on loopback, as any client would use
// it: JSON bodies and an optional bearer token. A request that got no
// answer has status -1.
class HttpClient {
 public:
  explicit HttpClient(int port);

  void SetToken(std::string token) { token_ = std::move(token); }
  const std::string& token() const { return token_; }
  backend::Reply Get(const std::string& path);
  backend::Reply Post(const std::string& path, const nlohmann::json& body);
  backend::Reply Put(const std::string& path, const nlohmann::json& body);
  // Sends the body text as it is, JSON or not.
  backend::Reply Send(const std::string& method, const std::string& path, const std::string& body);
  backend::Reply Delete(const std::string& path);

 private:
  static backend::Reply ToReply(const HttpConnection::Result& result);

  HttpConnection connection_;
  std::string token_;
};

}  // namespace test
