#include "battle/views/shared/BattleCardActor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/views/shared/BattleArt.h"
#include "battle/rules/shared/BattleCard.h"
#include "battle/views/shared/UI_StatusMark.h"
#include "core/BigNumber.h"
#include "data/GameConfig.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/TableDataManager.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"
#include "ui/UI_CardFace.h"

namespace {

std::string Role(E_Card type) {
  switch (type) {
    case E_Card::myLeader:
      return TextTable::Get(125503);
    case E_Card::bossEnemy:
    case E_Card::tierBoss:
      return TextTable::Get(125504);
    default:
      return "";
  }
}

// The picture of a destruction target or an attribute stone; null for every other card.
const char* TargetIcon(E_Card type) {
  switch (type) {
    case E_Card::destructionGold:
      return "icon_gold";
    case E_Card::destructionExp:
      return "icon_exp";
    case E_Card::destructionStone:
      return "icon_stone_purple";
    case E_Card::attributeRed:
      return "icon_stone_red";
    case E_Card::attributeBlue:
      return "icon_stone_blue";
    case E_Card::attributeGreen:
      return "icon_stone_green";
    default:
      return nullptr;
  }
}

std::string CardName(const BattleCard& card) {
  if (!TableDataManager::Instance()) return "";
  if (card.cardType == E_Card::myLeader) {
    // The leader stands for its leader row, which names it as the troop screen does.
    auto row = DatabaseUser::LeaderData::LeaderDataMap.find(card.baseData.idx);
    if (row == DatabaseUser::LeaderData::LeaderDataMap.end() || !row->second) return "";
    return TableDataManager::Instance()->GetLocalString(row->second->name);
  }
  if (card.cardType == E_Card::raidBoss) {
    // The raid boss stands for its raid row, which names it as the lobby does.
    auto row = DatabaseStage::RaidData::RaidDataMap.find(card.baseData.idx);
    if (row == DatabaseStage::RaidData::RaidDataMap.end() || !row->second) return "";
    return TableDataManager::Instance()->GetLocalString(row->second->name_string_idx);
  }
  if (card.cardType == E_Card::tierEnemy || card.cardType == E_Card::tierBoss) {
    // A tier foe stands for its tier enemy row, which carries its name.
    auto row = DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataMap.find(card.baseData.idx);
    if (row == DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataMap.end() || !row->second)
      return "";
    return TableDataManager::Instance()->GetLocalString(row->second->name_string_idx);
  }
  if (!card.enemyData) return "";
  return TableDataManager::Instance()->GetLocalString(card.enemyData->name_string_idx);
}

}  // namespace

void BattleCardActor::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(84, 112).Group(1).Children([&] {
    ui.Widget<UI_CardFace>("Face").Fill().Bind("face", face);
    ui.Image("Camp")
        .At(UiAlign::Center, 0, 10)
        .Size(110, 110)
        .Sprite(BattleArt::Camp())
        .Raycast(false)
        .Active(false)
        .Bind("imgFace", imgFace)
        .Children([&] {
          ui.Label("Name", "", Palette::kSmallSize)
              .At(UiAlign::Bottom, 0, -16)
              .Size(110, 22)
              .Bold()
              .Bind("textName", textName);
        });
    ui.Image("Target").At(UiAlign::Center).Size(96, 96).Active(false).Bind("imgTarget", imgTarget);
    ui.Label("Role", "", Palette::kSmallSize)
        .At(UiAlign::Top, 0, 40)
        .Size(120, 24)
        .Bold()
        .TextColor(Palette::Gold())
        .Bind("textRole", textRole);
    // Over the role line: the leader wears its marks above its name.
    ui.Widget<UI_StatusMark>("StatusMark").At(UiAlign::Top, 0, 78).Bind("statusMark", statusMark);
    ui.Image("HpBar")
        .At(UiAlign::Top, 0, 16)
        .Size(80, 10)
        .Color(Palette::Shade())
        .Bind("goHpBar", goHpBar)
        .Children([&] {
          ui.Image("Fill")
              .Fill(1)
              .Color(Palette::Bad())
              .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
              .Bind("imgHpFill", imgHpFill);
        });
  });
}

float BattleCardActor::ScaleOf(E_Card type) {
  switch (type) {
    case E_Card::raidBoss:
      return 1.6f;
    case E_Card::bossEnemy:
    case E_Card::tierBoss:
      return 1.35f;
    case E_Card::camp:
      return 1.2f;
    case E_Card::myFollower:
    case E_Card::normalEnemy:
      return 0.8f;
    default:
      return 1.0f;
  }
}

void BattleCardActor::Show(const BattleCard& card, float px, float py, float now) {
  // A fallen foe fades where it fell instead of drifting on through the party; once gone it
  // stays hidden, its parts not woken every frame only to be hidden again.
  const float presence = card.isMyCard() ? 1.0f : Presence(card, now);
  gameObject()->SetActive(presence > 0.01f);
  const bool isCamp = card.cardType == E_Card::camp;
  const float scale = ScaleOf(card.cardType);
  gameObject()->transform().SetLocalScale({scale, scale, 1});
  // A swing leans the card towards its foe for a fifth of a second.
  const float lean = std::clamp(1 - (now - attackAt_) / 0.2f, 0.0f, 1.0f);
  const float towards = card.isMyCard() ? 1.0f : -1.0f;
  gameObject()->transform().SetAnchoredPosition({px + towards * 14 * lean, py + 6 * lean});

  const char* target = TargetIcon(card.cardType);
  if (face) face->gameObject()->SetActive(!isCamp && !target);
  if (imgFace) imgFace->gameObject()->SetActive(isCamp);
  if (imgTarget) imgTarget->gameObject()->SetActive(target != nullptr);
  if (target) {
    if (imgTarget && shownIdx_ != static_cast<int>(card.cardType) + 10000) {
      shownIdx_ = static_cast<int>(card.cardType) + 10000;
      imgTarget->SetSprite(UiSprites::Get(target));
    }
    if (imgTarget) imgTarget->SetColor(card.isDead ? Palette::Muted() : engine::Color{1, 1, 1, 1});
  } else if (isCamp) {
    if (textName) textName->SetText("");
  } else if (face && (shownId_ != card.id || shownIdx_ != card.baseData.idx)) {
    // The face is drawn once per card it shows, not every frame.
    shownId_ = card.id;
    shownIdx_ = card.baseData.idx;
    if (card.item)
      face->SetCardInfo(*card.item);
    else
      face->SetCard(card.baseData, CardName(card), card.level, 0);
  }
  if (textRole) textRole->SetText(Role(card.cardType));
  // Every fighting card wears its bar, the party's in its own colour; a broken target has none.
  // The raid's boss wears one too: its HP has no end, so its bar stays full (the raid counts
  // the damage instead).
  const bool hasHp = !(target && card.isDead);
  if (goHpBar) goHpBar->SetActive(hasHp);
  if (hasHp && imgHpFill) {
    imgHpFill->SetFillAmount(HpFill(card, now));
    imgHpFill->SetColor(card.isMyCard() ? Palette::Good() : Palette::Bad());
  }
  if (statusMark) {
    const E_StatusEffect mark =
        now < card.statusEffectUntil ? card.statusEffect : E_StatusEffect::none;
    const bool showing = statusMark->gameObject()->activeSelf();
    if (mark != statusMark->shown() || showing != (mark != E_StatusEffect::none))
      statusMark->Set(mark);
  }
  if (face) face->gameObject()->SetActive(!isCamp && !target);
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(presence);
}

float BattleCardActor::Presence(const BattleCard& card, float now) {
  if (!card.isDead) {
    deadSince_ = -1;
    return 1;
  }
  if (deadSince_ < 0) deadSince_ = now;
  return std::clamp(1 - (now - deadSince_) / kFadeTime, 0.0f, 1.0f);
}

float BattleCardActor::HpFill(const BattleCard& card, float now) {
  // The share left is worked out again only when the HP moved (a big division). A hero of the
  // party has no HP of its own to lose: its bar stays full.
  if (!hpKnown_ || card.nowHp != hpNow_ || card.maxHp != hpMax_) {
    hpNow_ = card.nowHp;
    hpMax_ = card.maxHp;
    hpGoal_ = card.maxHp > BigInteger(0)
                  ? std::clamp(BigNumber::GetFloat(card.nowHp, card.maxHp), 0.0f, 1.0f)
                  : 1.0f;
    hpKnown_ = true;
  }
  const float goal = hpGoal_;
  const float set = GameConfig::Exists() ? GameConfig::Instance()->hpBarChangeSpeed : 0.0f;
  const float speed = set > 0 ? set : kDefaultHpSpeed;
  if (hpCardId_ != card.id || now < hpAt_) {
    // A card new to this actor shows its bar as it is.
    hpCardId_ = card.id;
    hpShown_ = goal;
  } else {
    const float step = speed * (now - hpAt_);
    hpShown_ = goal < hpShown_ ? std::max(goal, hpShown_ - step) : std::min(goal, hpShown_ + step);
  }
  hpAt_ = now;
  return hpShown_;
}
