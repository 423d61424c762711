#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/BigInteger.h"

// The append-only economy logs of the back end (the back-end client
// implements them; writing one also uploads the record).
class IEconomyLog {
 public:
  virtual ~IEconomyLog() = default;
  virtual void LogDiaData(nlohmann::ordered_json record) = 0;
  virtual void LogPearlData(nlohmann::ordered_json record) = 0;
  virtual void LogScrollData(nlohmann::ordered_json record) = 0;
  // The analytics event of diamonds gained by a stage's first clear.
  virtual void LogDiaGet(const BigInteger& count) = 0;

  // The record of a gain: kind 1, what it came from, and the amount.
  static nlohmann::ordered_json GainRecord(int typeId, const BigInteger& amount);
};
