/*
 * Carries a ranking visit from the top bar's button to a player's detail popup and back out, one
 * step per Act call. Before each step it waits for the network overlay to go, and a limit on the
 * whole visit is checked ahead of that wait. A list that was not received, or one without a usable
 * row, skips straight to closing. Finish sets the time of the next visit.
 */
#include "autoplay/AutoPlay_Ranking.h"

#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_DataLoading.h"
#include "screens/meta/Popup_Ranking.h"
#include "screens/meta/Popup_RankingUserDetail.h"
#include "screens/meta/UI_RankingBox.h"
#include "services/FirebaseManager.h"

namespace {

bool Loading() {
  return UI_DataLoading::Instance() && UI_DataLoading::Instance()->isNetworkShown();
}

// The first shown row with a troop, another player's when there is one.
UI_RankingBox* RowWithTroop(const Popup_Ranking& ranking) {
  std::string me = FirebaseManager::Exists() ? FirebaseManager::Instance()->GetUserId() : "";
  UI_RankingBox* mine = nullptr;
  // Rows that are inactive or carry no data are passed over. The own row is only remembered, so
  // another player's further down still wins.
  for (UI_RankingBox* box : ranking.boxList) {
    if (!box->gameObject()->activeSelf() || !box->info.data) continue;
    if (box->info.userID != me) return box;
    mine = box;
  }
  if (mine) return mine;
  // Alone on a new back end: the own box shows a troop too.
  return ranking.myRankingBox->gameObject()->activeSelf() ? ranking.myRankingBox : nullptr;
}

}  // namespace

void AutoPlay_Ranking::Finish(float now) {
  step_ = Step::Idle;
  next_ = now + kInterval;
}

bool AutoPlay_Ranking::Act(AutoPlayer& player) {
  float now = engine::Time::time();
  if (step_ == Step::Idle) {
    if (now < next_) return false;
    Navigation_TopCanvas* top = Navigations::top();
    engine::GameObject* button =
        top ? AutoPlayControls::Find(top->gameObject(), "RankingBtn") : nullptr;
    if (!player.Tap(button, "Popup_Ranking")) {
      Finish(now);
      return false;
    }
    step_ = Step::Open;
    started_ = now;
    return true;
  }
  Popup_Ranking* ranking = AutoPlayer::ShownOne<Popup_Ranking>();
  // Covers both a popup that is gone and a visit older than 20 seconds; only a popup still showing
  // gets the back key.
  if (!ranking || now - started_ > kGiveUp) {
    if (ranking) player.BackKey();
    Finish(now);
    return ranking != nullptr;
  }
  if (Loading()) return true;
  switch (step_) {
    case Step::Open: {
      if (ranking->isReceived) AutoPlayCounters::Count("actions", "rankingViews");
      UI_RankingBox* row = ranking->isReceived ? RowWithTroop(*ranking) : nullptr;
      if (!row) {
        step_ = Step::Close;
        return true;
      }
      // Set whether or not the tap is accepted. After a refused tap the next call finds no detail
      // popup, counts no troop and moves on to Close.
      step_ = Step::Detail;
      return player.Tap(row->detailBtn, "Popup_RankingUserDetail");
    }
    case Step::Detail:
      if (ranking->detailPopup && ranking->detailPopup->isShown()) {
        AutoPlayCounters::Count("actions", "rankingTroops");
        player.BackKey();
      }
      step_ = Step::Close;
      return true;
    default:
      // Detail returned after its own back key, so the ranking is closed on a separate call.
      player.BackKey();
      Finish(now);
      return true;
  }
}
