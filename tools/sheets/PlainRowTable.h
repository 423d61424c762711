#pragma once

// The helpers the row classes of a plain tool call (CodeGenerator's output):
// the game's table load, live reload and write-back, but sent through the
// blocking sheet client and with the "already loaded" notice on standard
// output, as a tool outside the frame loop has no debug log to read.

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "GoogleDriveWebRequester.h"
#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace sheets {

template <class Row>
void LoadPlainRowTable(std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                       std::vector<std::shared_ptr<Row>>& list, bool& isLoaded,
                       bool forceReload) {
  if (isLoaded && !forceReload) {
    std::cout << Row::kSheetName
              << " is already loaded! if you want reload then, forceReload parameter set true\n";
    return;
  }
  Tabrel::QX::LoadRowTable<Row>(map, list, isLoaded, forceReload);
}

template <class Row>
void ReloadPlainRowTable(std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                         std::vector<std::shared_ptr<Row>>& list,
                         typename Row::OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<Row>(map, list, std::move(onLoaded), updateCurrentData,
                                  &Tabrel::QX::GoogleDriveWebRequester::Instance());
}

template <class Row>
void WritePlainRow(const Row& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<Row>(data, std::move(onWriteCallback),
                            &Tabrel::QX::GoogleDriveWebRequester::Instance());
}

}  // namespace sheets
