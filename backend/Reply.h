#pragma once

#include <nlohmann/json.hpp>

#include "backend/ServiceError.h"

namespace backend {

// The answer to one request, the same for the in-process and the HTTP
// transport: an HTTP-style status and the JSON body. A failure's body is
// {"error": {"status": ..., "message": ...}}.
struct Reply {
  int status = 200;
  nlohmann::json body = nlohmann::json::object();

  bool ok() const { return status >= 200 && status < 300; }
  // {"result": result}
  static Reply Result(nlohmann::json result);
  static Reply Body(nlohmann::json body);
  static Reply Failure(const ServiceError& error);
};

}  // namespace backend
