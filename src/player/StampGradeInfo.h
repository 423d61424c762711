#pragma once

#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "data/StampBoxInfo.h"

// One row of a stamp page: six stamp boxes.
class StampGradeInfo {
 public:
  static constexpr int kBoxCount = 6;
  std::vector<StampBoxInfo> boxes = std::vector<StampBoxInfo>(kBoxCount);

  // Brings boxes to six entries (an empty box for each missing one).
  void Repair();

  void Write(RecordWriter& writer) const;
  static StampGradeInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
