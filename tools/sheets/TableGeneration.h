#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "FileWriter.h"
#include "GoogleDriveWebRequester.h"
#include "RowClassNotes.h"
#include "SheetOutcome.h"

namespace sheets {

// generate: fetches workbooks from the sheet service and writes their
// table-set files and, with code, their row classes, plus the table
// registries when every workbook is generated. Every workbook is fetched and
// checked before the first file is written, so one bad reply changes nothing.
class TableGeneration {
 public:
  struct Result {
    SheetOutcome fetch;  // how the requests went
    std::string error;   // a reply that would not do, or a file that could not be written
    size_t workbooks = 0;
    size_t files = 0;
    bool ok() const { return fetch.ok() && error.empty(); }
  };
  struct Options {
    std::vector<std::string> workbookIds;
    bool code = false;
    bool registries = false;  // the ids are every workbook of the game
    const RowClassNotes* notes = nullptr;
    std::ostream* progress = nullptr;
  };

  static Result Run(Tabrel::QX::GoogleDriveWebRequester& client, const Options& options,
                    const Tabrel::QX::FileWriter& writer);
};

}  // namespace sheets
