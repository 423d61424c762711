/*
 * Checks one event against fixed limits and stores it as a row of analytics_events, with its
 * parameters as JSON text; it also deletes a user's rows. Both methods run inside the caller's
 * transaction, so their changes last only if that transaction commits.
 */
#include "backend/Analytics.h"

#include "backend/Arguments.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

constexpr std::size_t kMaxParams = 25;

bool IsEventName(const std::string& name) {
  if (name.empty() || name.size() > 40) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

}  // namespace

void Analytics::Record(SqlTransaction& tx, const std::string& uid, const nlohmann::json& event,
                       std::int64_t now) {
  Arguments args(event, "analytics event");
  // Text refuses a missing, non-text or overlong name first, which leaves IsEventName to catch an
  // empty one and stray characters: "new_user" passes, "New-user" stops at its N.
  std::string name = args.Text("name", 40);
  if (!IsEventName(name)) {
    throw ServiceError::InvalidArgument(
        "analytics event: \"name\" must be 1 to 40 of a-z, 0-9 and _");
  }
  nlohmann::json params = nlohmann::json::object();
  // Has counts null as absent, so in both cases the row stores an empty object.
  if (args.Has("params")) {
    params = event["params"];
    if (!params.is_object() || params.size() > kMaxParams) {
      throw ServiceError::InvalidArgument(
          "analytics event: \"params\" must be an object of at most 25 entries");
    }
    for (const auto& entry : params.items()) {
      const nlohmann::json& value = entry.value();
      // Sizes are in bytes, not characters. A boolean, null, array or nested object is refused,
      // which keeps the stored parameters flat.
      bool fits = entry.key().size() <= 40 &&
                  (value.is_number() ||
                   (value.is_string() && value.get_ref<const std::string&>().size() <= 100));
      if (!fits) {
        throw ServiceError::InvalidArgument("analytics event: parameter \"" + entry.key() +
                                            "\" must be a number or a text of at most 100 bytes");
      }
    }
  }
  tx.Execute("INSERT INTO analytics_events(uid, name, params, created) VALUES(?, ?, ?, ?)",
             {uid, name, params.dump(), now});
}

void Analytics::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM analytics_events WHERE uid = ?", {uid});
}

}  // namespace backend
