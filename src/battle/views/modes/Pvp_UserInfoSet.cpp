/*
 * Lays out a duel player's panel, fills it from a Pvp_UserInfo and moves its HP gauge. Build binds
 * the parts that the other methods write to, so it comes first. The gauge can be set at once or
 * slid there by a routine, and routine_ holds the slide in progress. Faces come from the result
 * panel's lookup, so both panels show the same face for the same number.
 */
#include "battle/views/modes/Pvp_UserInfoSet.h"

#include <algorithm>
#include <string>

#include "battle/views/modes/Pvp_UserInfoSetForResult.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Pvp_UserInfoSet::Build(ScreenBuilder& ui) {
  ui.Root().Size(520, 170).Children([&] {
    ui.Panel("Box").At(UiAlign::Center).Size(520, 170).Children([&] {
      ui.Image("Face").At(UiAlign::Left, 16, 0).Size(130, 130).Color(Palette::PanelBorder())
          .Bind("imgFace", imgFace);
      ui.Label("Lv", "Lv.1", Palette::kSmallSize).At(UiAlign::TopLeft, 160, -14).Size(90, 30)
          .TextColor(Palette::Gold()).Bind("textLv", textLv);
      ui.Label("Name", "", Palette::kSmallSize + 4).At(UiAlign::TopLeft, 250, -14).Size(250, 30)
          .Bold().Bind("textUserName", textUserName);
      // The numbers carry the result panel's captions, so they never stand unlabelled.
      ui.Label("RankCaption", TextTable::Get(125512), Palette::kSmallSize)
          .At(UiAlign::TopLeft, 160, -50).Size(70, 28).TextColor(Palette::Muted())
          .Align(engine::TextAnchor::MiddleLeft);
      ui.Label("Rank", "", Palette::kSmallSize).At(UiAlign::TopLeft, 232, -50).Size(90, 28)
          .Align(engine::TextAnchor::MiddleLeft).Bind("textRank", textRank);
      ui.Label("ScoreCaption", TextTable::Get(125513), Palette::kSmallSize)
          .At(UiAlign::TopLeft, 330, -50).Size(80, 28).TextColor(Palette::Muted())
          .Align(engine::TextAnchor::MiddleLeft);
      ui.Label("Score", "", Palette::kSmallSize).At(UiAlign::TopLeft, 412, -50).Size(90, 28)
          .Align(engine::TextAnchor::MiddleLeft).Bind("textScore", textScore);
      ui.Label("Speech", "", Palette::kSmallSize).At(UiAlign::TopLeft, 160, -84).Size(340, 28)
          .Bind("textSpeech", textSpeech);
      ui.Image("HpFrame").At(UiAlign::BottomLeft, 160, 16).Size(340, 22).Color(Palette::Ink())
          .Bind("hpFrame", hpFrame).Children([&] {
            ui.Image("HpFilled").Fill(3).Color(Palette::Bad())
                .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
                .Bind("hpFilled", hpFilled);
          });
    });
  });
}

void Pvp_UserInfoSet::SetUser(const Pvp_UserInfo& userInfo) {
  // The panel shows the player it is given, with a full gauge.
  textLv->SetText("Lv." + std::to_string(userInfo.level));
  textUserName->SetText(userInfo.name);
  textUserName->SetPlayerWritten(true);
  textSpeech->SetPlayerWritten(true);  // the phrase the player chose
  textRank->SetText(std::to_string(userInfo.rank));
  textScore->SetText(std::to_string(userInfo.score));
  textSpeech->SetText(userInfo.readyString);
  // Without a face the image keeps the border colour from Build as a plain block. With one, the
  // tint turns white so that the sprite shows in its own colours.
  if (auto face = Pvp_UserInfoSetForResult::FaceOf(userInfo.faceIdx)) {
    imgFace->SetSprite(face);
    imgFace->SetColor(Palette::Hex(0xFFFFFF));
  }
  hpFilled->SetFillAmount(1);
}

// The target is a share of the gauge from 0 to 1, not hit points. A running slide is stopped
// first, as two routines would otherwise write the same fill; the new one sets out from wherever
// the gauge then stands.
void Pvp_UserInfoSet::SetHp(float targetHp) {
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(CorHpminL(targetHp));
}

// Sets the share at once and leaves routine_ alone.
void Pvp_UserInfoSet::SetHpFilled(float targetHp) {
  hpFilled->SetFillAmount(targetHp);
}

engine::Routine Pvp_UserInfoSet::CorHpminL(float targetHp) {
  const float from = hpFilled->fillAmount();
  float t = 0;
  while (t < kSlideSeconds) {
    // The factor 2 * t reaches 1 at 0.5 seconds, so the 2 goes with kSlideSeconds and both must
    // change together. From 1 to 0.4, a quarter of a second gives 1 - 0.6 * 0.5 = 0.7.
    hpFilled->SetFillAmount(from + (targetHp - from) * std::min(1.0f, 2 * t));
    t += engine::Time::deltaTime();
    co_await engine::WaitFrames{1};
  }
  // The last frame drawn in the loop can fall short of the end, so the exact target is set here.
  hpFilled->SetFillAmount(targetHp);
  // Emptying the handle makes sliding() false and keeps the next SetHp from stopping a finished
  // routine.
  routine_ = {};
}
