// The blocking client against the local sheet service: every instruction,
// refused and failed requests, and each fault the service can inject.
#include <gtest/gtest.h>

#include <chrono>

#include "SheetFixture.h"
#include "WorkbookStore.h"
#include "nlohmann/json.hpp"

namespace {

using sheets::SheetOutcome;
using sheets::SheetService;
using Kind = SheetOutcome::Kind;
using Tabrel::QX::GetFolderInfo;
using Tabrel::QX::GetTableResult;

// ServiceTest supplies the client, the service, the workbooks folder and the captured client
// output used below; this class only joins it to googletest.
class BlockingClientTest : public sheetstest::ServiceTest, public testing::Test {};

TEST_F(BlockingClientTest, ReadsAWorkbookWithEverySheet) {
  int calls = 0;
  std::vector<std::string> sheets;
  client.ReadGoogleSpreadSheet(WorkbookId("DatabaseCard"),
                               [&](const GetTableResult* reply, const std::string* text) {
                                 ++calls;
                                 // ASSERT_TRUE leaves the lambda only, so the checks after the
                                 // call still run. A null reply is therefore never dereferenced
                                 // here, but the test goes on.
                                 ASSERT_TRUE(reply && text);
                                 for (const auto& [name, columns] : reply->tableResult.items())
                                   sheets.push_back(name);
                                 EXPECT_EQ(reply->spreadSheetName, "DatabaseCard");
                               });
  // The expectations inside the callback prove nothing if it never runs; this count does, and it
  // also catches a second call.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(client.last.ok()) << client.last.message;
  // The vector is filled in the iteration order of tableResult, so the same sheets in another
  // order would fail too.
  EXPECT_EQ(sheets, (std::vector<std::string>{"CardData", "CardGradeData", "CardLevelData",
                                              "CollectionData"}));
  ExpectNoSecretsWritten();
}

TEST_F(BlockingClientTest, ListsFoldersCopiesExamplesAndCreatesWorkbooks) {
  std::vector<std::string> names;
  client.SearchGoogleDriveDirectory(RootFolderId(), [&](const GetFolderInfo* folder) {
    ASSERT_TRUE(folder);
    names = folder->fileName;
    EXPECT_EQ(folder->fileID.size(), folder->fileType.size());
  });
  // Ends the test before front() is called, which would be undefined on an empty vector, as when
  // the callback got no folder.
  ASSERT_EQ(names.size(), 13u);
  EXPECT_EQ(names.front(), "Database");

  std::string copied;
  // A null id becomes an empty string, so a failed copy is reported by the check on client.last
  // and is never used as a folder id below.
  client.CopyExamples(RootFolderId(), [&](const std::string* id) { copied = id ? *id : ""; });
  ASSERT_TRUE(client.last.ok()) << client.last.message;
  std::vector<std::string> inCopy;
  client.SearchGoogleDriveDirectory(copied, [&](const GetFolderInfo* folder) {
    if (folder) inCopy = folder->fileName;
  });
  // The id handed to the callback is that of a new folder: it can be listed, and it can take the
  // workbook created next.
  EXPECT_EQ(inCopy, (std::vector<std::string>{"ExampleDatabase"}));

  std::string reply;
  client.CreateDefaultTable(copied, "NewTables", [&](const std::string* text) {
    reply = text ? *text : "";
  });
  // Must come before the parse: after a failure the reply may be empty, and nlohmann::json::parse
  // throws on empty text.
  ASSERT_TRUE(client.last.ok()) << client.last.message;
  auto created = nlohmann::json::parse(reply);
  EXPECT_EQ(created["fileName"], "NewTables");
  bool read = false;
  // The id in the creation reply has to work as a workbook id in a later request, so it is read
  // back rather than just compared.
  client.ReadGoogleSpreadSheet(created["fileID"].get<std::string>(),
                               [&](const GetTableResult* table, const std::string*) {
                                 // The null test comes first, so a failed read leaves the flag
                                 // false instead of dereferencing a null table.
                                 read = table && table->tableResult.contains("Sheet1");
                               });
  EXPECT_TRUE(read);
}

TEST_F(BlockingClientTest, WritesARowByItsKeyIntoTheSheetFile) {
  std::string id = WorkbookId("Database");
  std::string sheet = sheets::WorkbookStore::SheetId("Database", "CommonData");
  std::filesystem::path csv = workbooks / "Database" / "CommonData.csv";
  std::string before = sheetstest::ReadFile(csv);
  int done = 0;
  // Key 99999 is not in the sheet yet, so this write appends a row. The next one uses the same key
  // and must replace that row, changing its third cell from 1.5 to 2.
  client.WriteObject(id, sheet, "99999", {"99999", "newKey", "1.5"}, [&] { ++done; });
  EXPECT_TRUE(client.last.ok()) << client.last.message;
  client.WriteObject(id, sheet, "99999", {"99999", "newKey, with a comma", "2"}, [&] { ++done; });
  EXPECT_EQ(done, 2);
  std::string after = sheetstest::ReadFile(csv);
  // Comparing the whole file shows three things at once: the earlier rows are byte for byte the
  // same, the two writes left one row and not two, and only the cell holding a comma is quoted.
  EXPECT_EQ(after, before + "99999,\"newKey, with a comma\",2\n");
  // A finished write must leave no temporary file beside the sheet.
  EXPECT_FALSE(std::filesystem::exists(csv.string() + ".tmp"));

  // A row of the wrong width would shift every later column: refused, file untouched.
  client.WriteObject(id, sheet, "99999", {"99999", "short"}, [&] { ++done; });
  EXPECT_EQ(client.last.kind, Kind::Error);
  EXPECT_EQ(done, 3);  // the write is over either way
  EXPECT_EQ(sheetstest::ReadFile(csv), after);
}

TEST_F(BlockingClientTest, AWrongPasswordGetsAuthAndAnUnknownIdGetsError) {
  client.password = "not the password";
  struct Case {
    const char* what;
    // std::function lets five calls with different signatures share one table. The lambdas capture
    // by reference and run later, in the loop. Their callbacks are null, so a refused request must
    // also cope with having nobody to tell.
    std::function<void()> call;
  };
  std::string id = WorkbookId("Database");
  std::vector<Case> cases = {
      {"getTable", [&] { client.ReadGoogleSpreadSheet(id, nullptr); }},
      {"getFolderInfo", [&] { client.SearchGoogleDriveDirectory(RootFolderId(), nullptr); }},
      {"copyExampleSheets", [&] { client.CopyExamples(RootFolderId(), nullptr); }},
      {"createDefaultTable", [&] { client.CreateDefaultTable(RootFolderId(), "X", nullptr); }},
      {"writeData", [&] { client.WriteObject(id, "1", "1", {"1"}, nullptr); }},
  };
  for (const Case& c : cases) {
    // Each request overwrites client.last, so the outcome is checked before the next call.
    c.call();
    EXPECT_EQ(client.last.kind, Kind::Auth) << c.what;
  }
  // The right password is needed again here; with the wrong one the answer would be Auth and the
  // unknown ids would never be tested.
  client.password = sheetstest::kPassword;
  client.ReadGoogleSpreadSheet("1NoSuchWorkbook", nullptr);
  EXPECT_EQ(client.last.kind, Kind::Error);
  client.SearchGoogleDriveDirectory("0NoSuchFolder", nullptr);
  EXPECT_EQ(client.last.kind, Kind::Error);
  // Taken as a path below the workbooks folder, this name leads to its parent, which is why the
  // check after it looks for "outside" there.
  client.CreateDefaultTable(RootFolderId(), "../outside", nullptr);
  EXPECT_EQ(client.last.kind, Kind::Error);
  EXPECT_FALSE(std::filesystem::exists(workbooks.parent_path() / "outside"));
  ExpectNoSecretsWritten();
}

TEST_F(BlockingClientTest, RefusesToSendWithoutAUsablePasswordOrAddress) {
  struct Case {
    std::string url;
    std::string password;
    std::string message;
  };
  // Each case has one unusable value and keeps the other usable, so the expected message can only
  // be about that one. The message is matched as a part of the full text.
  const Case cases[] = {
      {service->address(), "", "password is empty"},
      {service->address(), "quorbix", "password is the placeholder"},
      {"", sheetstest::kPassword, "address is not set"},
      {"ftp://127.0.0.1/", sheetstest::kPassword, "must start with http"},
  };
  for (const Case& c : cases) {
    // Both fields are set in each round, so nothing carries over from the case before.
    client.baseURL = c.url;
    client.password = c.password;
    bool called = false;
    client.ReadGoogleSpreadSheet(WorkbookId("Database"),
                                 [&](const GetTableResult*, const std::string*) { called = true; });
    EXPECT_EQ(client.last.kind, Kind::Refused) << c.message;
    EXPECT_NE(client.last.message.find(c.message), std::string::npos) << client.last.message;
    EXPECT_FALSE(called);
  }
  // Checked once for all four cases. The two password cases hold the service's real address, so a
  // request sent in spite of the refusal would show up here.
  EXPECT_TRUE(service->seen().empty());
}

TEST_F(BlockingClientTest, SendsNoAmbientCredentials) {
  client.ReadGoogleSpreadSheet(WorkbookId("Database"), nullptr);
  client.WriteObject(WorkbookId("Database"), "1", "1", {"1"}, nullptr);
  // Without this check the loops below would pass on an empty list. The two requests are one read
  // and one write.
  ASSERT_EQ(service->seen().size(), 2u);
  for (const SheetService::Seen& seen : service->seen()) {
    for (const std::string& name : seen.headerNames) {
      for (const char* forbidden : {"Authorization", "Cookie", "Proxy-Authorization"})
        EXPECT_NE(name, forbidden) << seen.method;
    }
  }
}

TEST_F(BlockingClientTest, EachInjectedFaultEndsTheRequestWithItsOutcome) {
  // Shorter than the 1.5 s delay in the first case, so the client gives up before the service
  // answers, and the test does not wait long.
  client.timeout = std::chrono::milliseconds(400);
  struct Case {
    SheetService::Fault fault;
    Kind kind;
    bool called;        // the getTable callback runs
    const char* output;  // written for it
  };
  using F = SheetService::Fault::Kind;
  // The fault's values are its kind, its seconds and its status. Only the reply that is not JSON
  // reaches the callback, with its text but a null table. An empty reply is also a BadReply, yet
  // this client does not call back for it, whereas the frame-stepped client does.
  const Case cases[] = {
      {{F::Delay, 1.5}, Kind::Transport, false, "getTable: no reply"},
      {{F::Status, 0, 500}, Kind::Status, false, "HTTP 500 Internal Server Error"},
      {{F::Status, 0, 408}, Kind::Status, false, "HTTP 408 Request Timeout"},
      {{F::Empty}, Kind::BadReply, false, "Cannot Read Google Sheet!"},
      {{F::NotJson}, Kind::BadReply, true, "not a JSON object"},
      {{F::Drop}, Kind::Transport, false, "getTable: no reply"},
  };
  for (const Case& c : cases) {
    service->SetFault(c.fault);
    // Delay and Drop expect the same text, so output left from an earlier case could make a later
    // one pass wrongly.
    clientOutput.str("");
    int calls = 0;
    client.ReadGoogleSpreadSheet(WorkbookId("Database"),
                                 [&](const GetTableResult* reply, const std::string* text) {
                                   ++calls;
                                   // Of these cases only NotJson gets here; for the others the
                                   // call count is the check.
                                   EXPECT_EQ(reply, nullptr);
                                   EXPECT_TRUE(text && !text->empty());
                                 });
    EXPECT_EQ(client.last.kind, c.kind) << c.output << ": " << client.last.message;
    EXPECT_EQ(calls, c.called ? 1 : 0) << c.output;
    EXPECT_NE(clientOutput.str().find(c.output), std::string::npos) << clientOutput.str();
  }
  // A POST that times out on the service's side says so before its status.
  service->SetFault({F::Status, 0, 408});
  // The output of the last case must go, so that the text found below comes from the write.
  clientOutput.str("");
  int written = 0;
  client.WriteObject(WorkbookId("Database"), "1", "1", {"1"}, [&] { ++written; });
  // The expected text spans a line break, which pins the order: first the time-out notice, then
  // the line with the status.
  EXPECT_NE(clientOutput.str().find("Timeout - QuadraCore Initialize Failed! Try Check Setting "
                                    "Window.\nwriteData: HTTP 408"),
            std::string::npos)
      << clientOutput.str();
  // The write callback marks the end of the request, not its success, so it runs on a 408 as well.
  // The getTable callback above does not.
  EXPECT_EQ(written, 1);
  ExpectNoSecretsWritten();
}

TEST_F(BlockingClientTest, AFailingCallbackIsCalledOnceAndReportedOnce) {
  int calls = 0;
  client.ReadGoogleSpreadSheet(WorkbookId("Database"), [&](const GetTableResult*,
                                                           const std::string*) {
    ++calls;
    // The client has to catch this itself, as the test does not. Nor may it take the exception for
    // a failed request and call back a second time, which would make the count 2.
    throw std::runtime_error("caller broke");
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.last.kind, Kind::Callback);
  std::string output = clientOutput.str();
  // Equality instead of a search: one line, and nothing printed before or after it.
  EXPECT_EQ(output, "getTable: the callback failed: caller broke\n");
}

TEST(SheetRequestTest, EscapesQueryValuesAndKeepsAnAddressWithAQuery) {
  using sheets::SheetRequest;
  // A space becomes %20 and not a plus sign. The ü is two bytes in UTF-8, C3 and BC, and each byte
  // is escaped by itself.
  EXPECT_EQ(SheetRequest::Escape("a b&c=d?e#f/ü"), "a%20b%26c%3Dd%3Fe%23f%2F%C3%BC");
  // Left unescaped, the ampersand in "p&w" would end the password after "p" and start a new
  // parameter "w".
  EXPECT_EQ(SheetRequest::GetTable("http://h/exec", "p&w", "1a").url,
            "http://h/exec?password=p%26w&instruction=getTable&sheetID=1a");
  // The address already has a question mark, so the parameters are joined on with an ampersand and
  // its own v=2 stays in front.
  EXPECT_EQ(SheetRequest::GetFolderInfo("http://h/exec?v=2", "p", "0f").url,
            "http://h/exec?v=2&password=p&instruction=getFolderInfo&folderID=0f");
  // The arguments are password, workbook id, sheet id, key and row, as the body below shows.
  Tabrel::QX::WriteDataSender sender("pw", "book", "7", "k", {"k", "v"});
  SheetRequest post = SheetRequest::WriteData("http://h/exec", sender);
  EXPECT_TRUE(post.post);
  // A write puts everything, the password included, in the body and leaves the address as it was.
  EXPECT_EQ(post.url, "http://h/exec");
  // Compared as text, so the order of the fields counts too.
  EXPECT_EQ(post.body,
            R"({"password":"pw","instruction":"writeData","spreadSheetID":"book","sheetID":"7",)"
            R"("key":"k","value":["k","v"]})");
}

TEST(SheetServiceFaultTest, ParsesTheFaultsOfTheCommandLine) {
  SheetService::Fault fault;
  EXPECT_TRUE(SheetService::ParseFault("delay:70", fault));
  EXPECT_EQ(fault.kind, SheetService::Fault::Kind::Delay);
  EXPECT_EQ(fault.seconds, 70);
  // The same variable takes each parsed fault in turn, so only the field that belongs to the kind
  // just parsed is checked.
  EXPECT_TRUE(SheetService::ParseFault("status:408", fault));
  EXPECT_EQ(fault.status, 408);
  for (const char* good : {"empty", "not-json", "drop"}) EXPECT_TRUE(SheetService::ParseFault(good, fault));
  // The refused forms are no kind at all, a missing value, a value that is not a number, a status
  // of 99, a value for a kind that takes none, and an unknown kind.
  for (const char* bad : {"", "delay", "delay:x", "status:99", "empty:1", "slow"})
    EXPECT_FALSE(SheetService::ParseFault(bad, fault)) << bad;
}

}  // namespace
