#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseTraining {

// One box of the stamp panel (six boxes per stamp slot) and the tier from which it can be used.
class StampData {
 public:
  // Columns, in column order; the first is the key.
  int managed_idx = 0;         // stamp slot x 6 + box position
  int stamp_idx = 0;           // the stamp slot, from 0
  int status_slot = 0;         // the box's position in its slot, 0 to 5
  int usertier_condition = 0;  // lowest player tier at which the box is usable
  int stamp_group_idx = 0;     // not read by the game

  static constexpr const char* kTableSet = "DatabaseTraining";
  static constexpr const char* kSheetName = "StampData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StampData>> StampDataMap;
  static std::vector<std::shared_ptr<StampData>> StampDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StampData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseTraining
