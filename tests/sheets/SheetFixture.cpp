/*
 * Gives each test its own running sheet service and points both the game's settings and the
 * blocking client at it. The constructor copies the demo workbooks, starts the service on the copy
 * and only then hands out its address. The destructor takes back what is shared by the whole
 * process: the installed requester, the password variable, the settings and the loaded tables. The
 * free functions supply repository paths and read or write whole files.
 */
#include "SheetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "WorkbookStore.h"
#include "data/QXSetting.h"
#include "data/QXSettingObject.h"
#include "data/Quadrasheet.h"
#include "data/TableReset.h"
#include "data/TableSetCache.h"
#include "data/E_GradeEnumType.h"
#include "data/TypeMap.h"
#include "engine/Files.h"

namespace sheetstest {

namespace fs = std::filesystem;

void RegisterGradeEnum() {
  Tabrel::QX::EnumType type = Tabrel::QX::E_GradeEnumType::Codec();
  type.Header = "data/E_Grade.h";
  Tabrel::QX::TypeMap::RegisterEnum(type);
}

fs::path RepoRoot() {
  return fs::path(KINGDOMS_TESTS_DIR).parent_path();
}

fs::path DemoData() {
  return RepoRoot() / "tools" / "demo-data";
}

fs::path Assets() {
  return RepoRoot() / "assets";
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps line ends as they are for byte comparisons. A file that cannot be opened
  // reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

ServiceTest::ServiceTest() {
  workbooks = harness.dataDir() / "workbooks";
  fs::create_directories(workbooks);
  for (const auto& entry : fs::directory_iterator(DemoData())) {
    // Copying without the recursive option takes a folder's direct files but not its subfolders.
    if (entry.is_directory()) fs::copy(entry.path(), workbooks / entry.path().filename());
  }
  engine::Files::SetResourcesPath(Assets());
  Tabrel::QX::TableSetCache::Clear();
  test::UnloadAllTables();
  service = std::make_unique<sheets::SheetService>(workbooks, kPassword);
  // Port 0 lets the system pick a free port, so the address can be read only after this call.
  service->Start(0);
  ::setenv(Tabrel::QX::QXSettingObject::kPasswordVariable, kPassword, 1);
  Tabrel::QX::QXSetting::Reset();
  Tabrel::QX::QXSetting::SetScriptURL(service->address());
  client.baseURL = service->address();
  client.password = kPassword;
  client.out = &clientOutput;
}

ServiceTest::~ServiceTest() {
  // The requester may point at this object's own client, so it is cleared before the members are
  // destroyed.
  Tabrel::QX::Quadrasheet::SetRequester(nullptr);
  service->Stop();
  ::unsetenv(Tabrel::QX::QXSettingObject::kPasswordVariable);
  Tabrel::QX::QXSetting::Reset();
  Tabrel::QX::TableSetCache::Clear();
  // A reload changed the game's rows; the next test loads its own.
  test::UnloadAllTables();
}

std::string ServiceTest::WorkbookId(const std::string& name) const {
  return sheets::WorkbookStore::WorkbookId(name);
}

std::string ServiceTest::RootFolderId() const {
  return sheets::WorkbookStore::FolderId("");
}

void ServiceTest::ExpectNoSecretsWritten() const {
  // In a URL the password appears escaped, so a search for the plain text alone would miss it
  // there.
  std::string escaped = sheets::SheetRequest::Escape(kPassword);
  for (const auto& line : harness.log()) {
    EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(escaped), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("password="), std::string::npos) << line.text;
  }
  EXPECT_EQ(clientOutput.str().find(kPassword), std::string::npos) << clientOutput.str();
  EXPECT_EQ(clientOutput.str().find("password="), std::string::npos) << clientOutput.str();
}

}  // namespace sheetstest
