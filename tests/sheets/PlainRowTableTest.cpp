// A row class made by the plain generator (golden/plain/DatabasePlain) in a
// tool of its own: its live reload and write-back go through the blocking
// client, and "already loaded" is said on standard output.
#include <gtest/gtest.h>

#include <string>

#include "DatabasePlain/NameData.h"
#include "GoogleDriveWebRequester.h"
#include "SheetFixture.h"
#include "data/Quadrasheet.h"

namespace {

using DatabasePlain::NameData;

class PlainRowTableTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  PlainRowTableTest() {
    sheetstest::WriteFile(workbooks / "DatabasePlain" / "NameData.csv",
                          "idx:int,name:string,counts:List<int>\n1,one,[1]\n2,two,\"[2,2]\"\n");
    Tabrel::QX::GoogleDriveWebRequester& blocking = Tabrel::QX::GoogleDriveWebRequester::Instance();
    blocking.baseURL = service->address();
    blocking.password = sheetstest::kPassword;
    blocking.out = &clientOutput;
  }
  ~PlainRowTableTest() override {
    Tabrel::QX::GoogleDriveWebRequester& blocking = Tabrel::QX::GoogleDriveWebRequester::Instance();
    blocking.baseURL.clear();
    blocking.password.clear();
    blocking.out = &std::cout;
    NameData::NameDataMap.clear();
    NameData::NameDataList.clear();
    NameData::isLoaded = false;
  }
};

TEST_F(PlainRowTableTest, ReloadsAndWritesThroughTheBlockingClient) {
  // No sheet client is installed: the plain class does not need one.
  Tabrel::QX::Quadrasheet::SetRequester(nullptr);
  size_t handed = 0;
  NameData::LoadFromGoogle([&](auto& rows, auto&) { handed = rows.size(); }, true);
  EXPECT_EQ(handed, 2u) << clientOutput.str();
  ASSERT_EQ(NameData::NameDataList.size(), 2u);
  EXPECT_EQ(NameData::NameDataMap.at(2)->counts, (std::vector<int>{2, 2}));

  NameData row = *NameData::NameDataMap.at(1);
  row.name = "uno";
  bool written = false;
  NameData::Write(row, [&] { written = true; });
  EXPECT_TRUE(written);
  EXPECT_NE(sheetstest::ReadFile(workbooks / "DatabasePlain" / "NameData.csv").find("1,uno,[1]"),
            std::string::npos);
}

TEST_F(PlainRowTableTest, SaysAlreadyLoadedOnStandardOutput) {
  NameData::isLoaded = true;
  testing::internal::CaptureStdout();
  NameData::Load();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "NameData is already loaded! if you want reload then, forceReload parameter set true\n");
}

}  // namespace
