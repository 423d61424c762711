#pragma once

#include <string>

#include "player/RecordJson.h"

// The trained level of one stat kind.
class TrainingInfo {
 public:
  int type = 0;  // E_Status
  int level = 0;

  RecordJson::Json ToJson() const;
  static TrainingInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
