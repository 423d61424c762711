// Saving a fully grown player record (every card owned and levelled, all
// equipment, every stamp box filled): turning it into its JSON text, and the
// whole durable save (text, backup of the previous file, temporary file
// flushed to disk and renamed into place). Targets: serialising under 1 ms,
// the durable save under 10 ms. Reading the text back is shown for scale.
// The stat update of that record on the demo data: target under 100 us.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>

#include <filesystem>

#include "GrownRecord.h"
#include "data/AllTables.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/SaveProblems.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"

namespace {

void BM_SerialiseGrownRecord(benchmark::State& state) {
  UserInfo record = playertest::GrownRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = record.ToJsonText();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseGrownRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadGrownRecord(benchmark::State& state) {
  std::string text = playertest::GrownRecord().ToJsonText();
  for (auto _ : state) benchmark::DoNotOptimize(UserInfo::FromJsonText(text));
}
BENCHMARK(BM_ReadGrownRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveNowGrownRecord(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kingdoms-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  engine::Files::SetPersistentDataPath(dir);
  engine::Loop::Reset();
  UserInfoManager* manager = nullptr;
  engine::SceneManager::Register("Bench", [&](engine::Scene&) {
    manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
  });
  engine::SceneManager::LoadScene("Bench");
  manager->_userInfo = std::make_unique<UserInfo>(playertest::GrownRecord());
  bool ok = true;
  for (auto _ : state) ok = UserInfoManager::SaveNow() && ok;
  if (!ok) state.SkipWithError("a save failed");
  engine::Loop::Reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveNowGrownRecord)->Unit(benchmark::kMicrosecond);

// The grown record with its belongings in line with the demo tables: every weapon and horse at
// the top level of its table, treasures at their cap, every stamp box of every tab and card
// filled with an ability the tables have.
UserInfo GrownOnDemoData() {
  UserInfo record = playertest::GrownRecord();
  const auto& abilities = DatabaseGacha::StampAbilityData::StampAbilityDataList;
  std::size_t n = 0;
  auto fill = [&](StampBoxInfo& box) {
    box.idx = abilities[n++ % abilities.size()]->idx;
    box.value = 0.01f * static_cast<float>(n % 10 + 1);
  };
  for (StampTabInfo& tab : record.training.stamps)
    for (StampGradeInfo& row : tab.gradeInfo)
      for (StampBoxInfo& box : row.boxes) fill(box);
  for (CardInfo& card : record.inventory.cards)
    for (StampBoxInfo& box : card.stamps) fill(box);
  auto topLevel = [](const auto& list, int rank) {
    int top = 0;
    for (const auto& row : list)
      if (row->rank == rank && row->level > top) top = row->level;
    return top;
  };
  for (EquipmentInfo& weapon : record.inventory.weapons)
    weapon.level =
        topLevel(DatabaseEquipment::WeaponLevelData::WeaponLevelDataList, weapon.idx % 100);
  for (EquipmentInfo& horse : record.inventory.horses)
    horse.level = topLevel(DatabaseEquipment::HorseLevelData::HorseLevelDataList, horse.idx % 100);
  for (EquipmentInfo& treasure : record.inventory.treasures) {
    auto row = DatabaseTreasure::TreasureData::TreasureDataMap.find(treasure.idx);
    if (row != DatabaseTreasure::TreasureData::TreasureDataMap.end())
      treasure.level = row->second->max_level;
  }
  return record;
}

// What a save of the policy costs the frame when the program writes saves behind it: the
// text and its hand-over to the writer thread (the disk's part, SaveNow above, runs beside the
// frames). The writer is drained after the timing so each round starts with it idle.
void BM_SaveBehindGrownRecord(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kingdoms-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  engine::Files::SetPersistentDataPath(dir);
  engine::Loop::Reset();
  UserInfoManager::SetWritesBehind(true);
  UserInfoManager* manager = nullptr;
  engine::SceneManager::Register("Bench", [&](engine::Scene&) {
    manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
  });
  engine::SceneManager::LoadScene("Bench");
  manager->_userInfo = std::make_unique<UserInfo>(playertest::GrownRecord());
  for (auto _ : state) {
    RecordChanges::Changed(RecordChangeKind::progress);
    state.PauseTiming();
    UserInfoManager::FlushSaves();
    state.ResumeTiming();
  }
  if (SaveProblems::Has(SaveProblems::Kind::WriteFailed)) state.SkipWithError("a save failed");
  engine::Loop::Reset();
  UserInfoManager::SetWritesBehind(false);
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveBehindGrownRecord)->Unit(benchmark::kMicrosecond);

// Every stat from every source, the derived stats and both powers, on the demo tables.
void BM_UpdateStatusGrownRecord(benchmark::State& state) {
  engine::Loop::Reset();
  // The rules run alone: what they tell the battle and the screens goes nowhere.
  NeighbourServices::standIns() = NeighbourServices::DiscardingStandIns();
  for (const AllTables::Entry& table : AllTables::List()) table.load(true);
  StatusManager* status = nullptr;
  UserInfoManager* manager = nullptr;
  engine::SceneManager::Register("Bench", [&](engine::Scene&) {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    manager = go->AddComponent<UserInfoManager>();
    status = go->AddComponent<StatusManager>();
  });
  engine::SceneManager::LoadScene("Bench");
  manager->_userInfo = std::make_unique<UserInfo>(GrownOnDemoData());
  int errors = 0;
  int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string&) {
    errors += level == engine::LogLevel::Error;
  });
  for (auto _ : state) {
    status->UpdateStatus();
    benchmark::DoNotOptimize(status->nowAttackPowerReal);
  }
  engine::Log::RemoveSink(sink);
  if (errors > 0) state.SkipWithError("the update reported missing rows");
  state.counters["attack power digits"] =
      static_cast<double>(status->nowAttackPowerReal.ToString().size());
  engine::Loop::Reset();
}
BENCHMARK(BM_UpdateStatusGrownRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::puts(
      "targets: UpdateStatus under 100 us, serialising under 1000 us, the whole durable save "
      "(SaveNow) under 10000 us; a save written behind the frames (SaveBehind) costs the frame "
      "only its text");
  return 0;
}
