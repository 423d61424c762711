#pragma once

#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"

// An owned weapon, horse, treasure or book: item id, upgrade level, level
// (0 = a placeholder not yet owned) and spare copies.
class EquipmentInfo {
 public:
  int idx = 0;
  int enforcement = 0;
  int level = 0;
  int count = 0;

  bool isOn() const { return level > 0; }

  void Write(RecordWriter& writer) const;
  static EquipmentInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
