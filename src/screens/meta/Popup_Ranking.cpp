/*
 * Requests the stage ranking, lists it in a fixed set of reused boxes and shows the player's own
 * entry below. Show clears the old boxes and starts a request, IEWaitData waits for it, and
 * ShowReply stores the entries, sizes the content and triggers the first layout. OnScroll then
 * moves and refills boxes as the first visible row changes. isReceived keeps OnScroll idle until a
 * reply is in, and wait_ identifies the one request whose answer still counts.
 */
#include "screens/meta/Popup_Ranking.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_DataLoading.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaScroll.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/Popup_RankingUserDetail.h"
#include "screens/meta/UI_RankingBox.h"
#include "services/FirebaseManager.h"
#include "services/ReplyWait.h"
#include "services/StageRankingReply.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_Ranking::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1120, 680).Title(MetaUi::Text(125037)).Children([&] {
    ScreenNode list = ui.ScrollView("Scroll").At(UiAlign::Top, 0, -70).Size(1060, 444)
                          .Bind("scroll", scroll);
    content_ = MetaScroll::ManualContent(list);
    ui.Widget<UI_RankingBox>("MyRankingBox").At(UiAlign::Bottom, 0, 30)
        .Size(UI_RankingBox::kWidth, UI_RankingBox::kHeight).Bind("myRankingBox", myRankingBox);
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
        .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
  });
  // Tells the player's own box apart from the boxes of the list.
  myRankingBox->isMine = true;
  scroll->onValueChanged.AddListener([this](engine::Vec2) { OnScroll(); });
}

bool Popup_Ranking::isShown() const {
  return gameObject()->activeInHierarchy();
}

void Popup_Ranking::Show() {
  if (!PassGate()) return;
  FirebaseManager* client = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  // Without a signed-in client the screen doesn't open at all, so this check must stay ahead of
  // OpenModal.
  if (!client || !client->isAuthInited) return;
  OpenModal();
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
  myRankingBox->gameObject()->SetActive(false);
  // Entries of an earlier opening stay in infos; this flag keeps scrolling from drawing them
  // during the wait.
  isReceived = false;
  InitScroll();
  for (UI_RankingBox* box : boxList) {
    box->gameObject()->SetActive(false);
    box->row = -1;
  }
  nowRow = -1;
  wait_ = ReplyWait::Make();
  client->GetStageRanking(wait_->OnSuccess(), wait_->OnFailed());
  StartRoutine(IEWaitData(wait_));
}

engine::Routine Popup_Ranking::IEWaitData(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, kReplyWait);
  // Fails after a newer Show or after a close, which empties wait_. Returning before the cover is
  // touched leaves a newer request's spinner running.
  if (wait != wait_) co_return;
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  std::string error;
  if (wait->state() != ReplyWait::State::Succeeded) {
    engine::Log::Error("네트워크 연결 안됨. 예외처리해줘야함");
  } else if (ShowReply(wait->reply(), error)) {
    co_return;
  } else {
    engine::Log::Error("stage ranking: " + error);
  }
  // Reached by both a failed call and a reply that didn't parse; success has already returned.
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kNetworkText);
}

// A reply that doesn't parse returns false with error filled in and leaves the shown state
// unchanged.
bool Popup_Ranking::ShowReply(const nlohmann::json& reply, std::string& error) {
  std::optional<StageRankingReply> parsed = StageRankingReply::Parse(reply, error);
  if (!parsed) return false;
  isReceived = true;
  InitScroll();
  infos = std::move(parsed->entries);
  // Stored before RefreshRank and SetMyInfo run, because SetMyInfo reads the rank back from the
  // client.
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->myStageRanking = parsed->myRanking;
  int count = static_cast<int>(infos.size());
  // The last row that may come first: 100 entries with a pool of 8 would give 92, and a list
  // shorter than the pool gives 0.
  maxRow = std::clamp(count - boxDisplayCount, 0, 9999999);
  MetaScroll::SetHeight(content_, interval * static_cast<float>(count) + kListPadding);
  engine::Vec2 at = content_->anchoredPosition();
  content_->SetAnchoredPosition({at.x, 0});
  for (UI_RankingBox* box : boxList) {
    box->gameObject()->SetActive(false);
    box->row = -1;
  }
  // Row 0 would otherwise look already laid out, and OnScroll would return without drawing the new
  // entries.
  nowRow = -1;
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshRank();
  SetMyInfo();
  OnScroll();
  return true;
}

// Makes the boxes once; both Show and ShowReply call it, so either may come first.
void Popup_Ranking::InitScroll() {
  if (isScrollInited) return;
  isScrollInited = true;
  // Half an interval down is the middle of row 0, so row r lands at -(r + 0.5) intervals, row 2 at
  // -2.5.
  firstPos = {UI_RankingBox::kWidth / 2 + 10, -interval / 2};
  for (int i = 0; i < boxDisplayCount; ++i) {
    auto* box = ScreenBuilder::Make<UI_RankingBox>(content_->gameObject(),
                                                   "RankingBox" + std::to_string(i));
    box->rt->SetAnchors({0, 1}, {0, 1});
    box->rt->SetSizeDelta({UI_RankingBox::kWidth, UI_RankingBox::kHeight});
    box->gameObject()->SetActive(false);
    boxList.push_back(box);
  }
}

void Popup_Ranking::SetMyInfo() {
  RankingInfo mine;
  // The rank falls back to 0 without a client. Without a user the box still appears, with only the
  // rank set.
  mine.rank = FirebaseManager::Exists() ? FirebaseManager::Instance()->myStageRanking : 0;
  if (UserInfo::User* user = UserInfoManager::user()) {
    mine.displayName = user->displayName.value_or("");
    std::string face = user->profileImagePath.value_or("");
    // A missing path and an empty one both end up as the default face.
    mine.profileImagePath = face.empty() ? Navigation_TopCanvas::kDefaultFace : face;
    mine.score = user->highestStage;
    mine.data = UserInfoManager::Instance()->GetUserDataForRanking();
  }
  myRankingBox->gameObject()->SetActive(true);
  myRankingBox->Set(mine);
}

int Popup_Ranking::GetNowRow() const {
  float y = content_ ? content_->anchoredPosition().y : 0;
  // Pulling the list past its top gives a negative row, which becomes 0; past the bottom it stops
  // at maxRow.
  return std::clamp(static_cast<int>(std::floor(y / interval)), 0, maxRow);
}

// Finds the row in the window whose remainder matches the box, so a box keeps its row while that
// row stays in the window. With a pool of 8 and first at 5, box 5 shows row 5, box 0 row 8 and box
// 4 row 12. Any 8 rows in sequence hold each remainder once, so the fallback serves only a box
// number outside the pool.
int Popup_Ranking::GetRowForThisBox(int first, int box) const {
  for (int r = first; r < first + boxDisplayCount; ++r)
    if (r % boxDisplayCount == box) return r;
  return first;
}

void Popup_Ranking::OnScroll() {
  if (!isReceived) return;
  int first = GetNowRow();
  if (first == nowRow) return;
  nowRow = first;
  int count = static_cast<int>(infos.size());
  for (int i = 0; i < static_cast<int>(boxList.size()) && i < count; ++i) {
    int r = GetRowForThisBox(first, i);
    UI_RankingBox* box = boxList[i];
    // Boxes already on their row are left alone, so a scroll by one row refills just one box.
    if (box->row == r || r >= count) continue;
    box->SetForUI(r, {firstPos.x, firstPos.y - interval * static_cast<float>(r)});
    box->Set(infos[r]);
  }
}

UI_RankingBox* Popup_Ranking::BoxShowing(int r) const {
  for (UI_RankingBox* box : boxList)
    if (box->gameObject()->activeSelf() && box->row == r) return box;
  return nullptr;
}

float Popup_Ranking::contentHeight() const {
  return content_ ? content_->sizeDelta().y : 0;
}

// y is applied as given; only the choice of rows is clamped.
void Popup_Ranking::ScrollTo(float y) {
  engine::Vec2 at = content_->anchoredPosition();
  content_->SetAnchoredPosition({at.x, y});
  OnScroll();
}

void Popup_Ranking::OnClickDetailBtn(const RankingInfo& info) {
  // Made on first use: most openings never look at a troop.
  if (!detailPopup)
    detailPopup = ScreenBuilder::Make<Popup_RankingUserDetail>(gameObject(), "Popup_RankingUserDetail");
  // Passes the address of the caller's entry, with no copy made here, so info must stay alive at
  // least for this call.
  detailPopup->Show(&info);
}

void Popup_Ranking::OnClickCloseBtn() {
  if (detailPopup && detailPopup->isShown()) detailPopup->OnClickCloseBtn();
  // A reply still on its way is for no one now.
  wait_.reset();
  // The abandoned routine returns before its own Hide, so the spinner has to be taken down here.
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
  CloseModal();
}
