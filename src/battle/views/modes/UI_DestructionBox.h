#pragma once

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "player/E_Destruction.h"

class DestructionUserInfo;
class ScreenBuilder;
class UI_DestructionPanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One destruction kind in the lobby's destruction tab: the chosen stage with arrows through the
// stages won so far (and the next), the kind's best reward, today's plays, and the buttons to
// enter, to sweep (the best reward again at once for one Scroll) and, once the day's plays are
// used, to buy a reset for diamonds. The rules are the record's (DestructionProgress); the box
// shows them and answers a refusal with its toast.
class UI_DestructionBox : public engine::Component {
 public:
  E_Destruction type = E_Destruction::gold;
  UI_DestructionPanel* panel = nullptr;

  engine::Text* textTitle = nullptr;
  engine::Image* imgReward = nullptr;
  engine::Text* textStageNum = nullptr;
  engine::Text* textChallengeCount = nullptr;
  engine::Text* textRewardCount = nullptr;
  engine::Text* textInitPrice = nullptr;
  engine::GameObject* btnLeft = nullptr;
  engine::GameObject* btnRight = nullptr;
  engine::GameObject* goSweepBtn = nullptr;
  engine::GameObject* goEnterBtn = nullptr;
  engine::GameObject* goInitBtn = nullptr;
  engine::GameObject* goDisabledBtn = nullptr;

  int nowStageNum = 1;
  BigInteger nowHp;
  int nowDrops = 0;
  int maxStage = 1;
  int realMaxStage = 0;

  void Build(ScreenBuilder& ui);
  // Shows a stage and the kind's state.
  void Set(int stageNum);
  void RefreshPlayDate(DestructionUserInfo& info);
  void OnClickArrowBtn(bool isLeft);
  void OnClickEnterBtn();
  void OnClickSweepBtn();
  void OnClickInitBtn();
  void OnClickDisableBtn();

 private:
  static void Toast(int textIdx);
};
