#include "frame/Popup_SleepMode.h"

#include <cstdio>

#include "app/E_Sound.h"
#include "app/SoundManager.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/PlaceholderText.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/SleepModeManager.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_SleepMode::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  ui.Button("WakeArea", "", ButtonStyle::Grey).Fill().Color({0.01f, 0.01f, 0.02f, 0.97f})
      .OnClick([this] { OnClickWake(); }).Bind("wakeArea", wakeArea);
  ui.Label("Stage", "", Palette::kTitleSize).At(UiAlign::Center, 0, 90).Size(900, 60).Bold()
      .Bind("textStage", textStage);
  ui.Label("Time", "00:00:00", 64).At(UiAlign::Center, 0, 0).Size(600, 90)
      .TextColor(Palette::Muted()).Bind("textTime", textTime);
  ui.Image("Hint", "icon_speed").At(UiAlign::Bottom, 0, 80).Size(48, 48).Raycast(false)
      .Color(Palette::Muted());
  ui.Row("Rewards").At(UiAlign::Center, 0, -110).Size(600, 100).Spacing(12)
      .Bind("goRewards", goRewards);
}

std::string Popup_SleepMode::StageText() {
  const UserInfo::User* user = UserInfoManager::user();
  TableDataManager* tables = TableDataManager::Instance();
  if (!user || !tables) return "";
  auto stage = tables->GetStageDataByIdx(user->lastPlayStage);
  if (!stage) return "";
  std::string name, sub;
  auto& chapters = DatabaseStage::ChapterData::ChapterDataMap;
  if (auto it = chapters.find(stage->chapter); it != chapters.end()) {
    name = FrameText::Get(it->second->name_string_idx);
    if (it->second->name_sub_string_idx != 0) sub = FrameText::Get(it->second->name_sub_string_idx);
  }
  return PlaceholderText::Fill("{0}-{1} {2} {3}", {std::to_string(stage->chapter),
                                                   std::to_string(stage->stage), name, sub});
}

void Popup_SleepMode::Show() {
  gameObject()->SetActive(true);
  textStage->SetText(StageText());
  goRewards->SetActive(false);
  StopRoutine(timeRoutine);
  timeRoutine = StartRoutine(IEElapsed());
}

void Popup_SleepMode::OnClickWake() {
  SoundManager::Sfx(E_Sound::Effect_SlideOpen);
  StopRoutine(timeRoutine);
  if (SleepModeManager* manager = SleepModeManager::Instance())
    manager->SetClose();
  else
    gameObject()->SetActive(false);
}

engine::Routine Popup_SleepMode::IEElapsed() {
  double start = engine::Time::timeAsDouble();
  while (true) {
    int seconds = static_cast<int>(engine::Time::timeAsDouble() - start);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    textTime->SetText(text);
    co_await engine::WaitForSeconds{0.25f};
  }
}
