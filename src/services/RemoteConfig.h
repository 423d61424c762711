#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/BackendConnection.h"

// Remote configuration: in-app defaults, values fetched from the back end,
// and the values in force (the defaults overlaid by the last fetch that was
// activated). Every value is text. Completions run on the main thread.
class RemoteConfig {
 public:
  enum class FetchStatus { NotFetched, Success, Failure, Pending };
  using Done = std::function<void(const std::string& error)>;

  explicit RemoteConfig(std::shared_ptr<BackendConnection> connection);

  void SetDefaults(std::map<std::string, std::string> defaults);
  void SetConfigSettings(std::int64_t minimumFetchIntervalMillis, std::int64_t fetchTimeoutMillis);
  // Asks the back end; cacheAgeMillis 0 always asks.
  void Fetch(std::int64_t cacheAgeMillis, Done done);
  // Puts the last fetched values in force.
  void Activate();
  // The value in force; the empty text when there is none.
  std::string GetValue(const std::string& key) const;

  FetchStatus lastFetchStatus() const { return lastFetchStatus_; }
  std::int64_t minimumFetchIntervalMillis() const { return minimumFetchIntervalMillis_; }
  std::int64_t fetchTimeoutMillis() const { return fetchTimeoutMillis_; }

 private:
  std::shared_ptr<BackendConnection> connection_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  FetchStatus lastFetchStatus_ = FetchStatus::NotFetched;
  std::int64_t minimumFetchIntervalMillis_ = 0;
  std::int64_t fetchTimeoutMillis_ = 0;
};
