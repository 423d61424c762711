#include "battle/BattleCardActor.h"

#include <algorithm>

#include "battle/BattleCard.h"
#include "core/BigNumber.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

engine::Color AttributeColor(E_Attribute attribute) {
  switch (attribute) {
    case E_Attribute::red:
      return Palette::Bad();
    case E_Attribute::blue:
      return Palette::Info();
    case E_Attribute::green:
      return Palette::Good();
    default:
      return Palette::Muted();
  }
}

const char* Role(E_Card type) {
  switch (type) {
    case E_Card::myLeader:
      return "Leader";
    case E_Card::bossEnemy:
      return "BOSS";
    case E_Card::camp:
      return "Camp";
    case E_Card::destructionGold:
    case E_Card::destructionExp:
    case E_Card::destructionStone:
      return "Target";
    case E_Card::attributeRed:
    case E_Card::attributeBlue:
    case E_Card::attributeGreen:
      return "Stone";
    default:
      return "";
  }
}

}  // namespace

void BattleCardActor::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(84, 112).Children([&] {
    ui.Image("Face").Fill().Color(Palette::Muted()).Bind("imgFace", imgFace);
    ui.Label("Name", "", Palette::kSmallSize).FillX(2, 2).At(UiAlign::Bottom, 0, 4).Size(80, 24)
        .Bind("textName", textName);
    ui.Image("HpBar").At(UiAlign::Top, 0, -10).Size(80, 10).Color(Palette::Shade())
        .Bind("goHpBar", goHpBar)
        .Children([&] {
          ui.Image("Fill").Fill(1).Color(Palette::Bad())
              .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
              .Bind("imgHpFill", imgHpFill);
        });
  });
}

void BattleCardActor::Show(const BattleCard& card, float px, float py, float now) {
  (void)now;
  gameObject()->SetActive(true);
  float scale = card.cardType == E_Card::bossEnemy ? 1.3f
                : card.cardType == E_Card::myFollower || card.cardType == E_Card::normalEnemy
                    ? 0.8f
                    : 1.0f;
  gameObject()->transform().SetLocalScale({scale, scale, 1});
  gameObject()->transform().SetAnchoredPosition({px, py});
  engine::Color face = AttributeColor(card.baseData.attribute);
  if (card.isDead) face = Palette::Muted();
  if (imgFace) imgFace->SetColor(face);
  if (textName) {
    std::string role = Role(card.cardType);
    textName->SetText(role.empty() ? std::to_string(card.baseData.idx) : role);
  }
  const bool hasHp = card.cardType != E_Card::myFollower;
  if (goHpBar) goHpBar->SetActive(hasHp);
  if (hasHp && imgHpFill) imgHpFill->SetFillAmount(BigNumber::GetFloat(card.nowHp, card.maxHp));
}
