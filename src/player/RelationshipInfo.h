#pragma once

#include <memory>
#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"

namespace DatabaseCard {
class CollectionData;
}

// The level of one card relationship (a card-collection row).
class RelationshipInfo {
 public:
  int idx = 0;
  int level = 0;

  // The card-collection row of idx; null for 0 or a missing row.
  std::shared_ptr<DatabaseCard::CollectionData> data() const;

  void Write(RecordWriter& writer) const;
  static RelationshipInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
