#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Whether a client may start, from what the administrator set: the notices
// to show (type 3), then at most one notice that holds the start: maintenance
// (type 4), a blocked account (type 2) or a version below the operating
// system's minimum (type 1, forced update), in that order of precedence.
// The settings live in the "settings" table: "maintenance" is
// {"active": bool, "message": {language: text}}, "minimum_versions" is
// {os: version}.
class StartCheck {
 public:
  static constexpr int kForcedUpdate = 1;
  static constexpr int kBlocked = 2;
  static constexpr int kNotice = 3;
  static constexpr int kMaintenance = 4;

  // The reply list of notice records {"notice_type", "urentNotice"}.
  static nlohmann::json Run(SqlTransaction& tx, const std::string& uid, const std::string& os,
                            const std::string& version, const std::string& country,
                            std::int64_t now);
  // Dotted version numbers ("1.2.10"), compared part by part: <0, 0, >0.
  static int CompareVersions(const std::string& a, const std::string& b);
  // Digits in one to six dot-separated parts.
  static bool IsVersion(const std::string& text);

  static nlohmann::json Setting(SqlTransaction& tx, const std::string& key);
  static void SetSetting(SqlTransaction& tx, const std::string& key, const nlohmann::json& value);
  // Removes the user from the blocked list.
  static void Erase(SqlTransaction& tx, const std::string& uid);
};

}  // namespace backend
