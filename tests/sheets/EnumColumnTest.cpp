// A workbook with an enumeration column, served by the local sheet service and
// read, reloaded and written back through the row class generated for it (the
// golden files, compiled into this program).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "QuadraWebRequest.h"
#include "SheetFixture.h"
#include "data/DatabaseExample/GradeNameData.h"
#include "data/Quadrasheet.h"
#include "data/SheetRowTable.h"

namespace {

using DatabaseExample::GradeNameData;
using Tabrel::QX::Quadrasheet;

class EnumColumnTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  // The base ServiceTest is built first, so the workbooks folder is known here. The enumeration
  // and the sheet file are both in place before a test sends its first request.
  EnumColumnTest() {
    sheetstest::RegisterGradeEnum();
    sheetstest::WriteFile(workbooks / "DatabaseExample" / "GradeNameData.csv",
                          "idx:int,grade:Enum<E_Grade>,name:string,rewards:List<InventoryItemInfo>\n"
                          "1,rare,Rare,\"[101:5]\"\n"
                          "2,ultraRare,Ultra,[]\n");
  }
};

TEST_F(EnumColumnTest, ReloadsReadsMembersByNameAndWritesThemBack) {
  Tabrel::QX::QuadraWebRequest* web = Tabrel::QX::QuadraWebRequest::Instance();
  Quadrasheet::SetRequester(web);
  bool loaded = false;
  // The flag is set by a callback that runs while frames are stepped, hence the loop below; its
  // sleep gives the service real time to answer.
  GradeNameData::LoadFromGoogle([&](auto& rows, auto&) { loaded = rows.size() == 2; }, true);
  ASSERT_TRUE(harness.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return loaded;
  }));
  ASSERT_EQ(GradeNameData::GradeNameDataMap.size(), 2u);
  EXPECT_EQ(GradeNameData::GradeNameDataMap.at(1)->grade, E_Grade::rare);
  EXPECT_EQ(GradeNameData::GradeNameDataMap.at(2)->grade, E_Grade::ultraRare);
  EXPECT_EQ(Tabrel::QX::RowCells(*GradeNameData::GradeNameDataMap.at(2)),
            (std::vector<std::string>{"2", "ultraRare", "Ultra", "[]"}));

  // A copy, so the change does not touch the loaded row in the map.
  GradeNameData changed = *GradeNameData::GradeNameDataMap.at(1);
  changed.grade = E_Grade::specialRare;
  // The blocking client finishes within the call, so the result can be checked right after Write
  // without stepping frames.
  Quadrasheet::SetRequester(&client);
  bool written = false;
  GradeNameData::Write(changed, [&] { written = true; });
  EXPECT_TRUE(written);
  EXPECT_TRUE(client.last.ok()) << client.last.message;
  // The member is written by name, and the list loses the quotes it was seeded with, since
  // "[101:5]" holds no comma.
  EXPECT_NE(sheetstest::ReadFile(workbooks / "DatabaseExample" / "GradeNameData.csv")
                .find("1,specialRare,Rare,[101:5]\n"),
            std::string::npos);
}

}  // namespace
