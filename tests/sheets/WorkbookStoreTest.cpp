// The local sheet service's storage: ids, CSV round trips, and names it refuses.
#include <gtest/gtest.h>

#include "CsvReader.h"
#include "CsvWriter.h"
#include "SafeName.h"
#include "SheetFixture.h"
#include "WorkbookStore.h"

namespace {

namespace fs = std::filesystem;
using sheets::WorkbookStore;

// An id must depend on the name alone, so it survives a restart, and on the whole path, so a book
// in Examples differs. A folder and a workbook of the same name must differ too.
TEST(WorkbookStoreTest, IdsAreStableAndShapedLikeTheServicesIds) {
  std::string id = WorkbookStore::WorkbookId("DatabaseCard");
  EXPECT_EQ(id.size(), 44u);
  EXPECT_EQ(id, WorkbookStore::WorkbookId("DatabaseCard"));
  EXPECT_NE(id, WorkbookStore::WorkbookId("Examples/DatabaseCard"));
  EXPECT_NE(id, WorkbookStore::FolderId("DatabaseCard"));
  // The cast matters because isalnum is undefined for a negative char.
  for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
  std::string sheet = WorkbookStore::SheetId("DatabaseCard", "CardData");
  EXPECT_EQ(sheet.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_NE(sheet, WorkbookStore::SheetId("DatabaseCard", "CardGradeData"));
}

TEST(WorkbookStoreTest, EveryDemoSheetWritesBackToTheSameBytes) {
  // writeData rewrites a whole sheet: its other rows must come out as they were.
  int sheets = 0;
  for (const auto& book : fs::directory_iterator(sheetstest::DemoData())) {
    if (!book.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(book.path())) {
      if (file.path().extension() != ".csv") continue;
      std::vector<std::vector<std::string>> cells;
      // Only the cells are kept from each row, since the writer takes plain lists of text.
      for (const sheets::CsvRow& row : sheets::CsvReader::ReadFile(file.path().string()))
        cells.push_back(row.cells);
      EXPECT_EQ(sheets::CsvWriter::Text(cells), sheetstest::ReadFile(file.path())) << file.path();
      ++sheets;
    }
  }
  // Without the count the test would pass when no sheet was found. It has to change when a demo
  // sheet is added or removed.
  EXPECT_EQ(sheets, 53);
}

TEST(WorkbookStoreTest, CsvWriterQuotesOnlyWhatNeedsIt) {
  // A comma, a quote or a line break forces quotes, and inner quotes are doubled. The empty last
  // cell is just the comma before the line end.
  EXPECT_EQ(sheets::CsvWriter::Row({"a", "b,c", "say \"hi\"", "two\nlines", ""}),
            "a,\"b,c\",\"say \"\"hi\"\"\",\"two\nlines\",\n");
  // A lone empty cell is written as a pair of quotes, because a bare line end could not be told
  // from a blank line. Reading it back must give one row of one cell.
  EXPECT_EQ(sheets::CsvWriter::Row({""}), "\"\"\n");
  auto back = sheets::CsvReader::Parse(sheets::CsvWriter::Row({""}), "x");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].cells, std::vector<std::string>{""});
}

TEST(WorkbookStoreTest, RefusesWorkbookNamesThatLeaveTheFolder) {
  test::Harness harness;
  fs::path root = harness.dataDir() / "books";
  fs::create_directories(root);
  WorkbookStore store(root);
  // The explicit length 3 keeps the zero byte in the name; as a plain literal it would end after
  // "a".
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../up", "a/b", "a\\b", std::string("a\0b", 3),
                                 std::string("tab\there")}) {
    EXPECT_FALSE(sheets::SafeName::IsSafe(name)) << name;
    EXPECT_THROW(store.CreateWorkbook(store.RootFolder(), name), std::runtime_error) << name;
  }
  // A default-made iterator is the end iterator, so equality means the folder is still empty after
  // the refusals.
  EXPECT_EQ(fs::directory_iterator(root), fs::directory_iterator());
  EXPECT_FALSE(fs::exists(harness.dataDir() / "up"));
  WorkbookStore::Entry made = store.CreateWorkbook(store.RootFolder(), "DatabaseNew");
  EXPECT_EQ(made.kind, WorkbookStore::Kind::Workbook);
  EXPECT_EQ(store.FindWorkbook(made.id)->name, "DatabaseNew");
  // A second workbook of the same name is refused, not merged or replaced.
  EXPECT_THROW(store.CreateWorkbook(store.RootFolder(), "DatabaseNew"), std::runtime_error);
}

TEST(WorkbookStoreTest, ASheetWithARepeatedHeaderOrAShortRowIsRefused) {
  test::Harness harness;
  fs::path root = harness.dataDir() / "books";
  sheetstest::WriteFile(root / "DatabaseX" / "A.csv", "idx:int,idx:int\n1,2\n");
  WorkbookStore store(root);
  auto book = store.List(store.RootFolder()).at(0);
  EXPECT_THROW(store.Read(book), std::runtime_error);
  sheetstest::WriteFile(root / "DatabaseX" / "A.csv", "idx:int,v:int\n1\n");
  try {
    store.Read(book);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("A.csv:2: row has 1 cells, the header 2"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
