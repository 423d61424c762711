/*
 * Fetches the player's mail list, shows it in a small pool of reused rows and grants the rewards
 * of a receive-all. Show opens the screen and calls SetMailRefresh, whose routine waits for the
 * reply and ends in ShowList or in a failure path. ShowList stores the mails and their end times,
 * and OnScroll maps them onto the row objects. A successful receive-all passes through Receive and
 * then back to SetMailRefresh. checkNum (list) and resultNum (receive-all) hold 0 while pending, 1
 * on success and 2 on failure.
 */
#include "screens/meta/Popup_MailBox.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_DataLoading.h"
#include "player/MailGrant.h"
#include "screens/meta/MetaScroll.h"
#include "screens/meta/UI_MailBox.h"
#include "services/FirebaseManager.h"
#include "services/MailReply.h"
#include "services/ReplyWait.h"
#include "ui/Palette.h"
#include "screens/meta/MetaUi.h"
#include "ui/ScreenBuilder.h"

void Popup_MailBox::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1100, 660).Title(MetaUi::Text(125035)).Children([&] {
    ScreenNode list = ui.ScrollView("Scroll").Fill(40, 76, 40, 120).Bind("scroll", scroll);
    content_ = MetaScroll::ManualContent(list);
    ui.Label("XMail", MetaUi::Text(125036), Palette::kBodySize).At(UiAlign::Center)
        .Size(600, 60).TextColor(Palette::Muted()).Active(false).Bind("xMail", xMail);
    ui.Button("ReceiveAllBtn", MetaUi::Text(kReceiveAllText), ButtonStyle::Gold)
        .At(UiAlign::Bottom, 0, 24).Size(340, 80).OnClick([this] { OnClickReceiveAllBtn(); })
        .Bind("receiveAllBtn", receiveAllBtn);
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
        .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
  });
  // The listener ignores the reported value, because OnScroll works from the content's own
  // position.
  scroll->onValueChanged.AddListener([this](engine::Vec2) { OnScroll(); });
}

bool Popup_MailBox::isShown() const {
  return gameObject()->activeInHierarchy();
}

// The detail in what goes only to the log; the player sees one fixed network text.
void Popup_MailBox::ReportFailure(const std::string& what) {
  engine::Log::Error("mail box: " + what);
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kNetworkText);
}

void Popup_MailBox::Show() {
  if (!PassGate()) return;
  // Undoes the look an earlier empty list may have left; ShowList sets both objects again once the
  // reply is in.
  xMail->SetActive(false);
  receiveAllBtn->SetActive(true);
  OpenModal({.tap = true});
  SetMailRefresh();
}

void Popup_MailBox::SetMailRefresh() {
  checkNum = 0;
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  // Replacing listWait_ is what retires an earlier request, since its routine compares its own
  // wait with this one when it wakes.
  listWait_ = ReplyWait::Make();
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->CheckUserMailBox(listWait_->OnSuccess(), listWait_->OnFailed());
  else
    listWait_->OnFailed()();
  StartRoutine(IECheckRoutine(listWait_));
}

engine::Routine Popup_MailBox::IECheckRoutine(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, kReplyWait);
  if (wait != listWait_) co_return;  // a newer request took over
  checkNum = wait->state() == ReplyWait::State::Succeeded ? 1 : 2;
  if (checkNum == 1)
    OnCheckSuccess();
  else
    OnCheckFailed();
}

// The client's mailResult, when set, takes precedence over the reply held by the wait. A reply
// that can't be parsed counts as a failure, so checkNum goes from 1 to 2 and the old list is
// dropped.
void Popup_MailBox::OnCheckSuccess() {
  const nlohmann::json& reply = FirebaseManager::Exists() && FirebaseManager::Instance()->mailResult
                                    ? *FirebaseManager::Instance()->mailResult
                                    : listWait_->reply();
  std::string error;
  std::optional<std::vector<MailResult>> mails = MailReply::List(reply, error);
  if (!mails) {
    checkNum = 2;
    ReportFailure(error);
    ReturnAllBox();
    mails_.clear();
    ends_.clear();
    return;
  }
  ShowList(*mails);
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
}

void Popup_MailBox::ShowList(const std::vector<MailResult>& mails) {
  // Must come before OnScroll: it resets nowRow_ and the row numbers, without which a new list at
  // the same position would keep showing the old mails.
  ReturnAllBox();
  mails_ = mails;
  ends_.clear();
  DateTime now = DateTime::UtcNow();
  // End times are fixed from one reading of the clock, so a mail with 90 seconds left ends 90
  // seconds after this moment however late its row is first drawn.
  for (const MailResult& mail : mails_) ends_.push_back(now.AddSeconds(mail.remaining_time));
  while (boxList.size() < std::min<size_t>(mails_.size(), kPoolRows)) SpawnBox();
  xMail->SetActive(mails.empty());
  receiveAllBtn->SetActive(!mails.empty());
  MetaScroll::SetHeight(content_, UI_MailBox::kRowHeight * static_cast<float>(mails.size()));
  engine::Vec2 at = content_->anchoredPosition();
  content_->SetAnchoredPosition({at.x, 0});
  OnScroll();
}

void Popup_MailBox::OnScroll() {
  int count = static_cast<int>(mails_.size());
  int pool = static_cast<int>(boxList.size());
  if (count == 0 || pool == 0) return;
  // Keeps the window of rows inside the list: 10 mails and 4 rows give 6, so the last window is
  // rows 6 to 9. A list no longer than the pool gives 0.
  int last = std::max(0, count - pool);
  int first = std::clamp(
      static_cast<int>(std::floor(content_->anchoredPosition().y / UI_MailBox::kRowHeight)), 0, last);
  if (first == nowRow_) return;
  nowRow_ = first;
  for (int i = 0; i < pool && i < count; ++i) {
    // Picks the one row r in the window with r % pool == i, so a row object keeps its mail while
    // that mail stays in the window. With a pool of 4 and first at 5, objects 0 to 3 show rows 8,
    // 5, 6 and 7; moving to first 6 changes only object 1, from row 5 to 9.
    int r = first + ((i - first) % pool + pool) % pool;
    UI_MailBox* box = boxList[i];
    if (box->row == r && box->gameObject()->activeSelf()) continue;
    box->row = r;
    box->gameObject()->SetActive(true);
    box->transform().SetAnchoredPosition({0, -UI_MailBox::kRowHeight * static_cast<float>(r) - 5});
    box->Set(mails_[r], ends_[r]);
  }
}

// Gives null for a row outside the current window, even if the list has it.
UI_MailBox* Popup_MailBox::BoxShowing(int r) const {
  for (UI_MailBox* box : boxList)
    if (box->gameObject()->activeSelf() && box->row == r) return box;
  return nullptr;
}

// Lays out the rows itself instead of relying on the scroll event; if both happen, the second pass
// stops at the nowRow_ check.
void Popup_MailBox::ScrollTo(float y) {
  engine::Vec2 at = content_->anchoredPosition();
  content_->SetAnchoredPosition({at.x, y});
  OnScroll();
}

int Popup_MailBox::shownCount() const {
  return static_cast<int>(mails_.size());
}

void Popup_MailBox::OnCheckFailed() {
  MetaScroll::SetHeight(content_, 11);
  ReturnAllBox();
  mails_.clear();
  ends_.clear();
  ReportFailure("the mail list did not arrive");
}

// Rows are hidden and kept for reuse, not destroyed. The value -1 matches no list row, so the next
// layout fills them afresh.
void Popup_MailBox::ReturnAllBox() {
  for (UI_MailBox* box : boxList) {
    box->gameObject()->SetActive(false);
    box->row = -1;
  }
  nowRow_ = -1;
}

UI_MailBox* Popup_MailBox::SpawnBox() {
  auto* box = ScreenBuilder::Make<UI_MailBox>(content_->gameObject(),
                                              "Mail" + std::to_string(boxList.size()));
  box->popup = this;
  boxList.push_back(box);
  return box;
}

void Popup_MailBox::OnClickReceiveAllBtn() {
  // Ignores further presses until the reply or the deadline clears the flag.
  if (receiving_) return;
  receiving_ = true;
  resultNum = 0;
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->ReceiveAllMailBox(wait->OnSuccess(), wait->OnFailed());
  else
    wait->OnFailed()();
  StartRoutine(IEWaitForReceieve(wait));
}

engine::Routine Popup_MailBox::IEWaitForReceieve(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, kReplyWait);
  receiving_ = false;
  std::string error = "the receive-all call failed";
  std::optional<std::vector<InventoryItemInfo>> items;
  if (wait->state() == ReplyWait::State::Succeeded) items = MailReply::ReceivedAll(wait->reply(), error);
  // A missing result gets the toast, while a valid but empty one only hides the spinner. Both set
  // resultNum to 2 and leave the list as it is.
  if (!items || items->empty()) {
    resultNum = 2;
    engine::Log::Error("실패했어");
    if (!items)
      ReportFailure(error);
    else if (UI_DataLoading* cover = UI_DataLoading::Instance())
      cover->Hide();
    co_return;
  }
  resultNum = 1;
  receivedResultData = std::move(*items);
  Receive();
}

// Grants first and shows only what GrantAll returned, so the reward popup is skipped if nothing
// was granted. The stored items are cleared right after the grant so they can't be granted again
// from here.
void Popup_MailBox::Receive() {
  std::vector<InventoryItemInfo> granted = MailGrant::GrantAll(receivedResultData);
  receivedResultData.clear();
  if (!granted.empty()) {
    if (Popup_Reward* reward = PopupManager::mailReward()) {
      reward->gameObject()->SetActive(true);
      reward->Show(granted, FrameText::Get(kRewardTitle));
    }
  }
  // Hiding has to come before the refresh, which starts the gauge again for its own request.
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  SetMailRefresh();
}

// Covers a receive-all and single receipts running in the rows, but not a list request, so the box
// can be closed while the list is loading.
bool Popup_MailBox::isBusy() const {
  if (receiving_) return true;
  for (UI_MailBox* box : boxList)
    if (box->receiving()) return true;
  return false;
}

void Popup_MailBox::OnClickCloseBtn() {
  // Closing would stop the wait, and mail the back end marked received would
  // never be granted.
  if (isBusy()) return;
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::mail);
  // A list request may still be pending here, with its spinner showing.
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  CloseModal();
}
