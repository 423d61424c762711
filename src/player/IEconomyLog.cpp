/*
 * Builds the JSON record of a gain, storing the amount as text so large values keep every digit.
 */
#include "player/IEconomyLog.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json IEconomyLog::GainRecord(int typeId, const BigInteger& amount) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["type"] = 1;
  record["type_id"] = typeId;
  record["count"] = amount.ToString();
  return record;
}
