#include "services/BackendReply.h"

#include <utility>

std::string BackendReply::Describe() const {
  if (status == 0) return "no answer (" + problem + ")";
  std::string text = std::to_string(status);
  const nlohmann::json* error = nullptr;
  if (body.is_object()) {
    auto found = body.find("error");
    if (found != body.end() && found->is_object()) error = &*found;
  }
  if (error) {
    text += " " + error->value("status", std::string());
    text += ": " + error->value("message", std::string());
  }
  return text;
}

BackendReply BackendReply::NoAnswer(std::string problem) {
  BackendReply reply;
  reply.problem = std::move(problem);
  return reply;
}
