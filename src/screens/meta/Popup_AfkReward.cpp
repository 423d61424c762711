/*
 * Pays the idle reward and shows what was paid. Show looks up the stage the user played last, lets
 * IdleReward::Pay settle the payment and only then opens the window, so the labels and cells
 * display a payout already made and closing claims nothing more. From the close, control passes on
 * to the attendance check.
 */
#include "screens/meta/Popup_AfkReward.h"

#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "player/IdleReward.h"
#include "player/UserInfoManager.h"
#include "screens/meta/LaunchGreeting.h"
#include "screens/meta/MetaUi.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_AfkReward::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(760, 520).Title(MetaUi::Text(124020)).Children([&] {
    ui.Label("Away", MetaUi::Text(124026)).At(UiAlign::Top, 0, -80).Size(600, 34)
        .TextColor(Palette::Muted());
    ui.Label("Time", "").At(UiAlign::Top, 0, -116).Size(600, 50).FontSize(Palette::kTitleSize)
        .Bold().Bind("textTime", textTime);
    ui.Row("Rewards").At(UiAlign::Center, 0, -40).Size(560, 230).Spacing(80)
        .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
          for (int i = 0; i < 2; ++i) {
            ui.Object(i == 0 ? "Gold" : "Exp").Size(200, 230).Children([&] {
              rewards[i] = ui.Widget<UI_RewardItem>("Item").At(UiAlign::Top, 0, 0).Size(150, 190)
                               .object()->GetComponent<UI_RewardItem>();
              ui.NoteBinding("rewards" + std::to_string(i), rewards[i]->gameObject());
              // A reference, so that Bind fills the member itself; a copy of the pointer would
              // leave textGoldPerMin and textExpPerMin null.
              engine::Text*& rate = i == 0 ? textGoldPerMin : textExpPerMin;
              ui.Label("PerMin", "").At(UiAlign::Bottom, 0, 0).Size(200, 34)
                  .FontSize(Palette::kSmallSize).TextColor(Palette::Muted())
                  .Bind(i == 0 ? "textGoldPerMin" : "textExpPerMin", rate);
            });
          }
        });
    ui.Button("OkBtn", MetaUi::Text(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 24)
        .Size(260, 72).OnClick([this] { OnClickClose(); });
  });
}

void Popup_AfkReward::Show() {
  const UserInfo::User* user = UserInfoManager::user();
  std::shared_ptr<DatabaseStage::StageData> stage;
  if (user && TableDataManager::Exists())
    stage = TableDataManager::Instance()->GetStageDataByIdx(user->lastPlayStage);
  std::optional<IdleReward::Payout> payout = stage ? IdleReward::Pay(*stage) : std::nullopt;
  // No user, no tables, no stage row or nothing due all end here: the popup is hidden without
  // OpenModal, and this class does not open the attendance.
  if (!payout) {
    gameObject()->SetActive(false);
    return;
  }
  OpenModal({.tap = true});
  // Hours are not folded into days: 135 minutes gives 2 and 15, 1500 gives 25 and 0.
  textTime->SetText(MetaUi::Text(90009, {"", MetaUi::Grouped(payout->minutes / 60),
                                         std::to_string(payout->minutes % 60)}));
  textGoldPerMin->SetText(MetaUi::Text(90007, {MetaUi::Grouped(stage->afk_gold_amount)}));
  textExpPerMin->SetText(MetaUi::Text(90007, {MetaUi::Grouped(stage->afk_exp_amount)}));
  // The order follows Build: cell 0 is the gold one, cell 1 the experience one.
  rewards[0]->SetData({102, payout->gold});
  rewards[1]->SetData({901, payout->exp});
}

// The attendance follows the idle reward, once it is closed.
void Popup_AfkReward::OnClickClose() {
  // The OK button and the back key both come through here; the attendance opens only if CloseModal
  // returns true.
  if (CloseModal()) LaunchGreeting::OpenAttendance();
}
