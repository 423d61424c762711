#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One answer of the back end as the client sees it, whichever transport
// carried it. A call that got no answer at all (the service could not be
// reached, the connection broke, the reply was not JSON) has status 0 and
// says why in `problem`; a refusal has the service's 4xx or 5xx status and
// its {"error": {"status", "message"}} body.
struct BackendReply {
  int status = 0;
  nlohmann::json body = nlohmann::json::object();
  std::string problem;

  bool ok() const { return status >= 200 && status < 300; }
  // A short text for the debug log: the problem, or the refusal's status
  // and message.
  std::string Describe() const;

  // Replaces every occurrence of the text in what Describe shows (the
  // service names paths by user id in its messages; the debug log must not
  // show them).
  void Redact(const std::string& text, const std::string& with);

  static BackendReply NoAnswer(std::string problem);
};
