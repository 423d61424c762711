#pragma once

#include <map>
#include <string>
#include <vector>

// A rough model of a player walking the stage road, used to print the balance table: what the
// enemies of each chapter take (HP, boss time) against the attack power the player has reached by
// then with the gold, stones and experience the earlier stages paid. It reads the loaded tables.
//
// The player of the model:
// - plays every stage kPlaysPerStage times in id order (its first clear and some farming); a play
//   kills normal_enemy_count x enemy_wave_count wave enemies, the camp (worth 5 kills of gold and
//   experience) and the boss; a kill pays the mean of gold_drop_min..gold_drop_max and exp_drop
//   (gain factors 1), and rolls the stage's item_drop_idx rows at their expected value (rate x
//   mean amount of the range min..max-1); the first clear adds the first_clear_reward rows once;
// - comes back once per chapter after a full idle time (afkTimeMax minutes at the idle rates of
//   the chapter's last stage);
// - levels up with the experience (PlayerExpData), taking the level rewards, and fights with one
//   card per open slot (CommonData rows 10-17) plus the leader, each hitting once a second;
// - spends all gold on the attack and health trainings (stats 2 and 4), cheaper level first;
// - equips the best weapon it has found (weapon drops at their expected count: a weapon counts
//   once the expected count reaches 1; draws are not modelled) and spends the equipment stones on
//   it up to the level cap of its grade at upgrade 5, starting again at level 1 on a better one;
//   the other weapons found count with their level-1 hold bonus;
// - spends the card stones (114-116) on the troop's cards, evenly, as grade-1 cards up to their
//   cap at upgrade 5 (copies and pearls are not modelled);
// - climbs a tier when the next tier battle's enemies fall within TierBattleTime.
// Attack power is trunc(D2 + training) x trunc(D1 x weapon x tier) as the stat code computes it;
// growth, treasures, stamps, relationships, card hold bonuses and buffs are left out, so the
// estimate leans low. A boss "wall" is a stage whose boss takes longer than the boss time limit
// (CommonData row 26) at the party's hit rate; a "run-away" a chapter whose last stage dies to
// single hits with the boss down in a tenth of the limit.
class BalanceEstimate {
 public:
  static constexpr int kPlaysPerStage = 3;

  struct ChapterLine {
    int chapter = 0;
    int stages = 0;
    double normalHpFirst = 0;  // the strongest wave enemy of the chapter's first stage
    double normalHpLast = 0;   // ... and of its last stage
    double bossHpLast = 0;     // the boss of the chapter's last stage
    double goldEarned = 0;     // gold paid by the chapter's stages and its idle reward
    double goldTotal = 0;      // gold paid since the first stage
    int level = 1;             // player level at the chapter's last stage
    int party = 1;             // cards in battle (open slots) plus the leader
    int attackTraining = 0;    // attack training level at the chapter's last stage
    int weaponRank = 0;        // the equipped weapon's number, 0 for none
    int weaponLevel = 0;
    int cardLevel = 1;
    int tier = 0;
    double attackFirst = 0;  // attack power at the chapter's first stage
    double attackLast = 0;   // ... and at its last stage
    double hitsFirst = 0;    // hits a wave enemy of the first stage takes
    double hitsLast = 0;     // ... of the last stage
    double bossSeconds = 0;  // the slowest boss of the chapter, in seconds
    int bossStage = 0;       // the stage of that boss
    std::string verdict;     // "ok", "WALL" or "run-away"
  };

  std::vector<ChapterLine> Run();
  // CommonData row 26, the boss fight's time limit in seconds.
  double BossTimeLimit() const;

 private:
  double AttackPower() const;
  int Party() const;
  void Earn(int item, double amount);
  void EarnDrops(int dropGroup, double rolls);
  void LevelUp();
  void Train();
  void LevelWeapon();
  void LevelCards();
  void ClimbTiers();

  std::map<int, double> wallet_;
  double goldEarned_ = 0;
  double exp_ = 0;
  int level_ = 1;
  std::map<int, int> trainingLevels_;
  std::map<int, double> weaponsFound_;  // expected count by weapon number
  int weaponRank_ = 0;
  int weaponLevel_ = 0;
  int cardLevel_ = 1;
  int tier_ = 0;
};
