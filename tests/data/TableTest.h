#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/Fixtures.h"
#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "data/rows/GhostData.h"
#include "data/rows/KeyedData.h"
#include "data/rows/SampleData.h"
#include "data/rows/UnitData.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace test {

// A fresh table package per test: the fixture resources, an empty cache and
// error list, the test tables unloaded and the run-time reader in place.
class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    engine::Files::SetResourcesPath(DataFixtures());
    Reset();
  }
  ~TableTest() override {
    Reset();
    engine::Files::SetResourcesPath(DataFixtures());
  }

  // Uses fixtures/cases/<name> as the built-in resources.
  void UseCase(const std::string& name) {
    engine::Files::SetResourcesPath(DataFixtures() / "cases" / name);
    Tabrel::QX::TableSetCache::Clear();
  }

  // Copies a fixture file into the override folder of the data folder.
  void InstallOverride(const std::string& fixture, const std::string& tableSet) {
    std::filesystem::path folder = harness.dataDir() / "QXS" / "QXS.Data";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(DataFixtures() / fixture, folder / (tableSet + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
  }

  static void Reset() {
    Tabrel::QX::QuadraCore::Init(std::make_shared<Tabrel::QX::QuadraFileReader>());
    Tabrel::QX::TableSetCache::Clear();
    Tabrel::QX::TableLoadErrors::Clear();
    DatabaseTest::UnitData::isLoaded = false;
    DatabaseTest::KeyedData::isLoaded = false;
    DatabaseSample::SampleData::isLoaded = false;
    DatabaseMissing::GhostData::isLoaded = false;
  }

  Harness harness;
};

}  // namespace test
