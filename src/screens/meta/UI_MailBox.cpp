/*
 * Shows one mail with a running countdown and carries out its receipt. Set fills the row and
 * starts IETime, which redraws the time left each second. A tap stops that countdown, sends the
 * request and hands over to IEWaitForReceieve, which either resumes the countdown or calls Receive
 * to grant the item. The routines, receiving_ and resultNum belong to the current mail, so Set
 * resets them all.
 */
#include "screens/meta/UI_MailBox.h"

#include "core/BigNumber.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/ui/Image.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_DataLoading.h"
#include "player/MailGrant.h"
#include "screens/meta/Popup_MailBox.h"
#include "services/FirebaseManager.h"
#include "services/MailCountdown.h"
#include "services/MailReply.h"
#include "services/ReplyWait.h"
#include "ui/Palette.h"
#include "screens/meta/MetaUi.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "ui/UI_RewardItem.h"
#include "ui/UiPortrait.h"

void UI_MailBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Top).Size(1000, 180);
  ui.Image("Back", "panel").Fill().Raycast(false);
  ui.Image("RewardBox", "item_box_0").At(UiAlign::Left, 30, 10).Size(120, 120).Raycast(false)
      .Bind("imgRewardBox", imgRewardBox).Children([&] {
        ui.Image("RewardIcon", "icon_gold").Fill(14).Raycast(false)
            .Bind("imgRewardIcon", imgRewardIcon);
      });
  ui.Label("Count", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 24, 6).Size(132, 26)
      .Plain().NoWrap().Bind("textRewardBoxCount", textRewardBoxCount);
  ui.Label("Title", MetaUi::Text(125001), Palette::kBodySize).At(UiAlign::TopLeft, 184, -16)
      .Size(560, 36).Bold().TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleLeft)
      .Bind("textRewardTitle", textRewardTitle);
  ui.Label("Description", "", Palette::kBodySize).At(UiAlign::TopLeft, 184, -56).Size(560, 70)
      .Plain().Align(engine::TextAnchor::UpperLeft)
      .Bind("textRewardDescription", textRewardDescription);
  ui.Label("RemainTime", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 184, 14).Size(560, 30)
      .Plain().NoWrap().TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft)
      .Bind("textRemainTime", textRemainTime);
  ui.Button("ReceiveBtn", MetaUi::Text(kReceiveText), ButtonStyle::Gold).At(UiAlign::Right, -24, 0)
      .Size(210, 84).OnClick([this] { OnClickBtn(); });
}

std::optional<MailResult> UI_MailBox::GetMailDataFromObject(const nlohmann::json& mail) {
  // Anything but a JSON object is refused before FromJson sees it.
  return mail.is_object() ? MailResult::FromJson(mail) : std::nullopt;
}

bool UI_MailBox::Set(const nlohmann::json& mail) {
  std::optional<MailResult> parsed = GetMailDataFromObject(mail);
  // A refused mail leaves the row's former content untouched.
  if (!parsed) return false;
  return Set(*parsed);
}

bool UI_MailBox::Set(const MailResult& mail) {
  // Turns the seconds left into a fixed end time: 90 seconds at 12:00:00 ends at 12:01:30. Calling
  // this again later with the same mail would start its time afresh, which the overload with an
  // end time avoids.
  Set(mail, DateTime::UtcNow().AddSeconds(mail.remaining_time));
  return true;
}

void UI_MailBox::Set(const MailResult& mail, const DateTime& end) {
  // Stops the countdown or reply wait of the mail shown before. Left running, an old wait could go
  // on to grant the new mail's item, as Receive reads data. The stopped wait can no longer clear
  // receiving_, so that is done here.
  StopAllRoutines();
  resultNum = 0;
  receiving_ = false;
  data = mail;
  SetIcon();
  textRewardBoxCount->SetText(BigNumber::GetBigIntegerStringForKorean(data.count));
  // The message is the back end's text: shown as written, never as markup.
  textRewardDescription->SetText(data.message);
  textRewardDescription->SetPlayerWritten(true);
  endTime_ = end;
  RefreshTime(DateTime::UtcNow());
  // The countdown starts only on a visible row. It also ends at once unless popup is set and
  // shown, so both must be in place before Set.
  if (gameObject()->activeInHierarchy()) StartRoutine(IETime());
}

void UI_MailBox::SetIcon() {
  int id = static_cast<int>(data.item_id);
  imgRewardBox->SetSprite(UI_ItemCell::BoxOf(data.item_id, static_cast<E_Grade>(
                                                                UI_RewardItem::GetEquipmentGrade(id))));
  std::shared_ptr<const engine::Sprite> icon;
  // Cards show their hero's small face.
  if (UI_ItemCell::IsCard(data.item_id) && TableDataManager::Exists())
    if (auto card = TableDataManager::Instance()->GetCard(id - 1000))
      icon = UiPortrait::Face(card->character_small_img_name);
  imgRewardIcon->SetSprite(icon ? icon : UI_ItemCell::IconOf(data.item_id));
}

void UI_MailBox::RefreshTime(const DateTime& now) {
  textRemainTime->SetText(MailCountdown::Text(MailCountdown::SecondsLeft(endTime_, now)));
}

engine::Routine UI_MailBox::IETime() {
  while (true) {
    if (!popup || !popup->isShown()) co_return;
    DateTime now = DateTime::UtcNow();
    // Drawn before the check below, so the last text shown is the one for no time left. The time
    // is worked out from the clock on each pass, so late wake-ups do not add up.
    RefreshTime(now);
    if (MailCountdown::SecondsLeft(endTime_, now) <= 0) co_return;
    co_await engine::WaitForSeconds{1};
  }
}

void UI_MailBox::OnClickBtn() {
  // A second tap while a reply is pending would send the request twice.
  if (receiving_) return;
  StopAllRoutines();
  receiving_ = true;
  resultNum = 0;
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  // Shared between the request's callbacks and the waiting routine, which meet only through this
  // object.
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->ReceiveMailBox(data.idx, wait->OnSuccess(), wait->OnFailed());
  else
    wait->OnFailed()();
  StartRoutine(IEWaitForReceieve(wait));
}

engine::Routine UI_MailBox::IEWaitForReceieve(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, Popup_MailBox::kReplyWait);
  receiving_ = false;
  // A successful call is not enough: the reply must also confirm the mail. A wait that ends in any
  // other state counts as a failure.
  bool ok = wait->state() == ReplyWait::State::Succeeded && MailReply::ReceivedOne(wait->reply());
  // 0 means no result yet, 1 received and 2 failed.
  resultNum = ok ? 1 : 2;
  if (!ok) {
    Popup_MailBox::ReportFailure("mail " + data.idx + " was not received");
    // The tap stopped the countdown, so it is started again for a mail that stays in the list.
    StartRoutine(IETime());
    co_return;
  }
  Receive();
}

void UI_MailBox::Receive() {
  InventoryItemInfo item(static_cast<int>(data.item_id), data.count);
  bool granted = MailGrant::GrantOne(item);
  // Only the reward popup depends on the grant. The cover, the row and the list are handled either
  // way, since the mail has already been confirmed as received.
  if (granted) {
    if (Popup_Reward* reward = PopupManager::mailReward()) {
      reward->gameObject()->SetActive(true);
      reward->Show(item, FrameText::Get(Popup_MailBox::kRewardTitle));
    }
  }
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  gameObject()->SetActive(false);
  if (popup) popup->SetMailRefresh();
}
