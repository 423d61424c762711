/*
 * Keeps three text maps: a good reply fills the fetched one, Activate copies that over the active
 * one, and lookups try the active map before the defaults. A fetched value has no effect until
 * Activate runs, so Activate belongs after a completion whose error is empty.
 */
#include "services/RemoteConfig.h"

#include <utility>

RemoteConfig::RemoteConfig(std::shared_ptr<BackendConnection> connection)
    : connection_(std::move(connection)) {}

void RemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
}

void RemoteConfig::SetConfigSettings(std::int64_t minimumFetchIntervalMillis,
                                     std::int64_t fetchTimeoutMillis) {
  minimumFetchIntervalMillis_ = minimumFetchIntervalMillis;
  fetchTimeoutMillis_ = fetchTimeoutMillis;
}

void RemoteConfig::Fetch(std::int64_t, Done done) {
  lastFetchStatus_ = FetchStatus::Pending;
  BackendRequest request;
  request.op = BackendRequest::Op::GetRemoteConfig;
  connection_->Send(std::move(request), [this, done](const BackendReply& reply) {
    std::string error;
    if (!reply.ok())
      error = reply.Describe();
    else if (!reply.body.is_object() || !reply.body.contains("result") ||
             !reply.body["result"].is_object())
      error = "the reply has no configuration";
    if (error.empty()) {
      // A good reply replaces the whole fetched map, so a key the back end dropped falls back to
      // its default after the next Activate. Non-string values are skipped; a failed reply leaves
      // the earlier fetched values alone.
      fetched_.clear();
      for (auto& [key, value] : reply.body["result"].items())
        if (value.is_string()) fetched_[key] = value.get<std::string>();
    }
    // Set before the completion runs, so done can already read the final status.
    lastFetchStatus_ = error.empty() ? FetchStatus::Success : FetchStatus::Failure;
    if (done) done(error);
  });
}

void RemoteConfig::Activate() {
  active_ = fetched_;
}

std::string RemoteConfig::GetValue(const std::string& key) const {
  auto found = active_.find(key);
  if (found != active_.end()) return found->second;
  found = defaults_.find(key);
  return found != defaults_.end() ? found->second : std::string();
}
