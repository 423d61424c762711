#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/MailResult.h"

class Popup_MailBox;
class ReplyWait;
class ScreenBuilder;
namespace engine {
class Image;
class Text;
}

// One mail of the mail box: the item it holds, its count, the message and
// the time it has left, and the button that receives it. The back end marks
// the mail received first; only then is the item granted, once.
class UI_MailBox : public engine::Component {
 public:
  static constexpr float kRowHeight = 190;
  static constexpr int kReceiveText = 46107;

  engine::Image* imgRewardBox = nullptr;
  engine::Image* imgRewardIcon = nullptr;
  engine::Text* textRewardBoxCount = nullptr;
  engine::Text* textRewardTitle = nullptr;
  engine::Text* textRewardDescription = nullptr;
  engine::Text* textRemainTime = nullptr;
  MailResult data;
  int resultNum = 0;
  Popup_MailBox* popup = nullptr;

  void Build(ScreenBuilder& ui);

  // False (the row stays hidden) when the map is not a mail.
  bool Set(const nlohmann::json& mail);
  bool Set(const MailResult& mail);
  // A mail whose time ends at `end` (fixed when the list arrived).
  void Set(const MailResult& mail, const DateTime& end);
  int row = -1;
  static std::optional<MailResult> GetMailDataFromObject(const nlohmann::json& mail);
  void OnClickBtn();
  // The shown line for the time left at `now`; 0 once it is up.
  void RefreshTime(const DateTime& now);
  const DateTime& endTime() const { return endTime_; }
  bool receiving() const { return receiving_; }

 private:
  void SetIcon();
  engine::Routine IETime();
  engine::Routine IEWaitForReceieve(std::shared_ptr<ReplyWait> wait);
  void Receive();

  DateTime endTime_;
  bool receiving_ = false;
};
