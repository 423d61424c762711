/*
 * Lays out the raid tab and refreshes it on each Show: the boss card, the entry counter and a
 * request for the world ranking. The network callback only stores the reply and raises isReceived;
 * a waiting routine then takes down the gauge and fills the rows, so an answer and a timeout leave
 * by the same path. request_ numbers the requests, so what belongs to an earlier Show is dropped.
 * Build has to run before Show, which uses most of the bound widgets without a null check. The
 * start button is a separate path that checks entries and boss at the click, then spends the entry
 * and loads the scene.
 */
#include "battle/views/modes/UI_RaidSLobby.h"

#include <algorithm>

#include "app/SceneLoader.h"
#include "battle/views/modes/Popup_RaidRewardInfo.h"
#include "battle/views/modes/UI_RaidSRankingBox.h"
#include "core/DateTime.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/UI_DataLoading.h"
#include "player/CardBaseData.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/RaidSchedule.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UiPortrait.h"

void UI_RaidSLobby::Build(ScreenBuilder& ui) {
  ui.Root().Size(1180, 530);
  ui.Object("Boss").Span(0, 0, 0.36f, 1).Children([&] {
    ui.Widget<UI_CardFace>("BossCard").At(UiAlign::Top, 0, -4).Size(190, 262)
        .Bind("bossCard", bossCard);
    ui.Label("Name", "").At(UiAlign::Top, 0, -270).Size(380, 44).Bold()
        .Bind("textName", textName);
    ui.Button("StartBtn", FrameText::Get(kEnterText), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 16)
        .Size(300, 84).OnClick([this] { OnClickRaidStart(); }).Bind("textEnterBtn", textEnterBtn);
  });
  ui.Object("Ranking").Span(0.37f, 0, 1, 1).Children([&] {
    ui.Panel("MyBox").At(UiAlign::Top, 0, -4).Size(600, 92).Children([&] {
      ui.Image("Face", UiPortrait::kFallback).At(UiAlign::Left, 14, 0).Size(70, 70)
          .Bind("imgFace", myBox.imgFace);
      ui.Label("Rank", "").At(UiAlign::Left, 96, 16).Size(220, 40)
          .Align(engine::TextAnchor::MiddleLeft).Bold().Bind("textRank", myBox.textRank);
      ui.Label("MaxScore", "").At(UiAlign::Left, 96, -18).Size(260, 36)
          .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Gold())
          .Bind("textMaxScore", myBox.textMaxScore);
      ui.Image("Reward", "icon_dia").At(UiAlign::Right, -150, 0).Size(40, 40)
          .Bind("imgReward", myBox.imgReward);
      ui.Label("RewardCount", "").At(UiAlign::Right, -20, 0).Size(120, 40)
          .Align(engine::TextAnchor::MiddleRight).Bind("textRewardCount", myBox.textRewardCount);
    });
    ui.ScrollView("Scroll").Fill(0, 104, 0, 70).Spacing(6).Bind("scroll", scroll);
    ui.Label("Empty", FrameText::Get(kNoRanking)).At(UiAlign::Center, 0, 10).Size(400, 60).TextColor(Palette::Muted())
        .Bind("goEmpty", goEmpty);
    ui.Button("RewardInfoBtn", FrameText::Get(Popup_RaidRewardInfo::kTitle), ButtonStyle::Blue)
        .At(UiAlign::Bottom, 0, 4).Size(240, 60)
        .OnClick([this] { OnClickRewardInfoBtn(); });
  });
  ui.Panel("MiniToast").At(UiAlign::Center, 0, 0).Size(640, 80).Active(false)
      .Bind("goMiniToast", goMiniToast).Children([&] {
        ui.Label("Text", "").Fill(12).Bind("textMiniToast", textMiniToast);
      });
  rewardInfoPopup = ui.Widget<Popup_RaidRewardInfo>("Popup_RaidRewardInfo").object()
                        ->GetComponent<Popup_RaidRewardInfo>();
  ui.Root().Bind("rewardInfoPopup", rewardInfoPopup);
}

void UI_RaidSLobby::SetBossCard(const DatabaseStage::RaidData& bossData) {
  std::string name = FrameText::Get(bossData.name_string_idx);
  bossCard->SetCard(CardBaseData(bossData), name, 0, 0);
}

void UI_RaidSLobby::Show() {
  gameObject()->SetActive(true);
  if (goMiniToast) goMiniToast->SetActive(false);
  goEmpty->SetActive(false);
  // Rows of an earlier showing are hidden, not destroyed: OnGetWorldRanking refills them from the
  // same vector.
  for (UI_RaidSRankingBox* row : items) row->gameObject()->SetActive(false);
  // Rank 0 makes the box show dashes until an answer arrives.
  myBox.Set(0, "0", 0);
  // Taken once, so the choice of the boss and the new-day check judge the same instant.
  const DateTime now = DateTime::UtcNow();
  todayBoss_ = RaidSchedule::GetTodayRaid(now);
  // Without a boss for today the card is not shown at all, rather than an empty template.
  bossCard->gameObject()->SetActive(todayBoss_ != nullptr);
  if (todayBoss_) {
    SetBossCard(*todayBoss_);
    textName->SetText("<color=#f3cd1d>" + FrameText::Get(todayBoss_->name_string_idx) +
                      "</color> " + FrameText::Get(todayBoss_->name_sub_string_idx));
  } else {
    textName->SetText("-");
  }
  UserInfo::User* user = UserInfoManager::user();
  // Comes before ShownCount, so the number on the button is read from the record after any new-day
  // reset.
  if (user) RaidSchedule::ResetIfNewDay(*user, now);
  int count = user ? RaidSchedule::ShownCount(*user) : 0;
  textEnterBtn->SetText(FrameText::Get(kEnterText) + "  " + std::to_string(count) + "/2");

  if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->StartNetworkGauge();
  // Cleared before the request goes out: an answer delivered while GetWorldRanking is still
  // running must not be wiped afterwards.
  isReceived = false;
  deadline_ = engine::Time::timeAsDouble() + kRankingWait;
  // The callback and the routine both keep this number. If the tab is shown twice in quick
  // succession, the first request holds 1 while request_ is already 2, so its late answer is
  // ignored.
  int request = ++request_;
  // Without a client the routine below still starts; nothing raises isReceived, so it runs into
  // the deadline and ends in OnGetFailed.
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->GetWorldRanking(
        [this, request](const nlohmann::json& reply) {
          if (request == request_) OnSuccess(reply);
        },
        nullptr);
  else
    engine::Log::Warning("world ranking: no back-end client");
  StartRoutine(IEWaitData(request));
}

void UI_RaidSLobby::OnSuccess(const nlohmann::json& result) {
  // Stored as a copy, because the routine reads it only after this callback has returned.
  resultData = result;
  isReceived = true;
}

// Sleeps until the answer is in or deadline_ has passed, whichever comes first, and then settles
// the request once.
engine::Routine UI_RaidSLobby::IEWaitData(int request) {
  engine::WaitUntil until(
      [this] { return isReceived || deadline_ < engine::Time::timeAsDouble(); });
  co_await until;
  // A newer Show has taken over. Its own routine hides the gauge and fills the rows, so this one
  // leaves both alone.
  if (request != request_) co_return;
  ++request_;  // a late answer is for no one now
  if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->Hide();
  // The flag is tested rather than the clock: an answer stored by the time the routine wakes
  // counts even if the deadline has passed too.
  if (isReceived) {
    OnGetWorldRanking(resultData);
  } else {
    engine::Log::Error("world ranking: no answer within 10 s");
    OnGetFailed();
  }
}

// Appends a row under the scroll's content. Rows are kept in items in the order they were made, so
// a row's index there is also its place in the list.
UI_RaidSRankingBox* UI_RaidSLobby::AddRow() {
  engine::Transform* content = scroll->GetComponent<engine::ScrollRect>()->content();
  auto* row = ScreenBuilder::Make<UI_RaidSRankingBox>(content->gameObject(),
                                                      "Row" + std::to_string(items.size()));
  items.push_back(row);
  return row;
}

void UI_RaidSLobby::OnGetWorldRanking(const nlohmann::json& result) {
  // Read into a local first, so a refused reply leaves myRanking and nowInfos as they were.
  RaidRankingResult ranking;
  if (!ranking.Read(result)) {
    OnGetFailed();
    return;
  }
  myRanking = ranking.myRanking;
  // Stays 0 when there is no table or no reward band covers the rank.
  int reward = 0;
  if (TableDataManager::Exists())
    if (auto band = TableDataManager::Instance()->GetRaidReward(myRanking))
      reward = band->count;
  myBox.Set(myRanking, ranking.myScore, reward);
  nowInfos = ranking.nowInfos;
  const int shown = std::min<int>(static_cast<int>(nowInfos.size()), RaidRankingResult::kMaxRows);
  // Walks all possible rows, not just the filled ones, to hide leftovers: with five rows made and
  // three entries shown, rows 0 to 2 are refilled and 3 and 4 hidden. Since i climbs from 0,
  // AddRow is reached only when i equals items.size(), so the new row is row i.
  for (int i = 0; i < RaidRankingResult::kMaxRows; ++i) {
    if (i < shown) {
      UI_RaidSRankingBox* row = i < static_cast<int>(items.size()) ? items[i] : AddRow();
      row->gameObject()->SetActive(true);
      row->Set(nowInfos[i]);
    } else if (i < static_cast<int>(items.size())) {
      items[i]->gameObject()->SetActive(false);
    }
  }
  contentHeight = static_cast<float>(nowInfos.size()) * kRowStep;
  // An empty ranking shows the same marker as a missing answer, though the player's own box has
  // been filled above.
  if (nowInfos.empty())
    OnGetFailed();
  else
    goEmpty->SetActive(false);
}

void UI_RaidSLobby::OnGetFailed() {
  goEmpty->SetActive(true);
}

void UI_RaidSLobby::OnClickRaidStart() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  if (!RaidSchedule::HasEntryLeft(*user)) {
    ToastMessage(FrameText::Get(kFullToday), 2);
    return;
  }
  // Without a boss for today the raid cannot be set up: refused before the entry is taken.
  if (!RaidSchedule::GetTodayRaid(DateTime::UtcNow())) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kNoBossToday);
    return;
  }
  // Every refusal lies above this line, so a refused click changes neither the quest count nor the
  // entries.
  NeighbourServices::quests().SetQuestData(E_Quest::playRaids, 1);
  RaidSchedule::Enter(*user, DateTime::UtcNow());
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->LoadScene(SceneName::Raid_v2, 1, nullptr);
  else
    engine::Log::Error("raid: no scene loader");
}

void UI_RaidSLobby::ToastMessage(const std::string& msg, float time) {
  // Ends the previous message's timer. Otherwise a 2 s toast at 0 s, followed by another at 1.5 s,
  // would hide the second one at 2 s instead of 3.5 s.
  StopRoutine(toastRoutine_);
  goMiniToast->SetActive(true);
  textMiniToast->SetText(msg);
  toastRoutine_ = StartRoutine(IEHideToast(time));
}

engine::Routine UI_RaidSLobby::IEHideToast(float time) {
  co_await engine::WaitForSeconds{time};
  goMiniToast->SetActive(false);
}

void UI_RaidSLobby::OnClickRewardInfoBtn() {
  rewardInfoPopup->Show();
}
