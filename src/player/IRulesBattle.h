#pragma once

// What the stat, quest and unlock rules ask of the running battle (the battle managers and the
// bottom bar's skill panels implement it).
class IRulesBattle {
 public:
  virtual ~IRulesBattle() = default;
  // Moves the current battle's move speed and attack delay to the freshly computed stats.
  virtual void RefreshStatus() = 0;
  // Rebuilds the leader-skill cards of the bottom bar from the battle's leader, if it has one.
  virtual void RefreshLeaderSkillPanel() = 0;
  // Shows the stage's boss button or its locked icon, by the stage battle's camp-cleared flag.
  virtual void RefreshBossIconLock() = 0;
};
