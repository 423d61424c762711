// kingdoms-sheets on the command line, against the local sheet service: the
// exit codes say what failed.
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "SheetsCommand.h"
#include "data/AllTables.h"
#include "support/ProgramRun.h"

namespace {

using sheets::SheetsCommand;

// Commands run inside the test process with their output caught in two streams, so a test can
// check the exit code and the text together.
class SheetsCommandTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  // Both streams are emptied first, so they hold the text of the latest run only. The two folder
  // options are added to every call, which means that even an empty argument list reaches the
  // command with options but no subcommand.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.end(), {"--data-dir", harness.dataDir().string(), "--assets",
                             sheetstest::Assets().string()});
    return SheetsCommand::Run(args, out, err);
  }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(SheetsCommandTest, GenerateWritesTheShippedTableSetsByteForByte) {
  std::filesystem::path dir = harness.dataDir() / "out";
  ASSERT_EQ(Run({"generate", "--url", service->address(), "--out", dir.string()}), 0)
      << err.str();
  int files = 0;
  // The loop walks the shipped files, not the generated ones, so a table set that was not
  // generated reads as empty and fails the comparison.
  for (const auto& file : std::filesystem::directory_iterator(sheetstest::Assets() / "QXS.Data")) {
    EXPECT_EQ(sheetstest::ReadFile(dir / file.path().filename()), sheetstest::ReadFile(file.path()))
        << file.path().filename();
    ++files;
  }
  // The count keeps the loop from passing on an assets folder that lost some of its files.
  EXPECT_EQ(files, 13);
  EXPECT_NE(err.str().find("generate: DatabaseUser (13 of 13)"), std::string::npos);
}

TEST_F(SheetsCommandTest, AFailedFetchLeavesEveryFileAsItWas) {
  std::filesystem::path dir = harness.dataDir() / "out";
  // A file with known text stands in the output folder beforehand, so both an overwrite and a
  // deletion would be noticed.
  sheetstest::WriteFile(dir / "Database.json", "kept");
  service->SetFault({sheets::SheetService::Fault::Kind::Status, 0, 500, -1});
  EXPECT_EQ(Run({"generate", "Database", "--url", service->address(), "--out", dir.string()}),
            SheetsCommand::kExitStatus);
  // The fault is cleared so that the next exit code comes from the wrong password and not from the
  // HTTP status.
  service->SetFault({});
  ::setenv("KINGDOMS_SHEETS_PASSWORD", "wrong", 1);
  EXPECT_EQ(Run({"generate", "--url", service->address(), "--out", dir.string()}),
            SheetsCommand::kExitAuth)
      << err.str();
  EXPECT_EQ(sheetstest::ReadFile(dir / "Database.json"), "kept");
  // One entry in the folder means that the failed runs left no new or partial file beside the kept
  // one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(SheetsCommandTest, ExitCodesSayWhatFailed) {
  std::string url = service->address();
  EXPECT_EQ(Run({}), SheetsCommand::kExitUsage);
  EXPECT_EQ(Run({"frobnicate"}), SheetsCommand::kExitUsage);
  // The usage error here comes from the missing output folder, since the subcommand itself is
  // valid.
  EXPECT_EQ(Run({"generate", "--url", url}), SheetsCommand::kExitUsage);
  EXPECT_EQ(Run({"reload", "NoSuchData", "--url", url}), SheetsCommand::kExitUsage);
  EXPECT_EQ(Run({"folder", "0NoSuchFolder", "--url", url}), SheetsCommand::kExitService);
  EXPECT_EQ(Run({"write", "CommonData", "123456789", "--url", url}), SheetsCommand::kExitLocal);
  // Nothing is expected to listen on port 1, so the connection fails and no reply arrives.
  EXPECT_EQ(Run({"folder", RootFolderId(), "--url", "http://127.0.0.1:1/exec"}),
            SheetsCommand::kExitNoReply);
  ::setenv("KINGDOMS_SHEETS_PASSWORD", "quorbix", 1);
  // A password that merely does not match ends with kExitAuth, as in the test above. This one is
  // turned down as unusable, by a client command and by serve alike, and it is set last because it
  // stays for the runs that follow.
  EXPECT_EQ(Run({"folder", RootFolderId(), "--url", url}), SheetsCommand::kExitRefused);
  EXPECT_EQ(Run({"serve", "--workbooks", workbooks.string()}), SheetsCommand::kExitRefused);
  EXPECT_NE(err.str().find("no usable password"), std::string::npos);
}

TEST_F(SheetsCommandTest, FolderCopyCreateWriteAndReload) {
  std::string url = service->address();
  ASSERT_EQ(Run({"folder", RootFolderId(), "--url", url}), 0) << err.str();
  EXPECT_NE(out.str().find("\tworkbook\tDatabaseCard\n"), std::string::npos);
  ASSERT_EQ(Run({"copy-examples", RootFolderId(), "--url", url}), 0) << err.str();
  // The command prints the new folder's id and a newline; the newline is cut off so that the id
  // can serve as an argument to the next commands.
  std::string copied = out.str().substr(0, out.str().size() - 1);
  ASSERT_EQ(Run({"create-table", copied, "DatabaseMore", "--url", url}), 0) << err.str();
  ASSERT_EQ(Run({"folder", copied, "--url", url}), 0);
  EXPECT_NE(out.str().find("DatabaseMore"), std::string::npos);
  EXPECT_NE(out.str().find("ExampleDatabase"), std::string::npos);

  ASSERT_EQ(Run({"write", "BattleData", "battleTime", "--url", url}), 0) << err.str();
  EXPECT_EQ(out.str(), "BattleData battleTime: written\n");

  std::filesystem::path csv = workbooks / "DatabaseCard" / "CardLevelData.csv";
  std::string text = sheetstest::ReadFile(csv);
  // The appended row has a key the loaded table lacks, so the reload must report exactly one added
  // row. Zero changed and zero removed also show that the served sheet otherwise matches the rows
  // in memory.
  sheetstest::WriteFile(csv, text + "9999,9,9,9\n");
  ASSERT_EQ(Run({"reload", "CardLevelData", "--url", url}), 0) << err.str();
  EXPECT_NE(out.str().find("CardLevelData: "), std::string::npos);
  EXPECT_NE(out.str().find("(0 changed, 1 added, 0 removed)"), std::string::npos) << out.str();
  ExpectNoSecretsWritten();
  // Each run empties err, so this covers the reload only.
  EXPECT_EQ(err.str().find(sheetstest::kPassword), std::string::npos);
}

// The fixture's service holds its port: a second one must not share it. A
// service that started anyway would serve until the time-out ends it.
TEST_F(SheetsCommandTest, ServeRefusesAPortAnotherServiceListensOn) {
  std::string address = service->address();
  // The last colon stands before the port, after the one in the scheme. An address ending in
  // :40123/exec gives 40123/exec here, and the cut at the slash leaves 40123.
  std::string port = address.substr(address.rfind(':') + 1);
  port = port.substr(0, port.find('/'));
  // The real program runs as a child process, which inherits the password variable set by the
  // fixture, so the port is the only thing left to refuse.
  test::ProgramRun run = test::ProgramRun::Of(
      "timeout 10 " + std::string(KINGDOMS_SHEETS_PROGRAM),
      "serve --workbooks " + workbooks.string() + " --port " + port + " --data-dir " +
          harness.dataDir().string());
  EXPECT_EQ(run.status, SheetsCommand::kExitLocal) << run.output;
  EXPECT_EQ(run.output, "kingdoms-sheets serve: port " + port + " is in use\n");
}

// A code folder without the notes file: the classes lose their comments,
// which generate says, but the registry keeps the game's load order.
TEST_F(SheetsCommandTest, CodeWithoutNotesKeepsTheLoadOrderAndWarns) {
  std::filesystem::path code = harness.dataDir() / "code";
  std::filesystem::create_directories(code);
  ASSERT_EQ(Run({"generate", "--url", service->address(), "--out",
                 (harness.dataDir() / "out").string(), "--code", code.string()}),
            0)
      << err.str();
  EXPECT_NE(err.str().find("warning: " + code.string() + " has no RowClassNotes.txt: the row "
                           "classes are written without their comments"),
            std::string::npos)
      << err.str();
  std::string text = sheetstest::ReadFile(code / "AllTables.cpp");
  size_t last = 0;
  // Each entry must be found further on in the text than the one before it, which proves the order
  // without fixing the rest of the file. The closing colons in the pattern keep a sheet's name
  // from matching a longer name that starts the same way.
  for (const AllTables::Entry& table : AllTables::List()) {
    size_t at = text.find("{" + std::string(table.tableSet) + "::" + table.sheetName + "::");
    ASSERT_NE(at, std::string::npos) << table.sheetName;
    EXPECT_GT(at, last) << table.sheetName << " is out of the load order";
    last = at;
  }
  EXPECT_EQ(sheetstest::ReadFile(code / "DatabaseCard" / "CardData.h").find("One hero card"),
            std::string::npos);
}

}  // namespace
