#pragma once

#include <memory>
#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"

namespace DatabaseEquipment {
class EquipmentCollectionData;
}

// The level of one equipment collection.
class EquipCollectionInfo {
 public:
  int idx = 0;
  int level = 0;

  // The equipment-collection row of idx; null for 0 or a missing row.
  std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> data() const;

  void Write(RecordWriter& writer) const;
  static EquipCollectionInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
