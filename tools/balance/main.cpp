// kingdoms-balance: prints, per chapter of the stage road, the enemies' HP and the gold paid
// against the attack power a player reaches by then (the model is described in
// BalanceEstimate.h), so a reader can see whether the curve has a wall or runs away.
//
//   kingdoms-balance [--assets DIR]   (default: the source tree's assets/)

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BalanceEstimate.h"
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

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::printf("usage: kingdoms-balance [--assets DIR]\n");
      return 0;
    } else if (arg == "--version") {
      std::printf("kingdoms-balance %s\n", KINGDOMS_VERSION);
      return 0;
    } else {
      std::fprintf(stderr, "usage: kingdoms-balance [--assets DIR]\n");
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
  std::filesystem::remove_all(scratch);
  if (Tabrel::QX::TableLoadErrors::Any()) {
    for (const auto& error : Tabrel::QX::TableLoadErrors::All())
      std::fprintf(stderr, "%s\n", error.message.c_str());
    return 1;
  }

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
