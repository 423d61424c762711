/*
 * Turns a reply into a line for the log and takes a given text out of it. Redact changes the
 * problem and the error message, and leaves the rest of the body alone.
 */
#include "services/BackendReply.h"

#include <utility>

#include "core/PlainText.h"

std::string BackendReply::Describe() const {
  // Status 0 means no answer came, so only the problem can explain it. A refusal instead reads
  // like "404 NOT_FOUND: no such path".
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

void BackendReply::Redact(const std::string& text, const std::string& with) {
  // Before sign-in the user id is empty and there is nothing to replace.
  if (text.empty()) return;
  problem = PlainText::ReplaceAll(problem, text, with);
  if (!body.is_object()) return;
  auto error = body.find("error");
  if (error == body.end() || !error->is_object()) return;
  auto message = error->find("message");
  if (message == error->end() || !message->is_string()) return;
  *message = PlainText::ReplaceAll(message->get<std::string>(), text, with);
}

BackendReply BackendReply::NoAnswer(std::string problem) {
  BackendReply reply;
  reply.problem = std::move(problem);
  return reply;
}
