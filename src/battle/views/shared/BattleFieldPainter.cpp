#include "battle/views/shared/BattleFieldPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/SystemManager.h"
#include "battle/rules/shared/BattleCard.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/DamageText.h"
#include "engine/GameObject.h"
#include "player/CardInfo.h"
#include "player/LeaderInfo.h"
#include "player/UserInfoManager.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

// An actor stays with its card id while that card is shown, which lets its bar and fade run on
// between frames. A pooled actor comes back inactive, and the Show that follows in Draw wakes it.
BattleCardActor* BattleFieldPainter::ActorFor(int cardId) {
  auto it = actors_.find(cardId);
  if (it != actors_.end()) return it->second;
  BattleCardActor* actor = nullptr;
  if (!actorPool_.empty()) {
    actor = actorPool_.back();
    actorPool_.pop_back();
  } else {
    actor = ScreenBuilder::Make<BattleCardActor>(world_, "Card");
  }
  actor->cardId = cardId;
  actors_[cardId] = actor;
  return actor;
}

void BattleFieldPainter::Draw(BattleManager& b) {
  if (!world_) return;
  const float now = static_cast<float>(b.now());
  // Kept between frames, so a frame's drawing makes no lists.
  std::vector<BattleCard*>& cards = cards_;
  cards.clear();
  if (BattleCard* leader = b.leaderCard()) cards.push_back(leader);
  for (BattleCard* card : b.myFollowerCard()) cards.push_back(card);
  if (BattleCard* camp = b.campCard()) cards.push_back(camp);
  partyCame_ = partyCame_ || b.leaderCard();
  if (!foesCame_ && !b.enemyCards().empty()) {
    if (foesOutAt_ < 0) foesOutAt_ = now;
    foesCame_ = WaveInPlace(b) || now - foesOutAt_ > kHoldLimit || now < foesOutAt_;
  }
  if (foesCame_ || foeStandIns_.empty())
    for (BattleCard* card : b.enemyCards()) cards.push_back(card);
  if (!partyCame_)
    for (BattleCard& card : partyStandIns_)
      if (StandsWhole(card)) cards.push_back(&card);
  if (!foesCame_)
    for (BattleCard& card : foeStandIns_)
      if (StandsWhole(card)) cards.push_back(&card);
  std::vector<int>& shown = shownIds_;
  shown.clear();
  for (BattleCard* card : cards) {
    shown.push_back(card->id);
    ActorFor(card->id)->Show(*card, PixelX(card->x), PixelY(card->y), now);
  }
  // The binary search below needs the ids in order.
  std::sort(shown.begin(), shown.end());
  for (auto it = actors_.begin(); it != actors_.end();) {
    if (std::binary_search(shown.begin(), shown.end(), it->first)) {
      ++it;
      continue;
    }
    // Show no longer runs for this actor, so it must be hidden here before it is pooled. The erase
    // returns the next entry, which is why only the kept branch advances the iterator.
    it->second->gameObject()->SetActive(false);
    actorPool_.push_back(it->second);
    it = actors_.erase(it);
  }
  for (Floating& number : numbers_) {
    if (!number.text->gameObject()->activeSelf()) continue;
    if (now >= number.until) {
      number.text->gameObject()->SetActive(false);
      continue;
    }
    // The life already spent, as a share of the whole, scales the rise: at half its life a number
    // has climbed half of kNumberRise. Its x is read back from the transform to keep the lane's
    // sideways shift.
    const float rise = (kNumberLife - (number.until - now)) / kNumberLife * kNumberRise;
    auto& t = number.text->gameObject()->transform();
    t.SetAnchoredPosition({t.anchoredPosition().x, number.y + rise});
  }
}

bool BattleFieldPainter::WaveInPlace(const BattleManager& b) const {
  // The wave has marched up to the line its stand-ins hold once its front stands there.
  float standIn = std::numeric_limits<float>::max();
  for (const BattleCard& card : foeStandIns_) standIn = std::min(standIn, card.x);
  float front = std::numeric_limits<float>::max();
  for (const BattleCard* card : b.enemyCards())
    if (!card->isDead) front = std::min(front, card->x);
  return front <= standIn + kInPlace;
}

bool BattleFieldPainter::StandsWhole(const BattleCard& card) const {
  // Half the widest part of a card's picture (its role line) at its drawn size.
  const float half = kStandInHalfWidth * BattleCardActor::ScaleOf(card.cardType);
  const float edge = world_->transform().rect().width / 2;
  // Measured from the field's centre: a card 300 pixels out with a half width of 60 needs an edge
  // at 360 or more, or it would be cut off and is left out.
  return std::fabs(PixelX(card.x)) + half <= edge;
}

void BattleFieldPainter::SetStandIns(std::vector<BattleCard> party, std::vector<BattleCard> foes) {
  partyStandIns_ = std::move(party);
  foeStandIns_ = std::move(foes);
  int id = -1;
  for (std::vector<BattleCard>* side : {&partyStandIns_, &foeStandIns_})
    for (BattleCard& card : *side) card.id = id--;
}

std::vector<BattleCard> BattleFieldPainter::PartyStandIns(const BattleManager& battle) {
  std::vector<BattleCard> party;
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* record = records ? records->userInfo() : nullptr;
  if (!record) return party;
  std::vector<CardInfo*> heroes;
  // Empty slots are skipped and the heroes close ranks: with only slots 0 and 2 filled, places are
  // asked for two heroes.
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot)
    if (CardInfo* card = record->inventory.GetCardInNowTroop(slot)) heroes.push_back(card);
  const auto places = battle.PartyPositions(static_cast<int>(heroes.size()));
  BattleCard leader;
  leader.Reset(E_Card::myLeader);
  leader.baseData =
      CardBaseData(LeaderInfo(static_cast<E_Leader>(record->inventory.GetNowTroop().leader)));
  // Place 0 is the leader's and hero k takes place k + 1. The x of each place is negated to put it
  // on the party's side.
  leader.x = -places[0][0];
  leader.y = places[0][1];
  party.push_back(leader);
  for (size_t k = 0; k < heroes.size() && k + 1 < places.size(); ++k) {
    BattleCard hero;
    hero.Reset(E_Card::myFollower);
    hero.item = *heroes[k];
    hero.level = heroes[k]->level;
    hero.baseData = CardBaseData(*heroes[k]);
    hero.x = -places[k + 1][0];
    hero.y = places[k + 1][1];
    party.push_back(hero);
  }
  return party;
}

BattleFieldPainter::Floating* BattleFieldPainter::SlotFor(float baseX, float baseY, float now,
                                                          int& lane) {
  // Marks the lanes held by live numbers near this spot, meaning within both kNearX and kLaneStep
  // of it. Numbers elsewhere do not count.
  bool used[kLanes] = {};
  Floating* oldest = nullptr;
  for (Floating& number : numbers_) {
    if (!number.text->gameObject()->activeSelf() || now >= number.until) continue;
    if (std::fabs(number.baseX - baseX) >= kNearX || std::fabs(number.baseY - baseY) >= kLaneStep)
      continue;
    used[number.lane] = true;
    // Each number gets the same life, so the one that ends first is the oldest.
    if (!oldest || number.until < oldest->until) oldest = &number;
  }
  lane = -1;
  // Takes the lowest free lane: with 0 and 2 in use, the new number gets 1.
  for (int i = 0; i < kLanes && lane < 0; ++i)
    if (!used[i]) lane = i;
  if (lane < 0) {
    // Every lane is taken: the oldest number of this spot gives way.
    lane = oldest->lane;
    return oldest;
  }
  // A lane is free, but a text is still needed: an ended one is reused before a new one is made.
  // At kNumberPool texts the result is null and Number shows nothing.
  for (Floating& number : numbers_)
    if (!number.text->gameObject()->activeSelf() || now >= number.until) return &number;
  if (static_cast<int>(numbers_.size()) >= kNumberPool) return nullptr;
  engine::GameObject* go = engine::GameObject::Create("Number", world_);
  go->transform().MakeRect();
  go->transform().SetSizeDelta({200, 40});
  auto* text = go->AddComponent<engine::Text>();
  text->SetFontSize(Palette::kBodySize);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetFontStyle(engine::Text::FontStyle::Bold);
  text->SetUnitColor(Palette::Unit());
  numbers_.push_back({text, 0, 0, 0, 0, 0});
  return &numbers_.back();
}

void BattleFieldPainter::Number(const BattleCard& target, const BigInteger& change, E_Attack type,
                                E_Critical critical, float now) {
  if (!world_) return;
  if (SystemManager::Exists() && !SystemManager::Instance()->isHpDamageOn) return;
  const float baseX = PixelX(target.x);
  // Over a card drawn larger the lanes start higher, clear of its taller picture.
  const float grown = std::max(0.0f, BattleCardActor::ScaleOf(target.cardType) - 1.0f);
  // Only cards drawn above full size lift the lanes: a raid boss at 1.6 adds 0.6 of
  // kCardHalfHeight, a follower at 0.8 adds nothing.
  const float baseY = PixelY(target.y) + kNumberBase + grown * kCardHalfHeight;
  int lane = 0;
  Floating* slot = SlotFor(baseX, baseY, now, lane);
  if (!slot) return;
  slot->text->gameObject()->SetActive(true);
  slot->text->SetText(DamageText::ShortForm(change));
  slot->text->SetColor(NumberColor(type, critical));
  slot->until = now + kNumberLife;
  // The spot is stored without the lane's shift, since SlotFor compares spots and not drawn
  // positions.
  slot->baseX = baseX;
  slot->baseY = baseY;
  slot->lane = lane;
  slot->y = baseY + kLaneStep * static_cast<float>(lane);
  // Lanes lean left and right in turn so two close numbers do not read as one.
  const float shift = lane == 0 ? 0.0f : (lane % 2 == 1 ? kLaneShift : -kLaneShift);
  auto& t = slot->text->gameObject()->transform();
  // Lane 0 sits centred, odd lanes lean by kLaneShift and the other even ones by its negative.
  t.SetAnchoredPosition({baseX + shift, slot->y});
  // Drawn over the cards, whichever actor was made last.
  t.SetSiblingIndex(t.parent() ? t.parent()->childCount() - 1 : 0);
}

engine::Color BattleFieldPainter::NumberColor(E_Attack type, E_Critical critical) {
  // The critical and fatal looks keep their own colour; only the plain look turns green
  // for a heal.
  if (critical == E_Critical::fatal) return Palette::Bad();
  if (critical == E_Critical::critical) return Palette::Gold();
  return type == E_Attack::heal ? Palette::Good() : Palette::Text();
}

void BattleFieldPainter::Attacked(const BattleCard& card, float now) {
  // Looks the actor up without making one, so a swing by a card that is not drawn is ignored.
  auto it = actors_.find(card.id);
  if (it != actors_.end()) it->second->Attacked(now);
}
