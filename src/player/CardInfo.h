#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "data/StampBoxInfo.h"

namespace DatabaseCard {
class CardData;
}

// An owned card: card id, level (0 = a placeholder not yet owned), upgrade
// level, spare copies and its five stamp boxes.
class CardInfo {
 public:
  static constexpr int kStampCount = 5;
  int idx = 0;
  int level = 0;
  int enforcement = 0;
  int count = 0;
  std::vector<StampBoxInfo> stamps = std::vector<StampBoxInfo>(kStampCount);

  CardInfo() = default;
  CardInfo(int idx, int level, int count) : idx(idx), level(level), count(count) {}

  bool isOn() const { return level > 0; }
  // The card row of idx; null when the table has none.
  std::shared_ptr<DatabaseCard::CardData> data() const;

  void Write(RecordWriter& writer) const;
  static CardInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
