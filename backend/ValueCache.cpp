/*
 * Holds shared, immutable JSON values by key, with a generation counter that keeps outdated reads
 * out. A reader takes the generation, reads storage, then calls Remember; Changed in between makes
 * that call do nothing. A value handed out by Find stays valid after its entry is dropped.
 */
#include "backend/ValueCache.h"

#include <mutex>
#include <utility>

namespace backend {

ValueCache::ValueCache(std::size_t capacityBytes) : capacityBytes_(capacityBytes) {}

ValueCache::Value ValueCache::Find(const std::string& key) const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : found->second.value;
}

std::uint64_t ValueCache::generation() const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  return generation_;
}

void ValueCache::Remember(const std::string& key, nlohmann::json whole, std::size_t bytes,
                          std::uint64_t seen) {
  auto value = std::make_shared<const nlohmann::json>(std::move(whole));
  std::unique_lock<std::shared_mutex> lock(mutex_);
  // A value larger than the whole cache is skipped, since it would empty the cache and still not
  // fit.
  if (seen != generation_ || bytes > capacityBytes_) return;
  // Full: start over; the paths still read come back on their next read.
  if (bytes_ + bytes > capacityBytes_) {
    values_.clear();
    bytes_ = 0;
  }
  // An existing entry is kept, and its bytes are not counted twice.
  if (values_.emplace(key, Entry{std::move(value), bytes}).second) bytes_ += bytes;
}

void ValueCache::Changed(const std::string& key) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  // Moves on even for a key not cached, as a read of it may be under way.
  ++generation_;
  auto found = values_.find(key);
  if (found == values_.end()) return;
  bytes_ -= found->second.bytes;
  values_.erase(found);
}

}  // namespace backend
