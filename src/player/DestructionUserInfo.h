#pragma once

#include <string>

#include "core/BigInteger.h"
#include "core/DateTime.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"

// The player's record of one destruction-battle kind: best stage, last
// entry, the stage offered next, today's plays and paid resets, and the best
// reward of one run (which a sweep pays again).
class DestructionUserInfo {
 public:
  int highStage = 0;
  DateTime lastPlayDate;
  int lastPlayStage = 0;
  int todayCount = 0;
  int todayInitCount = 0;
  BigInteger highScore;

  void Write(RecordWriter& writer) const;
  static DestructionUserInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
