#pragma once

#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"
#include "engine/Routine.h"
#include "services/MailResult.h"

class ReplyWait;
class ScreenBuilder;
class UI_MailBox;
namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

// The mail box: the rewards the back end keeps for the player, one row per
// mail with its count-down, received one by one or all at once. The back
// end marks mail received; the screen then grants what it marked, saves at
// once and asks for the list again. Every wait has a deadline, so the
// spinner never stays; a failure hides it and says so.
class Popup_MailBox : public ModalScreen {
 public:
  // Seconds of game time a mail call may take.
  static constexpr float kReplyWait = 10;
  static constexpr int kRewardTitle = 99033;
  static constexpr int kReceiveAllText = 60025;
  static constexpr int kNetworkText = 2;
  // Rows made at most: a list of any length is shown by moving and
  // refilling these as it scrolls.
  static constexpr int kPoolRows = 4;

  engine::GameObject* xMail = nullptr;
  engine::GameObject* receiveAllBtn = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<UI_MailBox*> boxList;
  int checkNum = 0;
  int resultNum = 0;
  std::vector<InventoryItemInfo> receivedResultData;

  void Build(ScreenBuilder& ui);

  void Show();
  void SetMailRefresh();
  void OnClickReceiveAllBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }
  bool isShown() const;
  // A receipt is on its way: the box stays open until it is granted.
  bool isBusy() const;
  // Builds the rows for a list (also what a fresh reply does).
  void ShowList(const std::vector<MailResult>& mails);
  // The mails listed now.
  int shownCount() const;
  // Lays out the rows for the scroll position.
  void OnScroll();
  // The row object that shows list row r now, or null.
  UI_MailBox* BoxShowing(int r) const;
  void ScrollTo(float y);

  // A failed or timed-out call: spinner off, a short toast.
  static void ReportFailure(const std::string& what);

 private:
  void ReturnAllBox();
  UI_MailBox* SpawnBox();
  void OnCheckSuccess();
  void OnCheckFailed();
  void Receive();
  engine::Routine IECheckRoutine(std::shared_ptr<ReplyWait> wait);
  engine::Routine IEWaitForReceieve(std::shared_ptr<ReplyWait> wait);

  engine::Transform* content_ = nullptr;
  std::vector<MailResult> mails_;
  std::vector<DateTime> ends_;
  int nowRow_ = -1;
  std::shared_ptr<ReplyWait> listWait_;
  bool receiving_ = false;
};
