#pragma once

#include <map>
#include <memory>
#include <type_traits>

namespace Tabrel::QX {

// Finds rows in the maps of the row classes, which keep each row by its key.
class RowLookup {
 public:
  // The row under key, or null when the table has none.
  template <class Key, class Row>
  static std::shared_ptr<Row> Find(const std::map<Key, std::shared_ptr<Row>>& map,
                                   const std::type_identity_t<Key>& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
  }
};

}  // namespace Tabrel::QX
