#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"
#include "backend/Storage.h"
#include "backend/ValueCache.h"
#include "backend/Subscription.h"

namespace backend {

// The two realtime-database instances. Each holds, per user id, the paths
// "user_data/{uid}" (the player record, a JSON object), "device_id/{uid}"
// (the identifier of the device allowed to play) and "nickname/{uid}"
// ({"displayName": name}, also addressable as "nickname/{uid}/displayName").
// A user reaches only the paths under their own id. Watchers of a path get
// its current value first, then every change and removal, in order. The
// values read lately are kept in memory (ValueCache); every change must be
// reported through Changed or Erased once committed.
class ValueStore {
 public:
  struct Path {
    std::string root;  // "user_data", "device_id" or "nickname"
    std::string uid;
    std::string field;  // "displayName" or empty
  };

  explicit ValueStore(std::size_t subscriptionCapacity);

  // Checks the instance number (1 or 2); NOT_FOUND otherwise.
  static void CheckInstance(int instance);
  // Parses "root/uid[/field]"; NOT_FOUND for unknown paths, PERMISSION_DENIED
  // when the path belongs to another user.
  static Path Resolve(const std::string& uid, const std::string& path);

  // The value at the path; null when nothing is stored.
  static nlohmann::json Get(SqlTransaction& tx, int instance, const Path& path);
  // The same from memory when known, else read from the storage and kept.
  nlohmann::json Read(Storage& storage, int instance, const Path& path);
  // A value checked and made ready to store: the whole stored value of the
  // path's root and user (what the watchers are told) and its text. Made
  // before the change is queued, so the change itself only stores it.
  struct Ready {
    nlohmann::json whole;
    std::string text;
    // For a nickname: the name to reserve.
    std::string name;
  };
  // Checks the value for the path; throws INVALID_ARGUMENT when it is refused.
  static Ready Check(const Path& path, const nlohmann::json& value);
  // Stores the checked value (a nickname after reserving it).
  static void Put(SqlTransaction& tx, int instance, const Path& path, const Ready& ready,
                  std::int64_t now);
  static void Delete(SqlTransaction& tx, int instance, const Path& path);
  // Stores a whole value without the checks (the nickname check uses it
  // after reserving the name).
  static void Store(SqlTransaction& tx, int instance, const std::string& root,
                    const std::string& uid, const std::string& text, std::int64_t now);
  static void Erase(SqlTransaction& tx, const std::string& uid);
  // The part of a whole stored value that a path shows.
  static nlohmann::json Extract(const nlohmann::json& whole, const Path& path);

  // A watcher of the path, given `current` (the path's present value) first.
  std::shared_ptr<Subscription> Watch(int instance, const Path& path,
                                      const nlohmann::json& current);
  // Tells the watchers of (instance, root, uid) the new whole value (null
  // when it was removed). Called after the change is committed.
  void Changed(int instance, const std::string& root, const std::string& uid,
               const nlohmann::json& whole);
  // Tells every watcher of the user that their values are gone.
  void Erased(const std::string& uid);
  void CloseAll();

 private:
  struct Watcher {
    std::weak_ptr<Subscription> events;
    Path path;
  };
  static std::string Key(int instance, const std::string& root, const std::string& uid);

  std::size_t subscriptionCapacity_;
  ValueCache cache_;
  std::unordered_map<std::string, std::vector<Watcher>> watchers_;
};

}  // namespace backend
