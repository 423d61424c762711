#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/BackendConnection.h"

// The document store of the back end as the game uses it: append-only logs.
// The back end files each record under the collection of its kind and the
// UTC day of its arrival ("log_dia" / "log_dia" / "dia_20240307").
class DocumentStore {
 public:
  explicit DocumentStore(std::shared_ptr<BackendConnection> connection);

  // kind: "play", "dia", "pearl", "scroll" or "chat". The outcome is only
  // logged when it fails.
  void Add(const std::string& kind, const nlohmann::ordered_json& record) const;

 private:
  std::shared_ptr<BackendConnection> connection_;
};
