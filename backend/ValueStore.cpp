/*
 * Keeps one JSON value per instance, root and user id in the db_values table, with a cache and
 * live watchers beside it. A write runs from Resolve, which fixes the path and its owner, through
 * Check, which prepares the value without a transaction, to Put inside one; Changed then drops the
 * stale cache entry and tells the watchers. The cache and the watchers share one key that leaves
 * out the field. Nothing here locks the watcher map, so callers must serialise the calls that use
 * it.
 */
#include "backend/ValueStore.h"

#include "backend/Nicknames.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

constexpr std::size_t kMaxRecordBytes = 1 << 20;
constexpr std::size_t kMaxDeviceIdBytes = 256;
constexpr std::size_t kMaxNicknameBytes = 128;
// Resolve accepts only these roots and Erased walks them. Check takes whatever is neither
// user_data nor device_id for a nickname, so a new root needs its own branch there.
const char* const kRoots[] = {"user_data", "device_id", "nickname"};

// Keeps empty parts: "a//b" gives "a", "", "b", and "" gives one empty part. Resolve can therefore
// read parts[0] without a size check.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    parts.push_back(
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string Describe(const ValueStore::Path& path) {
  return path.root + "/" + path.uid + (path.field.empty() ? "" : "/" + path.field);
}

// Limits the bytes only, so an empty name passes here; the length and character rules are applied
// by the reservation in Put.
std::string NicknameOf(const nlohmann::json& value, const ValueStore::Path& path) {
  if (!value.is_string()) {
    throw ServiceError::InvalidArgument(Describe(path) + ": the display name must be a text");
  }
  const std::string& name = value.get_ref<const std::string&>();
  if (name.size() > kMaxNicknameBytes) {
    throw ServiceError::InvalidArgument(Describe(path) + ": the display name is too long");
  }
  return name;
}

}  // namespace

ValueStore::ValueStore(std::size_t subscriptionCapacity)
    : subscriptionCapacity_(subscriptionCapacity) {}

void ValueStore::CheckInstance(int instance) {
  if (instance != 1 && instance != 2) {
    throw ServiceError::NotFound("no database instance " + std::to_string(instance) +
                                 " (there are 1 and 2)");
  }
}

ValueStore::Path ValueStore::Resolve(const std::string& uid, const std::string& text) {
  std::vector<std::string> parts = SplitPath(text);
  bool knownRoot = false;
  for (const char* root : kRoots) knownRoot = knownRoot || parts[0] == root;
  if (!knownRoot) throw ServiceError::NotFound("no database path \"" + text + "\"");
  // A trailing slash, as in "user_data/u1/", leaves an empty last part and is refused here.
  for (const std::string& part : parts) {
    if (part.empty()) throw ServiceError::NotFound("no database path \"" + text + "\"");
  }
  if (parts.size() < 2) {
    throw ServiceError::PermissionDenied("only the paths under your own user id can be used");
  }
  Path path{parts[0], parts[1], parts.size() > 2 ? parts[2] : std::string()};
  // The shape is judged before the owner, so a malformed path under another user's id reports not
  // found rather than permission denied.
  bool fieldAllowed = parts.size() == 2 ||
                      (parts.size() == 3 && path.root == "nickname" && path.field == "displayName");
  if (!fieldAllowed) throw ServiceError::NotFound("no database path \"" + text + "\"");
  if (path.uid != uid) {
    throw ServiceError::PermissionDenied("the path belongs to another user");
  }
  return path;
}

nlohmann::json ValueStore::Extract(const nlohmann::json& whole, const Path& path) {
  if (path.field.empty() || whole.is_null()) return whole;
  auto found = whole.find(path.field);
  return found == whole.end() ? nlohmann::json(nullptr) : *found;
}

// Bypasses the cache, so it sees what the caller's transaction has changed but not yet committed.
nlohmann::json ValueStore::Get(SqlTransaction& tx, int instance, const Path& path) {
  std::vector<SqlRow> rows =
      tx.Query("SELECT value FROM db_values WHERE instance = ? AND root = ? AND uid = ?",
               {instance, path.root, path.uid});
  if (rows.empty()) return nullptr;
  return Extract(nlohmann::json::parse(rows[0][0].text()), path);
}

nlohmann::json ValueStore::Read(Storage& storage, int instance, const Path& path) {
  std::string key = Key(instance, path.root, path.uid);
  if (ValueCache::Value known = cache_.Find(key)) return Extract(*known, path);
  // Must be taken before the query: it dates the rows about to be read, so Remember can tell
  // whether a change was reported meanwhile. Taken afterwards, it would make an outdated value
  // look current.
  std::uint64_t seen = cache_.generation();
  std::vector<SqlRow> rows;
  storage.Read([&](SqlTransaction& tx) {
    rows = tx.Query("SELECT value FROM db_values WHERE instance = ? AND root = ? AND uid = ?",
                    {instance, path.root, path.uid});
  });
  nlohmann::json whole;
  std::size_t bytes = 0;
  // Without a row, `whole` stays JSON null and is handed to the cache too, counted at the key's
  // bytes alone.
  if (!rows.empty()) {
    const std::string& text = rows[0][0].text();
    whole = nlohmann::json::parse(text);
    bytes = text.size();
  }
  // Comes before Remember, which moves `whole` away. The cache gets the whole record, whichever
  // field was asked for.
  nlohmann::json value = Extract(whole, path);
  cache_.Remember(key, std::move(whole), bytes + key.size(), seen);
  return value;
}

void ValueStore::Store(SqlTransaction& tx, int instance, const std::string& root,
                       const std::string& uid, const std::string& text, std::int64_t now) {
  // A second write replaces the value and time in place; ON CONFLICT needs a unique index over
  // exactly these three columns.
  tx.Execute(
      "INSERT INTO db_values(instance, root, uid, value, updated) VALUES(?, ?, ?, ?, ?)"
      " ON CONFLICT(instance, root, uid) DO UPDATE SET value = excluded.value,"
      " updated = excluded.updated",
      {instance, root, uid, text, now});
}

ValueStore::Ready ValueStore::Check(const Path& path, const nlohmann::json& value) {
  if (value.is_null()) {
    throw ServiceError::InvalidArgument(Describe(path) +
                                        ": null cannot be stored; remove the value instead");
  }
  Ready ready;
  if (path.root == "user_data") {
    if (!value.is_object()) {
      throw ServiceError::InvalidArgument(Describe(path) + ": the record must be a JSON object");
    }
    ready.text = value.dump();
    if (ready.text.size() > kMaxRecordBytes) {
      throw ServiceError::InvalidArgument(Describe(path) + ": the record is larger than 1 MiB");
    }
    ready.whole = value;
    return ready;
  }
  if (path.root == "device_id") {
    // The type test must stay first: get_ref throws the JSON library's own error for anything but
    // a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
        value.get_ref<const std::string&>().size() > kMaxDeviceIdBytes) {
      throw ServiceError::InvalidArgument(Describe(path) +
                                          ": the device id must be a text of 1 to 256 bytes");
    }
    ready.whole = value;
    ready.text = value.dump();
    return ready;
  }
  if (path.field.empty()) {
    if (!value.is_object() || value.size() != 1 || !value.contains("displayName")) {
      throw ServiceError::InvalidArgument(Describe(path) +
                                          ": the value must be {\"displayName\": name}");
    }
    ready.name = NicknameOf(value["displayName"], path);
  } else {
    ready.name = NicknameOf(value, path);
  }
  // Both address forms end in one record: "Ann" sent to nickname/u1/displayName is stored as
  // {"displayName":"Ann"}, just as if that object had been sent to nickname/u1.
  ready.whole = {{"displayName", ready.name}};
  ready.text = ready.whole.dump();
  return ready;
}

void ValueStore::Put(SqlTransaction& tx, int instance, const Path& path, const Ready& ready,
                     std::int64_t now) {
  // The name is reserved first, in the same transaction, and a refusal throws before Store writes
  // the row.
  if (path.root == "nickname") {
    int result = Nicknames::Reserve(tx, instance, path.uid, ready.name);
    if (result == Nicknames::kTaken) {
      throw ServiceError::AlreadyExists("the nickname is taken in this database");
    }
    if (result == Nicknames::kNotAllowed) {
      throw ServiceError::InvalidArgument("the nickname breaks the length or character rules");
    }
  }
  Store(tx, instance, path.root, path.uid, ready.text, now);
}

// The field is ignored: deleting nickname/u1/displayName removes the whole nickname record and
// releases the name.
void ValueStore::Delete(SqlTransaction& tx, int instance, const Path& path) {
  if (path.root == "nickname") Nicknames::Release(tx, instance, path.uid);
  tx.Execute("DELETE FROM db_values WHERE instance = ? AND root = ? AND uid = ?",
             {instance, path.root, path.uid});
}

void ValueStore::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM db_values WHERE uid = ?", {uid});
}

// No root holds a slash and the uid comes last, so different triples cannot share a key.
std::string ValueStore::Key(int instance, const std::string& root, const std::string& uid) {
  return std::to_string(instance) + "/" + root + "/" + uid;
}

std::shared_ptr<Subscription> ValueStore::Watch(int instance, const Path& path,
                                                const nlohmann::json& current) {
  auto events = std::make_shared<Subscription>(subscriptionCapacity_);
  events->Push({"value", current.dump(), 0});
  // Only a weak reference is kept: the subscription lives as long as the returned pointer is held.
  // Dead and closed entries are swept here as well, since a path that never changes would
  // otherwise collect them.
  std::vector<Watcher>& list = watchers_[Key(instance, path.root, path.uid)];
  std::erase_if(list, [](const Watcher& w) {
    std::shared_ptr<Subscription> live = w.events.lock();
    return !live || live->closed();
  });
  list.push_back({events, path});
  return events;
}

void ValueStore::Changed(int instance, const std::string& root, const std::string& uid,
                         const nlohmann::json& whole) {
  std::string key = Key(instance, root, uid);
  // Comes before the early return, because a cached value goes stale whether or not anybody
  // watches it.
  cache_.Changed(key);
  auto found = watchers_.find(key);
  if (found == watchers_.end()) return;
  std::vector<Watcher>& list = found->second;
  std::erase_if(list, [&](const Watcher& w) {
    std::shared_ptr<Subscription> live = w.events.lock();
    if (!live) return true;
    // Each watcher gets its own view: for {"displayName":"Ann"} a field watcher receives "Ann" and
    // a record watcher the object. A failed Push drops the watcher.
    return !live->Push({"value", Extract(whole, w.path).dump(), 0});
  });
  if (list.empty()) watchers_.erase(found);
}

void ValueStore::Erased(const std::string& uid) {
  // Reports null for all six keys of the user, also where nothing was stored.
  for (int instance : {1, 2}) {
    for (const char* root : kRoots) Changed(instance, root, uid, nullptr);
  }
}

void ValueStore::CloseAll() {
  for (auto& entry : watchers_) {
    for (Watcher& watcher : entry.second) {
      if (std::shared_ptr<Subscription> live = watcher.events.lock()) live->Close();
    }
  }
  watchers_.clear();
}

}  // namespace backend
