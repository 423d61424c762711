// Saving a fully grown player record (every card owned and levelled, all
// equipment, every stamp box filled): turning it into its JSON text, and the
// whole durable save (text, backup of the previous file, temporary file
// flushed to disk and renamed into place). Targets: serialising under 1 ms,
// the durable save under 10 ms. Reading the text back is shown for scale.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>

#include <filesystem>

#include "GrownRecord.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::puts("targets: serialising under 1000 us, the whole durable save (SaveNow) under 10000 us");
  return 0;
}
