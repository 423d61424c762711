#pragma once

#include <string>

// A player as the duel panels show one: level, rank, score, face, record, power, the three
// lines it says and its HP.
struct Pvp_UserInfo {
  int id = 0;
  int level = 0;
  int rank = 0;
  int score = 0;
  int faceIdx = 0;
  int totalWin = 0;
  int totalLose = 0;
  int battlePower = 0;
  std::string name;
  std::string readyString;
  std::string winString;
  std::string loseString;
  float totalHp = 0;
};
