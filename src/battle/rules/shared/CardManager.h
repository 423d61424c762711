#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/rules/shared/BattleCard.h"

// Every card of one battle: the single leader, the single camp, and pools of hero and enemy
// cards that are handed out and taken back instead of made and destroyed. A spawn takes the
// first available card (made only when none is free) and a return appends it to the free list,
// so cards are reused oldest-returned first. The enemy pool is shared by every enemy kind.
// The battle that owns the pools decides where cards stand; it is told of every return through
// the return hook, where it cancels the card's pending steps and hides its picture.
class CardManager {
 public:
  using ReturnHook = std::function<void(BattleCard&)>;

  // The card manager of the running battle (the last one made), as the system manager holds
  // it; null when none lives.
  static CardManager* Instance();

  CardManager();
  ~CardManager();
  CardManager(const CardManager&) = delete;
  CardManager& operator=(const CardManager&) = delete;

  void SetReturnHook(ReturnHook hook) { onReturn_ = std::move(hook); }

  // The leader and the camp: one object each, activated by their spawn.
  BattleCard& SpawnLeaderCard();
  BattleCard& SpawnCampCard();
  // A free card moved to the in-battle list, still inactive: the caller sets it up.
  BattleCard* SpawnFollowerCard();
  BattleCard* SpawnEnemyCard(bool isForce = false);

  void ReturnLeaderCard();
  void ReturnCampCard();
  void ReturnFollowerCard(BattleCard& card);
  void ReturnEnemyCard(BattleCard& card);
  // Returns any card to where it belongs.
  void Return(BattleCard& card);
  // Heroes, then enemies, then the camp; the leader stays.
  void ReturnAllCards();
  // Enemies, then the camp.
  void ReturnEnemyCards();
  void RetrunFollwerCardAll();
  // Returns every card and destroys the free enemy cards, so the next enemy spawn makes a new
  // one (the modes whose targets are not enemy cards start with this).
  void SetDestructionOn();
  void SetDestructionOff() { SetDestructionOn(); }

  // The objects themselves, active or not.
  BattleCard& leaderObject() { return leader_; }
  BattleCard& campObject() { return camp_; }
  const BattleCard& leaderObject() const { return leader_; }
  const BattleCard& campObject() const { return camp_; }
  BattleCard* CardById(int id);
  size_t followerPoolSize() const { return followerAvailable_.size() + followerInBattle_.size(); }
  size_t enemyPoolSize() const { return enemyAvailable_.size() + enemyInBattle_.size(); }

  // The cards in battle, in spawn order, as the battle fills them.
  std::vector<BattleCard*> followerCards;
  std::vector<BattleCard*> enemyCards;

 private:
  BattleCard* Spawn(std::vector<BattleCard*>& available, std::vector<BattleCard*>& inBattle);
  void ReturnPooled(BattleCard& card, std::vector<BattleCard*>& available,
                    std::vector<BattleCard*>& inBattle, std::vector<BattleCard*>& listed);
  void Hide(BattleCard& card);

  BattleCard leader_;
  BattleCard camp_;
  std::vector<std::unique_ptr<BattleCard>> owned_;
  std::vector<BattleCard*> followerAvailable_;
  std::vector<BattleCard*> followerInBattle_;
  std::vector<BattleCard*> enemyAvailable_;
  std::vector<BattleCard*> enemyInBattle_;
  int nextCardId_ = 3;
  ReturnHook onReturn_;
};
