#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "GoogleDriveWebRequester.h"
#include "SheetService.h"
#include "support/Harness.h"

namespace sheetstest {

constexpr const char* kPassword = "sheets test & password?";

// Makes E_Grade (data/E_Grade.h) usable in cells as "Enum<E_Grade>".
void RegisterGradeEnum();

std::filesystem::path RepoRoot();
std::filesystem::path DemoData();
std::filesystem::path Assets();
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// A headless test world with the local sheet service running on a free
// loopback port over a fresh copy of the demo-data workbooks, the settings
// pointing at it (address, and the password in the environment), the real
// built-in resources, and a blocking client aimed at it whose output is kept.
class ServiceTest {
 public:
  ServiceTest();
  ~ServiceTest();

  test::Harness harness;
  std::filesystem::path workbooks;  // the copy the service serves
  std::unique_ptr<sheets::SheetService> service;
  Tabrel::QX::GoogleDriveWebRequester client;
  std::ostringstream clientOutput;

  std::string WorkbookId(const std::string& name) const;
  std::string RootFolderId() const;
  // Nothing the tooling wrote anywhere holds the password.
  void ExpectNoSecretsWritten() const;
};

}  // namespace sheetstest
