#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tabrel::QX {

// What a row class's live reload hands back: the new rows in sheet order and
// by key (SheetRowTable.h). Kept apart from the loader so a row class's
// header can name it without including the loader.
template <class Key, class Row>
using OnLoadedFromGoogleSheets = std::function<void(std::vector<std::shared_ptr<Row>>&,
                                                    std::map<Key, std::shared_ptr<Row>>&)>;

}  // namespace Tabrel::QX
