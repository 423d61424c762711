/*
 * Builds the replies that request handlers return: the success forms keep the default status 200,
 * while Failure takes its status and texts from the error.
 */
#include "backend/Reply.h"

#include <utility>

namespace backend {

Reply Reply::Result(nlohmann::json result) {
  Reply reply;
  reply.body = nlohmann::json{{"result", std::move(result)}};
  return reply;
}

Reply Reply::Body(nlohmann::json body) {
  Reply reply;
  reply.body = std::move(body);
  return reply;
}

Reply Reply::Failure(const ServiceError& error) {
  Reply reply;
  reply.status = error.httpStatus();
  reply.body = nlohmann::json{{"error", {{"status", error.status()}, {"message", error.what()}}}};
  return reply;
}

}  // namespace backend
