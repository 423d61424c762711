#pragma once

#include <string>

#include <nlohmann/json.hpp>

// What the headless player did, counted by the tasks and written into the report as objects
// (for example "actions": {"questClaims": 3}, "bought": {...}, "modes": {"raid": {...}}). Counts
// live for one run of the program; a test may clear them.
class AutoPlayCounters {
 public:
  // Adds n to group.key.
  static void Count(const std::string& group, const std::string& key, long long n = 1);
  // Adds n to group.key.field (the modes' entries and wins).
  static void Count(const std::string& group, const std::string& key, const std::string& field,
                    long long n = 1);
  // Keeps the larger of the stored value and value in group.key.field (a best score).
  static void Best(const std::string& group, const std::string& key, const std::string& field,
                   long long value);
  static long long Get(const std::string& group, const std::string& key);

  // Every group counted so far, in the order first counted.
  static const nlohmann::ordered_json& All();
  static void Clear();
};
