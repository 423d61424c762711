#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace Database {

// One localised text, named in code by its text id, with one column per language. A text may hold
// the two characters backslash and n for a line break, and {0}..{2} placeholders.
class StringData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // text id; 0 is never looked up
  std::string ko;
  std::string en;  // also used for every language without a column of its own
  std::string zhcn;
  std::string zhtw;
  std::string ja;

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "StringData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StringData>> StringDataMap;
  static std::vector<std::shared_ptr<StringData>> StringDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StringData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace Database
