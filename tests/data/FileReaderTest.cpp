/*
 * Tries the reader first on its own, for the text, the reported path and the folders it creates,
 * and then as the source behind table loading. Called directly, it throws when a file is missing;
 * called through a table's Load, the same failure becomes one recorded load error and the table
 * stays unloaded. Expected paths are relative, so they hold only while the fixture keeps the
 * process in its own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/FileReader.h"
#include "data/TableTest.h"

namespace {

namespace fs = std::filesystem;
using DatabaseTest::UnitData;
using Tabrel::QX::TableLoadErrors;

// The reader for use outside the game works relative to the working folder,
// so each test runs in a fresh one.
class FileReaderTest : public test::TableTest {
 protected:
  // previous_ is taken before the folder changes. The harness belongs to the base class, so it
  // already exists when dataDir() is asked for.
  FileReaderTest() : previous_(fs::current_path()) {
    work_ = harness.dataDir() / "work";
    fs::create_directories(work_);
    fs::current_path(work_);
  }
  // Runs before the base class is destroyed, so the process has left the work folder while the
  // harness is still alive.
  ~FileReaderTest() override { fs::current_path(previous_); }

  fs::path DataFolder() const { return work_ / "QXS" / "Resources" / "QXS.Data"; }

  fs::path work_;

 private:
  fs::path previous_;
};

TEST_F(FileReaderTest, ReturnsTheFileTextAndMakesBothFolders) {
  fs::create_directories(DataFolder());
  ASSERT_TRUE(engine::Files::WriteTextAtomic(DataFolder() / "DatabaseTest.json", "{\"a\": 1}"));
  Tabrel::QX::FileReader reader;
  std::string origin;
  EXPECT_EQ(reader.ReadData("DatabaseTest", &origin), "{\"a\": 1}");
  // The origin is the relative path as the reader opened it, without the work folder in front.
  EXPECT_EQ(origin, (fs::path("QXS") / "Resources" / "QXS.Data" / "DatabaseTest.json").string());
  EXPECT_TRUE(fs::is_directory(work_ / "QXS" / "Scripts" / "QXS.Struct"));
}

TEST_F(FileReaderTest, AMissingFileIsAFileSystemErrorAfterTheFoldersAreMade) {
  Tabrel::QX::FileReader reader;
  try {
    reader.ReadData("DatabaseNone", nullptr);
    // Reached only if nothing was thrown; an exception of another type escapes the catch and fails
    // the test as well.
    ADD_FAILURE() << "no error";
  } catch (const fs::filesystem_error& e) {
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    EXPECT_EQ(e.path1().filename(), "DatabaseNone.json");
  }
  // The folders exist although the read failed, so they are made before the file is opened.
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  EXPECT_TRUE(fs::is_directory(work_ / "QXS" / "Scripts" / "QXS.Struct"));
}

TEST_F(FileReaderTest, TablesLoadThroughItAndAMissingFileIsOneLoadError) {
  Tabrel::QX::QuadraCore::Init(std::make_shared<Tabrel::QX::FileReader>());
  fs::create_directories(DataFolder());
  fs::copy_file(test::DataFixtures() / "QXS.Data" / "DatabaseTest.json",
                DataFolder() / "DatabaseTest.json");
  UnitData::Load();
  EXPECT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(UnitData::UnitDataList.size(), 3u);

  DatabaseSample::SampleData::Load();  // no such file here
  EXPECT_FALSE(DatabaseSample::SampleData::isLoaded);
  ASSERT_EQ(TableLoadErrors::All().size(), 1u);
  const Tabrel::QX::TableLoadError& error = TableLoadErrors::All().front();
  EXPECT_EQ(error.sheet, "SampleData");
  // rfind with position 0 matches only at the start, so this is a prefix test. The reason after
  // the last colon comes from the system and differs between platforms, so it is not compared.
  EXPECT_EQ(error.message.rfind(
                (fs::path("QXS") / "Resources" / "QXS.Data" / "DatabaseSample.json").string() +
                    ", sheet SampleData: the file cannot be read: ",
                0),
            0u)
      << error.message;
}

}  // namespace
