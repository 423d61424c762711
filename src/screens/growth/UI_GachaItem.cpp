/*
 * Lays out one draw panel, fills it for a given kind and passes its clicks on to the gacha popup.
 * Set stores the kind and both click handlers read it back, so a panel has to be Set before its
 * buttons act for the right kind. Count label, price and button share a slot index from 0 to 2,
 * and the same index travels to the popup as the order of the draw. Nothing is drawn or paid for
 * here.
 */
#include "screens/growth/UI_GachaItem.h"

#include "core/BigNumber.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/GachaRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_Gacha.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {

// Indexed by the kind's number. Treasure has no entry, which is why Set must return for treasure
// before it reads this table.
constexpr int kTitles[] = {60003, 60004, 60005};
// The treasure panel's fixed title.
constexpr int kTreasureTitle = 60007;
constexpr int kCountLabels[] = {60010, 60011, 60012};
constexpr const char* kIcons[] = {"icon_card", "icon_weapon", "icon_horse", "icon_treasure"};

}  // namespace

void UI_GachaItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(288, 500);
  ui.Panel("Frame").Fill().Children([&] {
    ui.Label("Title", "", Palette::kBodySize).At(UiAlign::Top, 0, -14).Size(270, 40).Bold()
        .NoWrap().BestFit(16, Palette::kBodySize).Bind("textTitle", textTitle);
    ui.Image("Icon", "icon_card").At(UiAlign::Top, 0, -64).Size(120, 120).Raycast(false)
        .Bind("imgIcon", imgIcon);
    ui.Image("Alarm", "badge").At(UiAlign::TopRight, -10, -10).Size(28, 28).Raycast(false)
        .Active(false).Bind("goAlarm", goAlarm);
    ui.Button("InfoBtn", "?", ButtonStyle::Grey).At(UiAlign::TopLeft, 10, -58).Size(44, 44)
        .OnClick([this] { OnClickInfoBtn(); }).Bind("btnInfo", btnInfo);
    ui.Image("GaugeBack", "gauge_back").At(UiAlign::Top, 0, -196).Size(240, 18).Raycast(false)
        .Bind("goGauge", goGauge).Children([&] {
          ui.Image("GaugeFill", "gauge_fill").Fill(2).Raycast(false)
              .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
              .Bind("imgGaugeFilled", imgGaugeFilled);
        });
    // Offsets count up from the bottom edge: slot 0 sits at 16 + 2 * 78 = 172, slot 1 at 94 and
    // slot 2 at 16, which leaves 8 between buttons 70 high. The click handler copies i, because
    // the loop variable is gone by the time of a click.
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i);
      ui.Button("DrawBtn" + n, "", i == 2 ? ButtonStyle::Gold : ButtonStyle::Blue)
          .At(UiAlign::Bottom, 0, 16 + (2 - i) * 78).Size(250, 70)
          .OnClick([this, i] { OnClickGachaBtn(i); }).Bind("btnDraws" + n, btnDraws[i])
          .Children([&] {
            ui.Label("Count", "", Palette::kSmallSize).At(UiAlign::Top, 0, -4).Size(230, 28)
                .Bold().NoWrap().TextColor(i == 2 ? Palette::Ink() : Palette::Text())
                .Bind("textCounts" + n, textCounts[i]);
            ui.Image("Dia", "icon_dia").At(UiAlign::Bottom, -44, 6).Size(28, 28).Raycast(false);
            ui.Label("Price", "", Palette::kSmallSize).At(UiAlign::Bottom, 16, 4).Size(120, 30)
                .NoWrap().Bold().TextColor(i == 2 ? Palette::Ink() : Palette::Text())
                .Bind("textPrices" + n, textPrices[i]);
          });
    }
  });
}

void UI_GachaItem::Set(E_Gacha kind) {
  type = kind;
  imgIcon->SetSprite(UiSprites::Get(kIcons[static_cast<int>(kind)]));
  for (int i = 0; i < 3; ++i) {
    textCounts[i]->SetText(FrameText::Get(kCountLabels[i]));
    textPrices[i]->SetText(
        BigNumber::GetBigIntegerStringForKorean(BigInteger(GachaRules::GetPrice(kind, i))));
  }
  // Treasure shows no level, so the gauge and the information button go away; other kinds switch
  // them on again in case the panel showed treasure before.
  bool levelled = kind != E_Gacha::treasure;
  goGauge->SetActive(levelled);
  btnInfo->SetActive(levelled);
  if (!levelled) {
    textTitle->SetText(FrameText::Get(kTreasureTitle));
    goAlarm->SetActive(false);
    return;
  }
  // Progress needs a loaded user. Without one the counts and prices are already filled, while the
  // title, gauge amount and badge keep their last look.
  if (!UserInfoManager::user()) return;
  const auto& info = GachaRules::Info(UserInfoManager::store(), kind);
  GachaRules::Progress progress = GachaRules::GetProgress(info, kind);
  int title = kTitles[static_cast<int>(kind)];
  // At the top level the title's argument is the word MAX in place of the number.
  textTitle->SetText(FrameText::Get(title, {progress.isMax ? "MAX" : std::to_string(info.level)}));
  imgGaugeFilled->SetFillAmount(progress.fill);
  goAlarm->SetActive(GachaRules::HasUnclaimedReward(info));
}

void UI_GachaItem::OnClickGachaBtn(int order) {
  if (Popup_Gacha* gacha = Popup_Gacha::Instance()) gacha->OnClickGachaBtn(type, order, false);
}

void UI_GachaItem::OnClickInfoBtn() {
  if (Popup_Gacha* gacha = Popup_Gacha::Instance())
    gacha->OnClickInfoBtn(static_cast<int>(type));
}

// Starts from 1.06 each time rather than multiplying the present scale, so repeated calls don't
// make the panel grow.
void UI_GachaItem::PlayShow() {
  transform().SetLocalScale({1.06f, 1.06f, 1});
  engine::Tweens::DOScale(transform(), 1.0f, 0.2f);
}
