// kingdoms-balance: prints, per chapter of the stage road, the enemies' HP and the gold paid
// against the attack power a player reaches by then (the model is described in
// BalanceEstimate.h), so a reader can see whether the curve has a wall or runs away. With
// --play it plays the stage battle's rules instead for that many game minutes from a new
// player's record (BalancePlay.h) and prints how far the player got.
//
//   kingdoms-balance [--assets DIR] [--play MINUTES [--seed N]]
//   (default assets: the source tree's assets/; default seed 1)

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "BalanceEstimate.h"
#include "BalancePlay.h"
#include "data/AllTables.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// 6900000 as "6.90M": three significant digits and a thousands suffix.
std::string Short(double value) {
  if (std::isinf(value)) return "inf";
  const char* suffixes[] = {"", "K", "M", "B", "T", "Q"};
  int step = 0;
  while (std::fabs(value) >= 1000 && step < 5) {
    value /= 1000;
    ++step;
  }
  char text[32];
  if (step == 0 && value == std::floor(value))
    std::snprintf(text, sizeof text, "%.0f", value);
  else if (std::fabs(value) < 10)
    std::snprintf(text, sizeof text, "%.2f%s", value, suffixes[step]);
  else if (std::fabs(value) < 100)
    std::snprintf(text, sizeof text, "%.1f%s", value, suffixes[step]);
  else
    std::snprintf(text, sizeof text, "%.0f%s", value, suffixes[step]);
  return text;
}

std::string Range(double from, double to) {
  return Short(from) + ">" + Short(to);
}

constexpr const char* kUsage = "usage: kingdoms-balance [--assets DIR] [--play MINUTES [--seed N]]\n";

// A positive number of minutes or a seed from the command line; nothing when it is not one.
std::optional<double> Number(const std::string& text) {
  try {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size() || !(value >= 0) || std::isinf(value)) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
  std::optional<double> playMinutes;
  uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--play" && i + 1 < argc) {
      playMinutes = Number(argv[++i]);
      if (!playMinutes || *playMinutes <= 0) {
        std::fprintf(stderr, "kingdoms-balance: --play takes a positive number of minutes\n");
        return 2;
      }
    } else if (arg == "--seed" && i + 1 < argc) {
      const std::optional<double> value = Number(argv[++i]);
      if (!value || *value != std::floor(*value) || *value > 1e15) {
        std::fprintf(stderr, "kingdoms-balance: --seed takes a whole number\n");
        return 2;
      }
      seed = static_cast<uint64_t>(*value);
    } else if (arg == "--help" || arg == "-h") {
      std::printf("%s", kUsage);
      return 0;
    } else if (arg == "--version") {
      std::printf("kingdoms-balance %s\n", KINGDOMS_VERSION);
      return 0;
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  // Table overrides in a player's data folder must not change the shipped numbers.
  char scratch[] = "/tmp/kingdoms-balance-XXXXXX";
  if (!mkdtemp(scratch)) {
    std::perror("mkdtemp");
    return 1;
  }
  engine::Log::SetMinimumStderrLevel(engine::LogLevel::Warning);
  engine::Files::SetPersistentDataPath(scratch);
  engine::Files::SetResourcesPath(assets);
  for (const AllTables::Entry& table : AllTables::List()) table.load(true);
  Tabrel::QX::TableSetCache::Clear();
  if (Tabrel::QX::TableLoadErrors::Any()) {
    std::filesystem::remove_all(scratch);
    for (const auto& error : Tabrel::QX::TableLoadErrors::All())
      std::fprintf(stderr, "%s\n", error.message.c_str());
    return 1;
  }
  if (playMinutes) {
    // The played record is saved in the scratch folder, which goes with it.
    const BalancePlay::Result played = BalancePlay::Run(*playMinutes, seed);
    std::filesystem::remove_all(scratch);
    std::printf(
        "Played %g game minutes (seed %llu): highest stage %d, stages cleared %d, failures %d,"
        " kills %d, gold %s\n",
        *playMinutes, static_cast<unsigned long long>(seed), played.highestStage,
        played.stagesCleared, played.failures, played.kills, Short(played.gold).c_str());
    return 0;
  }
  std::filesystem::remove_all(scratch);

  BalanceEstimate estimate;
  auto lines = estimate.Run();
  std::printf(
      "Balance of %s (each stage played %d times, one idle reward per chapter;"
      " boss time limit %gs)\n\n",
      (assets / "QXS.Data").c_str(), BalanceEstimate::kPlaysPerStage, estimate.BossTimeLimit());
  std::printf("%3s %3s  %-15s %7s  %7s %7s  %3s %5s %5s %6s %4s %4s  %-15s %-11s %9s  %s\n", "ch",
              "stg", "enemy HP", "boss HP", "gold/ch", "gold", "lvl", "party", "train", "wpn",
              "card", "tier", "ATK", "hits", "boss s", "verdict");
  for (const auto& line : lines) {
    char boss[32];
    std::snprintf(boss, sizeof boss, "%s@%d", Short(line.bossSeconds).c_str(), line.bossStage);
    char weapon[16];
    std::snprintf(weapon, sizeof weapon, "%d/%d", line.weaponRank, line.weaponLevel);
    std::printf("%3d %3d  %-15s %7s  %7s %7s  %3d %5d %5d %6s %4d %4d  %-15s %-11s %9s  %s\n",
                line.chapter, line.stages, Range(line.normalHpFirst, line.normalHpLast).c_str(),
                Short(line.bossHpLast).c_str(), Short(line.goldEarned).c_str(),
                Short(line.goldTotal).c_str(), line.level, line.party, line.attackTraining, weapon,
                line.cardLevel, line.tier, Range(line.attackFirst, line.attackLast).c_str(),
                Range(line.hitsFirst, line.hitsLast).c_str(), boss, line.verdict.c_str());
  }
  std::printf(
      "\nenemy HP, ATK, hits: the chapter's first stage > its last. boss s: the slowest boss of the"
      "\nchapter at the party's hit rate, @ its stage. wpn: the equipped weapon's number/level."
      "\nWALL: a boss outlasts the time limit; run-away: the last stage's enemies die to single"
      "\nhits.\n");
  return 0;
}
