#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/BackendConnection.h"

// The callable functions of the back end: a function is called by name with
// a dictionary of arguments and answers with its result. Completions run on
// the main thread.
class CallableFunctions {
 public:
  // error is empty on success, else the failure ("404 NOT_FOUND: ...").
  using Done = std::function<void(const std::string& error, const nlohmann::json& result)>;

  explicit CallableFunctions(std::shared_ptr<BackendConnection> connection);

  // A reply without "result" counts as a failure.
  void Call(const std::string& name, const nlohmann::json& data, Done done) const;

 private:
  std::shared_ptr<BackendConnection> connection_;
};
