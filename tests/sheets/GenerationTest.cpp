// Table generation through the table package's facade: the workbook fetched
// with the sheet client, handed to the data parser, written through the file
// writer; and what the game (no client, no parser, the placeholder writer)
// does with the same call.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CodeGenerator.h"
#include "CodeGeneratorHostEngine.h"
#include "ExcelParser.h"
#include "FileWriter.h"
#include "GSParser.h"
#include "QuadraSheetParser.h"
#include "QuadraWebRequest.h"
#include "RowClassNotes.h"
#include "SheetFixture.h"
#include "data/DatabaseCard/CardData.h"
#include "data/QuadraCore.h"
#include "data/Quadrasheet.h"

namespace {

namespace fs = std::filesystem;
using Tabrel::QX::Quadrasheet;
using Tabrel::QX::QuadraCore;

class GenerationTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  ~GenerationTest() override { QuadraCore::SetDataParser(nullptr); }

  fs::path out() const { return harness.dataDir() / "out"; }
  fs::path code() const { return harness.dataDir() / "code"; }
  std::shared_ptr<Tabrel::QX::FileWriter> writer =
      std::make_shared<Tabrel::QX::FileWriter>(out(), code());
};

TEST_F(GenerationTest, AWorkbookBecomesItsTableSetFileAndItsRowClasses) {
  sheets::RowClassNotes notes = sheets::RowClassNotes::Read(sheetstest::RepoRoot() / "src" / "data");
  auto parser = std::make_shared<Tabrel::QX::QuadraSheetParser>(&notes);
  Quadrasheet::Generate(DatabaseCard::CardData::spreadSheetID, true, true, client, parser, writer);
  ASSERT_TRUE(client.last.ok()) << client.last.message;
  EXPECT_EQ(sheetstest::ReadFile(out() / "DatabaseCard.json"),
            sheetstest::ReadFile(sheetstest::Assets() / "QXS.Data" / "DatabaseCard.json"));
  for (const char* file : {"CardData.h", "CardData.cpp", "CollectionData.h"}) {
    EXPECT_EQ(sheetstest::ReadFile(code() / "DatabaseCard" / file),
              sheetstest::ReadFile(sheetstest::RepoRoot() / "src" / "data" / "DatabaseCard" / file))
        << file;
  }
  EXPECT_EQ(parser->Sheets().size(), 4u);
}

TEST_F(GenerationTest, WithoutCodeOnlyTheTableSetFileIsWritten) {
  auto parser = std::make_shared<Tabrel::QX::QuadraSheetParser>();
  Quadrasheet::Generate(WorkbookId("DatabaseUser"), false, true, client, parser, writer);
  ASSERT_TRUE(client.last.ok()) << client.last.message;
  EXPECT_TRUE(fs::exists(out() / "DatabaseUser.json"));
  EXPECT_FALSE(fs::exists(code()));
  EXPECT_TRUE(parser->Sheets().empty());
}

// Through the frame-stepped client the parser runs in the frame the reply
// arrives in; the parser and the writer live until then.
TEST_F(GenerationTest, TheFrameSteppedClientWritesWhenTheReplyArrives) {
  Tabrel::QX::QuadraWebRequest* web = Tabrel::QX::QuadraWebRequest::Instance();
  size_t finished = web->finishedCount;
  Quadrasheet::Generate(WorkbookId("DatabaseTreasure"), true, true, *web,
                        std::make_shared<Tabrel::QX::QuadraSheetParser>(),
                        std::make_shared<Tabrel::QX::FileWriter>(out(), code()));
  EXPECT_FALSE(fs::exists(out() / "DatabaseTreasure.json"));
  ASSERT_TRUE(harness.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return web->finishedCount > finished;
  }));
  EXPECT_TRUE(web->last.ok()) << web->last.message;
  EXPECT_EQ(sheetstest::ReadFile(out() / "DatabaseTreasure.json"),
            sheetstest::ReadFile(sheetstest::Assets() / "QXS.Data" / "DatabaseTreasure.json"));
  EXPECT_TRUE(fs::exists(code() / "DatabaseTreasure" / "TreasureData.cpp"));
}

// The game installs no client and no parser, and its writer writes nothing.
TEST_F(GenerationTest, TheGameGeneratesNothing) {
  fs::path before = fs::current_path();
  Quadrasheet::SetRequester(nullptr);
  Quadrasheet::Generate<DatabaseCard::CardData>(true, true);
  EXPECT_TRUE(harness.LogContains("no sheet client is installed, nothing was generated"));
  EXPECT_TRUE(service->seen().empty());

  // With both installed the request goes out, and the placeholder writer
  // keeps every file as it was.
  Quadrasheet::SetRequester(&client);
  QuadraCore::SetDataParser(std::make_shared<Tabrel::QX::QuadraSheetParser>());
  harness.ClearLog();
  fs::current_path(harness.dataDir());
  Quadrasheet::Generate<DatabaseCard::CardData>(true, true);
  fs::current_path(before);
  EXPECT_TRUE(client.last.ok()) << client.last.message;
  EXPECT_EQ(service->seen().size(), 1u);
  EXPECT_TRUE(harness.LogContains("DatabaseCard.CardData.h: code is generated only by the sheet "
                                  "tooling"));
  for (const auto& entry : fs::recursive_directory_iterator(harness.dataDir())) {
    std::string name = entry.path().filename().string();
    EXPECT_TRUE(name != "DatabaseCard.json" && name != "CardData.h") << entry.path();
  }
}

TEST_F(GenerationTest, AParserThatFailsWritesNothingAndSaysWhy) {
  struct Case {
    std::shared_ptr<Tabrel::QX::IParser> parser;
    const char* says;
  };
  const Case cases[] = {
      {std::make_shared<Tabrel::QX::ExcelParser>(), "is not implemented"},
      // The plain generator has no enumeration columns.
      {std::make_shared<Tabrel::QX::GSParser>(), "only the game's row classes read"},
  };
  // A served sheet with an enumeration column.
  sheetstest::RegisterGradeEnum();
  sheetstest::WriteFile(workbooks / "DatabaseExample" / "GradeNameData.csv",
                        "idx:int,grade:Enum<E_Grade>\n1,rare\n");
  for (const Case& c : cases) {
    Quadrasheet::Generate(WorkbookId("DatabaseExample"), true, true, client, c.parser, writer);
    EXPECT_EQ(client.last.kind, sheets::SheetOutcome::Kind::Callback);
    EXPECT_NE(client.last.message.find(c.says), std::string::npos) << client.last.message;
  }
  EXPECT_FALSE(fs::exists(out()));
  EXPECT_FALSE(fs::exists(code()));
  // The game's parser takes the same workbook.
  Quadrasheet::Generate(WorkbookId("DatabaseExample"), true, true, client,
                        std::make_shared<Tabrel::QX::QuadraSheetParser>(), writer);
  EXPECT_TRUE(client.last.ok()) << client.last.message;
  EXPECT_TRUE(fs::exists(code() / "DatabaseExample" / "GradeNameData.h"));
}

}  // namespace
