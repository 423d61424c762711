#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/Reply.h"
#include "backend/Service.h"
#include "backend/StreamRegistry.h"
#include "backend/Subscription.h"

namespace backend {

// The protocol's routes (PROTOCOL.md) on the Service: takes one request as
// it came off the wire and gives the reply, or the granted stream whose
// events follow. No sockets are involved, so the server's connections and
// the fuzz target hand it requests alike. Bodies are read as JSON whatever
// their content type, with the depth limit every reader of outside JSON
// keeps; a stream counts against the registry's limits until its reader
// leaves it.
class HttpRouter {
 public:
  struct Request {
    std::string method;         // "GET", "POST", ...
    std::string target;         // path and query as sent: "/v1/db/1/user_data/u?watch=1"
    std::string authorization;  // the Authorization header's value
    std::string body;
  };
  struct Answer {
    Reply reply;
    // A granted watch or subscription; the reader must Leave the registry
    // with it (and the uid) when done.
    std::shared_ptr<Subscription> events;
    std::string uid;
  };

  HttpRouter(Service& service, StreamRegistry& streams);

  Answer Route(const Request& request);

  // The reply's body as text. A text that is not UTF-8 (an error message
  // repeating a path, say) is written with replacement characters rather
  // than making the reply unwritable.
  static std::string BodyText(const Reply& reply);
  // %XX escapes decoded; a malformed escape stays as it is.
  static std::string Decode(std::string_view text);
  // The token of "Bearer <token>"; empty for anything else.
  static std::string TokenOf(std::string_view authorization);

 private:
  Reply Plain(const std::string& method, const std::string& path, const std::string& token,
              const std::string& body);
  Answer Streamed(Stream stream);
  // The JSON body, or the refusal when it is missing, too deep or not JSON.
  static std::optional<nlohmann::json> BodyOf(const std::string& body, Reply& refusal);

  Service& service_;
  StreamRegistry& streams_;
};

}  // namespace backend
