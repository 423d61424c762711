#pragma once

#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/StampGradeInfo.h"

// One stamp page: five rows of six boxes.
class StampTabInfo {
 public:
  static constexpr int kRowCount = 5;
  std::vector<StampGradeInfo> gradeInfo = std::vector<StampGradeInfo>(kRowCount);

  // Brings the page to five rows of six boxes.
  void Repair();

  void Write(RecordWriter& writer) const;
  static StampTabInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
