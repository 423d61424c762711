#pragma once

#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"

// The trained level of one stat kind.
class TrainingInfo {
 public:
  int type = 0;  // E_Status
  int level = 0;

  void Write(RecordWriter& writer) const;
  static TrainingInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
