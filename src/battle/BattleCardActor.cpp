/*
 * Builds the picture of a battle card and repaints it from the card's state. Build lays out the
 * widgets and binds them to the member pointers, and each later call of Show sets scale, place,
 * visibility and HP fill from the card it is given. The face is the one part that is cached, since
 * it is redrawn just when the card's id or index differs from the last one shown.
 */
#include "battle/BattleCardActor.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleArt.h"
#include "battle/BattleCard.h"
#include "core/BigNumber.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {

const char* Role(E_Card type) {
  switch (type) {
    case E_Card::myLeader:
      return "LEADER";
    case E_Card::bossEnemy:
      return "BOSS";
    default:
      return "";
  }
}

// Empty for a card without an enemy row, such as the leader, and while no table manager exists.
std::string EnemyName(const BattleCard& card) {
  if (!card.enemyData || !TableDataManager::Instance()) return "";
  return TableDataManager::Instance()->GetLocalString(card.enemyData->name_string_idx);
}

}  // namespace

void BattleCardActor::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(84, 112).Children([&] {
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
    ui.Label("Role", "", Palette::kSmallSize)
        .At(UiAlign::Top, 0, 40)
        .Size(120, 24)
        .Bold()
        .TextColor(Palette::Gold())
        .Bind("textRole", textRole);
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

void BattleCardActor::Show(const BattleCard& card, float px, float py, float now) {
  gameObject()->SetActive(true);
  const bool isCamp = card.cardType == E_Card::camp;
  float scale = card.cardType == E_Card::bossEnemy ? 1.35f
                : card.cardType == E_Card::myFollower || card.cardType == E_Card::normalEnemy ? 0.8f
                : isCamp                                                                      ? 1.2f
                         : 1.0f;
  gameObject()->transform().SetLocalScale({scale, scale, 1});
  // A swing leans the card towards its foe for a fifth of a second.
  const float lean = std::clamp(1 - (now - attackAt_) / 0.2f, 0.0f, 1.0f);
  // Own cards lean right and the others left. An attack at 10.0 seen at 10.1 gives a lean of 0.5,
  // so an own card sits 7 to the right and 3 up.
  const float towards = card.isMyCard() ? 1.0f : -1.0f;
  gameObject()->transform().SetAnchoredPosition({px + towards * 14 * lean, py + 6 * lean});

  if (face) face->gameObject()->SetActive(!isCamp);
  if (imgFace) imgFace->gameObject()->SetActive(isCamp);
  if (isCamp) {
    if (textName) textName->SetText("");
  } else if (face && (shownId_ != card.id || shownIdx_ != card.baseData.idx)) {
    // The face is drawn once per card it shows, not every frame.
    shownId_ = card.id;
    // The index is compared as well as the id because StageBattle reuses pooled cards under the id
    // they got when created.
    shownIdx_ = card.baseData.idx;
    if (card.item)
      face->SetCardInfo(*card.item);
    else
      face->SetCard(card.baseData, EnemyName(card), card.level, 0);
  }
  if (textRole) textRole->SetText(Role(card.cardType));
  // Followers get no bar, as StageBattle gives them no HP.
  const bool hasHp = card.cardType != E_Card::myFollower;
  if (goHpBar) goHpBar->SetActive(hasHp);
  if (hasHp && imgHpFill) imgHpFill->SetFillAmount(BigNumber::GetFloat(card.nowHp, card.maxHp));
  if (face) face->gameObject()->SetActive(!isCamp);
}
