// Loads all 53 tables of the shipped data set (assets/QXS.Data/) through the real table loader and
// runs the data consistency check over them: the set must load whole and hold together.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataConsistencyCheck.h"
#include "data/AllTables.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

class DemoDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resources path is shared by the whole process, so the old one is saved here and put back
    // in TearDown.
    previousResources_ = engine::Files::ResourcesPath();
    engine::Files::SetResourcesPath(std::filesystem::path(KINGDOMS_SOURCE_ASSETS));
    // Both are emptied before the loads: a cached table set could otherwise stand in for the
    // shipped files, and errors left from earlier loads would be counted against this data.
    Tabrel::QX::TableSetCache::Clear();
    Tabrel::QX::TableLoadErrors::Clear();
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    // The loaded rows live in the table classes, so the tests can still read them after the cache
    // is dropped.
    Tabrel::QX::TableSetCache::Clear();
  }
  void TearDown() override {
    Tabrel::QX::TableLoadErrors::Clear();
    engine::Files::SetResourcesPath(previousResources_);
  }

  test::Harness harness_;
  std::filesystem::path previousResources_;
};

TEST_F(DemoDataTest, EveryTableLoadsWithoutError) {
  for (const AllTables::Entry& table : AllTables::List())
    EXPECT_TRUE(table.isLoaded()) << table.tableSet << "/" << table.sheetName
                                  << " did not load (is its table-set file there?)";
  // All messages are joined into one string so that a single failing run names every table that
  // went wrong.
  std::string errors;
  for (const Tabrel::QX::TableLoadError& error : Tabrel::QX::TableLoadErrors::All())
    errors += error.message + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

TEST_F(DemoDataTest, ShippedDataPassesTheConsistencyCheck) {
  // The check follows ids from one table to another, so it relies on SetUp having loaded the whole
  // set first.
  std::vector<DataConsistencyCheck::Problem> problems = DataConsistencyCheck().Run();
  std::string lines;
  for (const DataConsistencyCheck::Problem& problem : problems) lines += problem.ToString() + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems in assets/QXS.Data:\n" << lines;
}

}  // namespace
