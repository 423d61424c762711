/*
 * Keeps the count of open streams per user and in all behind one mutex. Enter and Leave must be
 * paired with the same user and subscription, since the count is kept under the one and the stream
 * under the other. Streams are held weakly, so an entry does not keep its subscription alive and
 * stays counted until Leave.
 */
#include "backend/StreamRegistry.h"

#include <vector>

namespace backend {

StreamRegistry::StreamRegistry(std::size_t perUser, std::size_t total)
    : perUser_(perUser), total_(total) {}

std::optional<ServiceError> StreamRegistry::Full() const {
  if (closing_) return ServiceError::Unavailable("the server is stopping");
  if (streams_.size() >= total_) {
    return ServiceError::Unavailable("the server has all the streams it can keep open (" +
                                     std::to_string(total_) + "); try again later");
  }
  return std::nullopt;
}

// Reserves nothing: another stream may take the place meanwhile, so Enter checks again.
std::optional<ServiceError> StreamRegistry::CheckRoom() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Full();
}

std::optional<ServiceError> StreamRegistry::Enter(const std::string& uid,
                                                  const std::shared_ptr<Subscription>& events) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (std::optional<ServiceError> full = Full()) return full;
  std::size_t& mine = byUser_[uid];
  if (mine >= perUser_) {
    // The lookup above creates a zero entry for a new user; with a limit of 0 it would otherwise
    // stay behind.
    if (mine == 0) byUser_.erase(uid);
    return ServiceError::ResourceExhausted("this user has " + std::to_string(perUser_) +
                                           " streams open already; close one first");
  }
  ++mine;
  streams_[events.get()] = events;
  return std::nullopt;
}

void StreamRegistry::Leave(const std::string& uid, const Subscription* events) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A stream that never entered or has already left changes nothing, so a second Leave cannot
  // lower the user's count twice.
  if (streams_.erase(events) == 0) return;
  auto found = byUser_.find(uid);
  if (found != byUser_.end() && --found->second == 0) byUser_.erase(found);
}

void StreamRegistry::CloseAll() {
  std::vector<std::shared_ptr<Subscription>> open;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock Enter takes, so a stream is either in the map for the loop below or
    // refused.
    closing_ = true;
    for (auto& [key, weak] : streams_) {
      if (std::shared_ptr<Subscription> live = weak.lock()) open.push_back(std::move(live));
    }
  }
  for (const std::shared_ptr<Subscription>& events : open) {
    // Detaching first keeps Close from calling the reader; both run outside the registry's lock.
    events->SetListener(nullptr);
    events->Close();
  }
}

std::size_t StreamRegistry::open() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return streams_.size();
}

}  // namespace backend
