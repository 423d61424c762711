#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "GoogleDriveWebRequester.h"
#include "RowClassNotes.h"
#include "SheetOutcome.h"
#include "data/IFIleWriter.h"

namespace sheets {

// generate: each workbook goes the table package's one road from a workbook
// to files (Quadrasheet::Generate with the blocking client, QuadraSheetParser
// and a staging writer), a few at a time; then, with code for every
// workbook, the table registries are made from all their sheets. Nothing
// reaches the writer until every workbook has been fetched, checked and
// made, so one bad reply changes nothing.
class TableGeneration {
 public:
  struct Result {
    SheetOutcome fetch;  // how the requests went (a refused reply is a failed callback)
    std::string error;   // a registry or a file that could not be written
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
                    Tabrel::QX::IFIleWriter& writer);
};

}  // namespace sheets
