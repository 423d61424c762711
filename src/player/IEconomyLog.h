#pragma once

#include <nlohmann/json.hpp>

// The append-only economy logs of the back end (the back-end client
// implements them; writing one also uploads the record).
class IEconomyLog {
 public:
  virtual ~IEconomyLog() = default;
  virtual void LogDiaData(nlohmann::ordered_json record) = 0;
  virtual void LogPearlData(nlohmann::ordered_json record) = 0;
  virtual void LogScrollData(nlohmann::ordered_json record) = 0;
};
