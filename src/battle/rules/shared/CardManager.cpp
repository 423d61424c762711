/*
 * Lends out hero and enemy cards and takes them back, with the leader and camp as fixed members
 * outside the pools. `owned_` holds the pooled cards' memory, while the free and in-battle lists
 * only point into it. A spawn moves a card from free to in-battle; the public lists are filled by
 * the caller but pruned here on return. The return hook runs after the card is marked inactive.
 */
#include "battle/rules/shared/CardManager.h"

#include <algorithm>

#include "player/IBattleHost.h"
#include "player/NeighbourServices.h"

CardManager* CardManager::Instance() {
  const IBattleHost* host = NeighbourServices::battleHost();
  return host ? host->RunningCardManager() : nullptr;
}

CardManager::CardManager() {
  // Ids 1 and 2 are fixed here, so pooled cards count from 3 and an id names one card across both
  // pools.
  leader_.id = 1;
  camp_.id = 2;
  if (IBattleHost* host = NeighbourServices::battleHost()) host->SetRunningCardManager(this);
}

CardManager::~CardManager() {
  IBattleHost* host = NeighbourServices::battleHost();
  // A newer manager may have registered since; only this one's own registration is cleared.
  if (host && host->RunningCardManager() == this) host->SetRunningCardManager(nullptr);
}

BattleCard& CardManager::SpawnLeaderCard() {
  leader_.active = true;
  return leader_;
}

BattleCard& CardManager::SpawnCampCard() {
  camp_.active = true;
  camp_.isDead = false;
  return camp_;
}

BattleCard* CardManager::Spawn(std::vector<BattleCard*>& available,
                               std::vector<BattleCard*>& inBattle) {
  if (available.empty()) {
    owned_.push_back(std::make_unique<BattleCard>());
    owned_.back()->id = nextCardId_++;
    available.push_back(owned_.back().get());
  }
  BattleCard* card = available.front();
  available.erase(available.begin());
  inBattle.push_back(card);
  return card;
}

BattleCard* CardManager::SpawnFollowerCard() {
  return Spawn(followerAvailable_, followerInBattle_);
}

BattleCard* CardManager::SpawnEnemyCard(bool /*isForce*/) {
  return Spawn(enemyAvailable_, enemyInBattle_);
}

void CardManager::Hide(BattleCard& card) {
  card.active = false;
  if (onReturn_) onReturn_(card);
}

void CardManager::ReturnLeaderCard() {
  if (leader_.active) Hide(leader_);
}

void CardManager::ReturnCampCard() {
  if (!camp_.active) return;
  camp_.isDead = true;
  Hide(camp_);
}

void CardManager::ReturnPooled(BattleCard& card, std::vector<BattleCard*>& available,
                               std::vector<BattleCard*>& inBattle,
                               std::vector<BattleCard*>& listed) {
  // A card not in battle is ignored, so a second return can't put it on the free list twice.
  auto it = std::find(inBattle.begin(), inBattle.end(), &card);
  if (it == inBattle.end()) return;
  inBattle.erase(it);
  std::erase(listed, &card);
  available.push_back(&card);
  // The hook is skipped for a card that was spawned but never activated.
  const bool wasActive = card.active;
  card.active = false;
  if (wasActive && onReturn_) onReturn_(card);
}

void CardManager::ReturnFollowerCard(BattleCard& card) {
  ReturnPooled(card, followerAvailable_, followerInBattle_, followerCards);
}

void CardManager::ReturnEnemyCard(BattleCard& card) {
  ReturnPooled(card, enemyAvailable_, enemyInBattle_, enemyCards);
}

void CardManager::Return(BattleCard& card) {
  if (&card == &leader_)
    ReturnLeaderCard();
  else if (&card == &camp_)
    ReturnCampCard();
  else if (card.cardType == E_Card::myFollower)
    ReturnFollowerCard(card);
  else
    ReturnEnemyCard(card);
}

void CardManager::ReturnAllCards() {
  while (!followerInBattle_.empty()) ReturnFollowerCard(*followerInBattle_.front());
  while (!enemyInBattle_.empty()) ReturnEnemyCard(*enemyInBattle_.front());
  ReturnCampCard();
}

// Returns from the back, so with no free cards, A, B, C in battle become free as C, B, A and C is
// spawned next; `ReturnAllCards` would free A first.
void CardManager::ReturnEnemyCards() {
  while (!enemyInBattle_.empty()) ReturnEnemyCard(*enemyInBattle_.back());
  ReturnCampCard();
}

void CardManager::RetrunFollwerCardAll() {
  while (!followerInBattle_.empty()) ReturnFollowerCard(*followerInBattle_.back());
}

void CardManager::SetDestructionOn() {
  // Must come first: it moves every enemy card to the free list, so the loop below destroys them
  // all and no in-battle pointer is left dangling.
  ReturnAllCards();
  for (BattleCard* card : enemyAvailable_)
    std::erase_if(owned_,
                  [card](const std::unique_ptr<BattleCard>& own) { return own.get() == card; });
  enemyAvailable_.clear();
}

// An inactive card counts as absent, so callers holding an id must handle null.
BattleCard* CardManager::CardById(int id) {
  if (id == leader_.id) return leader_.active ? &leader_ : nullptr;
  if (id == camp_.id) return camp_.active ? &camp_ : nullptr;
  for (auto& card : owned_)
    if (card->id == id) return card->active ? card.get() : nullptr;
  return nullptr;
}
