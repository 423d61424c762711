/*
 * Decides from database rows what a starting client is told, and reads and writes the settings
 * behind that decision. Run collects the notices in force, then stops at the first condition that
 * holds the start, so later checks cost no query. Its version check passes the stored minimum
 * through IsVersion before CompareVersions, which works only on texts of that form. Everything
 * runs in the caller's transaction and no state is kept between calls.
 */
#include "backend/StartCheck.h"

#include <algorithm>
#include <vector>

#include "backend/DecimalText.h"
#include "backend/LocalizedText.h"

namespace backend {

namespace {

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// the result is never empty.
std::vector<std::string> VersionParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

bool StartCheck::IsVersion(const std::string& text) {
  // The longest text the later checks admit is six parts of nine digits with five dots, 59
  // characters, so the cap of 64 only spares splitting long input.
  if (text.empty() || text.size() > 64) return false;
  std::vector<std::string> parts = VersionParts(text);
  if (parts.size() > 6) return false;
  for (const std::string& part : parts) {
    if (part.size() > 9 || !NormalizeDecimal(part)) return false;
  }
  return true;
}

// Both texts must satisfy IsVersion, because the result of NormalizeDecimal is dereferenced
// without a test. The shorter version is filled up with "0" parts, so "1.2" equals "1.2.0".
int StartCheck::CompareVersions(const std::string& a, const std::string& b) {
  std::vector<std::string> left = VersionParts(a), right = VersionParts(b);
  std::size_t count = std::max(left.size(), right.size());
  for (std::size_t i = 0; i < count; ++i) {
    std::string x = i < left.size() ? *NormalizeDecimal(left[i]) : "0";
    std::string y = i < right.size() ? *NormalizeDecimal(right[i]) : "0";
    int order = CompareDecimal(x, y);
    if (order != 0) return order;
  }
  return 0;
}

nlohmann::json StartCheck::Setting(SqlTransaction& tx, const std::string& key) {
  std::vector<SqlRow> rows = tx.Query("SELECT value FROM settings WHERE key = ?", {key});
  // A missing row and a stored JSON null look the same to the caller; text that is not JSON makes
  // parse throw.
  if (rows.empty()) return nullptr;
  return nlohmann::json::parse(rows[0][0].text());
}

void StartCheck::SetSetting(SqlTransaction& tx, const std::string& key,
                            const nlohmann::json& value) {
  tx.Execute(
      "INSERT INTO settings(key, value) VALUES(?, ?)"
      " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      {key, value.dump()});
}

void StartCheck::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM blocked_users WHERE uid = ?", {uid});
}

nlohmann::json StartCheck::Run(SqlTransaction& tx, const std::string& uid, const std::string& os,
                               const std::string& version, const std::string& country,
                               std::int64_t now) {
  nlohmann::json notices = nlohmann::json::array();
  // An empty country addresses everyone, and 0 leaves that end of the period open. The start is
  // inclusive and the end exclusive: with starts 1000 and ends 2000, a notice shows from 1000 to
  // 1999.
  std::vector<SqlRow> rows = tx.Query(
      "SELECT message FROM notices WHERE (country = '' OR country = ?)"
      " AND (starts = 0 OR starts <= ?) AND (ends = 0 OR ends > ?) ORDER BY id",
      {country, now, now});
  for (const SqlRow& row : rows) {
    notices.push_back({{"notice_type", kNotice}, {"urentNotice", row[0].text()}});
  }

  nlohmann::json maintenance = Setting(tx, "maintenance");
  // The is_object test comes first because value() throws on anything but an object, including the
  // null of an unset key.
  if (maintenance.is_object() && maintenance.value("active", false)) {
    notices.push_back(
        {{"notice_type", kMaintenance},
         {"urentNotice",
          LocalizedText::Pick(maintenance.value("message", nlohmann::json()), country)}});
    return notices;
  }
  if (!tx.Query("SELECT 1 FROM blocked_users WHERE uid = ?", {uid}).empty()) {
    notices.push_back({{"notice_type", kBlocked}, {"urentNotice", ""}});
    return notices;
  }
  nlohmann::json minimums = Setting(tx, "minimum_versions");
  // The contains test must precede the indexing, which would add a null member for an unknown
  // system. A minimum that is no version is ignored, so it holds nobody back.
  if (minimums.is_object() && minimums.contains(os) && minimums[os].is_string() &&
      IsVersion(minimums[os].get<std::string>()) &&
      CompareVersions(version, minimums[os].get<std::string>()) < 0) {
    notices.push_back({{"notice_type", kForcedUpdate}, {"urentNotice", ""}});
  }
  return notices;
}

}  // namespace backend
