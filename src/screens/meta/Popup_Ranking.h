#pragma once

#include <memory>
#include <vector>

#include "frame/ModalScreen.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "services/RankingInfo.h"

class Popup_RankingUserDetail;
class ReplyWait;
class ScreenBuilder;
class UI_RankingBox;
namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

// The stage ranking: the players the back end ranks highest by stage, the
// player's own box under the list, and another player's troop behind each
// row. A list of any length is shown with six rows that are moved and
// refilled as it scrolls. The wait has its deadline; a late, failed or
// unreadable reply shows nothing and says so.
class Popup_Ranking : public ModalScreen {
 public:
  static constexpr int boxDisplayCount = 6;
  static constexpr float kReplyWait = 10;
  static constexpr float kInterval = 110;
  static constexpr float kListPadding = 50;
  static constexpr int kNetworkText = 2;

  // Made when a troop is first opened.
  Popup_RankingUserDetail* detailPopup = nullptr;
  engine::ScrollRect* scroll = nullptr;
  UI_RankingBox* myRankingBox = nullptr;
  std::vector<UI_RankingBox*> boxList;
  std::vector<RankingInfo> infos;
  bool isReceived = false;
  bool isScrollInited = false;
  int nowRow = -1;
  int maxRow = 0;
  float interval = kInterval;
  engine::Vec2 firstPos;

  void Build(ScreenBuilder& ui);

  void Show();
  bool isShown() const;
  void OnScroll();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  void OnClickDetailBtn(const RankingInfo& info);
  // Lays out a reply as it arrived; false (with the reason) when it cannot
  // be read.
  bool ShowReply(const nlohmann::json& reply, std::string& error);
  // The row object that shows list row r now, or null.
  UI_RankingBox* BoxShowing(int r) const;
  float contentHeight() const;
  // Scrolls the list to this content position (y grows downwards).
  void ScrollTo(float y);

 private:
  void InitScroll();
  void SetMyInfo();
  int GetNowRow() const;
  int GetRowForThisBox(int first, int box) const;
  engine::Routine IEWaitData(std::shared_ptr<ReplyWait> wait);

  engine::Transform* content_ = nullptr;
  std::shared_ptr<ReplyWait> wait_;
};
