/*
 * Draws the raid's field, clock, live score and result popup, and takes the player back to the
 * stage scene. The rules run in raid_; this class reads their state in DrawMode and copies it to
 * the labels. Build must come first, as the later methods write to the labels it binds. BeginMode
 * then starts the raid and dresses the field, and once raid_ reports a result the popup opens,
 * whose button leads out through OnClickScreen.
 */
#include "battle/views/modes/Raid_TopCanvas.h"

#include <cmath>

#include "battle/views/shared/BattleBackdrop.h"
#include "app/SceneLoader.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/E_NavigationMode.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// Fills the first {0} only; a pattern without one comes back as it is.
std::string Fill(std::string text, const std::string& value) {
  size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// A pattern's words without its value: "Total damage: {0}" reads "Total damage".
std::string Label(std::string pattern) {
  // Filling with nothing leaves the space and colon that stood before the value, so the loop below
  // strips them from the end. Words that follow the value would remain.
  pattern = Fill(pattern, "");
  while (!pattern.empty() && (pattern.back() == ' ' || pattern.back() == ':')) pattern.pop_back();
  return pattern;
}

}  // namespace

void Raid_TopCanvas::Awake() {
  instance_ = this;
}

// The pointer is cleared only while it still names this object, so a canvas that has since taken
// its place stays registered.
void Raid_TopCanvas::OnDestroy() {
  ModeBattleField::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Raid_TopCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    BuildField(ui, BattleBackdrop::kRaidMap);
    // Above the top bar's buff row, which stands under the middle of the screen.
    ui.Panel("TimeBox").At(UiAlign::Top, 70, -22).Size(560, 126).Children([&] {
      ui.Label("BossName", "", Palette::kBodySize).At(UiAlign::Top, 0, -4).Size(520, 34).Bold()
          .Bind("textBossName", textBossName);
      ui.Object("Time").At(UiAlign::Left, 20, -14).Size(200, 64).Children([&] {
        ui.Label("Label", FrameText::Get(kTimeLabel), Palette::kSmallSize).At(UiAlign::Top)
            .Size(200, 24).TextColor(Palette::Muted());
        ui.Label("Time", "180", Palette::kTitleSize).At(UiAlign::Bottom).Size(200, 40).Bold()
            .Bind("textTime", textTime);
      });
      ui.Object("Score").At(UiAlign::Right, -20, -14).Size(280, 64).Children([&] {
        ui.Label("Label", Label(FrameText::Get(RaidManager::kScoreText)), Palette::kSmallSize)
            .At(UiAlign::Top).Size(280, 24).TextColor(Palette::Muted());
        ui.Label("Score", "0", Palette::kTitleSize).At(UiAlign::Bottom).Size(280, 40).Bold()
            .TextColor(Palette::Gold()).Bind("textRealTimeScore", textRealTimeScore);
      });
    });
    // Built inactive; ShowResult turns it on and OnClickScreen turns it off.
    ui.Shade("ResultPopup").Active(false).Bind("goResultPopup", goResultPopup).Children([&] {
      ui.Panel("Window").At(UiAlign::Center).Size(600, 340).Title(FrameText::Get(117004))
          .Children([&] {
            ui.Label("TotalTime", "").At(UiAlign::Center, 0, 50).Size(540, 50)
                .Bind("textTotalTime", textTotalTime);
            ui.Label("Score", "", Palette::kTitleSize).At(UiAlign::Center, 0, -8).Size(540, 50)
                .TextColor(Palette::Gold()).Bold().Bind("textScore", textScore);
            ui.Button("OkBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 20)
                .Size(240, 70).OnClick([this] { OnClickScreen(); });
          });
    });
  });
}

bool Raid_TopCanvas::BeginMode() {
  if (Navigations* frame = Navigations::Instance())
    frame->SetNavigationMode(E_NavigationMode::raid);
  Music("BGM_Raid_1");
  if (!raid_.Begin(DateTime::UtcNow())) return false;
  // The party and the boss stand on the field from the first frame, where the raid brings them.
  BattleCard boss;
  boss.Reset(E_Card::raidBoss);
  boss.baseData = CardBaseData(*raid_.nowEnemyData);
  boss.x = RaidManager::kBossX;
  boss.y = 0;
  painter_.SetStandIns(BattleFieldPainter::PartyStandIns(raid_), {boss});
  // The colour tag covers the first name only; the second part keeps the label's own colour.
  if (raid_.nowEnemyData && textBossName)
    textBossName->SetText("<color=#f3cd1d>" + FrameText::Get(raid_.nowEnemyData->name_string_idx) +
                          "</color> " + FrameText::Get(raid_.nowEnemyData->name_sub_string_idx));
  return true;
}

void Raid_TopCanvas::SetRealTimeScore(const BigInteger& score) {
  textRealTimeScore->SetText(BigNumber::GetBigIntegerStringForKorean(score));
}

void Raid_TopCanvas::SetTimeText(float nowRestTime) {
  // Whole seconds are rounded down, so 12.9 shows 12 and the last second shows 0. A time below
  // zero also shows 0.
  int seconds = nowRestTime <= 0 ? 0 : static_cast<int>(std::floor(nowRestTime));
  textTime->SetText(std::to_string(seconds));
}

void Raid_TopCanvas::ShowResult(float time, const BigInteger& score) {
  goResultPopup->SetActive(true);
  // The time fought is rounded down as well, 95.7 becoming 95, and a negative span counts as 0.
  textTotalTime->SetText(Fill(FrameText::Get(RaidManager::kTotalTimeText),
                              std::to_string(static_cast<int>(std::floor(std::max(0.0f, time))))));
  textScore->SetText(Fill(FrameText::Get(RaidManager::kScoreText),
                          BigNumber::GetBigIntegerStringForKorean(score)));
}

void Raid_TopCanvas::DrawMode() {
  SetTimeText(raid_.RestTime());
  SetRealTimeScore(raid_.score);
  // raid_ keeps its flag up once the result is in, so resultShown_ limits the popup to one opening
  // however often this runs.
  if (raid_.isResultShown && !resultShown_) {
    resultShown_ = true;
    ShowResult(raid_.endTime - raid_.startTime, raid_.score);
  }
}

void Raid_TopCanvas::OnClickScreen() {
  // A second tap would ask for the scene again. The flag is not lowered, because this canvas is on
  // its way out.
  if (leaving_) return;
  leaving_ = true;
  goResultPopup->SetActive(false);
  // SetAfterRaid is called before the load starts, and what it returns goes along with the
  // request. Without a loader the plain way back is taken.
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->LoadScene(SceneName::Stage_v1, 1, loader->SetAfterRaid());
  else
    LeaveToStage();
}
