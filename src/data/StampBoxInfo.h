#pragma once

#include <memory>
#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"

namespace DatabaseGacha {
class StampAbilityData;
}

// One stamp box: the stamp ability it holds (0 = empty), its grade 1 to 5,
// the rolled stat value and whether it is kept when its row is rolled again.
class StampBoxInfo {
 public:
  int idx = 0;
  int grade = 1;
  float value = 0;
  bool isLocked = false;

  // The ability row of idx; null for an empty box or a missing row.
  std::shared_ptr<DatabaseGacha::StampAbilityData> data() const;

  void Write(RecordWriter& writer) const;
  static StampBoxInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
