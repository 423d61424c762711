#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/ServiceError.h"
#include "backend/Subscription.h"

namespace backend {

// The open streams of one server: counted per user and in all, so a stream
// past a limit is refused with a clear status (429 for the user's limit,
// 503 for the server's) instead of costing others their service; and closed
// all at once when the server stops.
class StreamRegistry {
 public:
  StreamRegistry(std::size_t perUser, std::size_t total);

  // Whether one more stream would fit in all (asked before the service
  // opens one); the refusal when not.
  std::optional<ServiceError> CheckRoom() const;
  // Counts the stream until Leave; the refusal when a limit is reached or
  // the server is stopping.
  std::optional<ServiceError> Enter(const std::string& uid,
                                    const std::shared_ptr<Subscription>& events);
  void Leave(const std::string& uid, const Subscription* events);
  // Detaches the readers of every open stream and closes it; later streams
  // are refused.
  void CloseAll();

  std::size_t open() const;
  std::size_t total() const { return total_; }

 private:
  std::optional<ServiceError> Full() const;

  std::size_t perUser_;
  std::size_t total_;
  mutable std::mutex mutex_;
  bool closing_ = false;
  std::unordered_map<std::string, std::size_t> byUser_;
  std::unordered_map<const Subscription*, std::weak_ptr<Subscription>> streams_;
};

}  // namespace backend
