/*
 * Draws a dark cover over the game with the current stage, the time since it opened and the
 * battery state, and wakes when a knob is slid across its track. Show resets the state and starts
 * a routine that refreshes the clock and battery about once a second. Drag events move the knob,
 * and releasing it past the middle calls Close, which tells SleepModeManager, stops the routine
 * and closes the modal. The startTime field links Show, the routine and the displayed time.
 */
#include "frame/Popup_SleepMode.h"

#include <algorithm>

#include "app/E_Sound.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "core/ExtensionMethods.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/PlaceholderText.h"
#include "data/TableDataManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/SleepModeManager.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_SleepMode::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  // Takes every touch, so nothing reaches the battle below.
  ui.Image("Back").Fill().Color({0.01f, 0.01f, 0.02f, 0.97f});
  ui.Label("Title", FrameText::Get(124023), Palette::kSmallSize).At(UiAlign::Top, 0, -40)
      .Size(600, 30).TextColor(Palette::Muted());
  ui.Label("Stage", "", Palette::kTitleSize).At(UiAlign::Center, 0, 150).Size(900, 60).Bold()
      .Bind("textStageName", textStageName);
  ui.Label("Time", "", 64).At(UiAlign::Center, 0, 60).Size(700, 90)
      .TextColor(Palette::Muted()).Bind("textTime", textTime);
  ui.Object("Battery").At(UiAlign::TopRight, -40, -36).Size(180, 40).Children([&] {
    ui.Label("Percent", "").At(UiAlign::Left, 0, 0).Size(90, 40).Align(engine::TextAnchor::MiddleRight)
        .Bind("textBattery", textBattery);
    // The shell is 6 units larger than the gauge and starts 3 units further left, which leaves an
    // even border of 3 around it.
    ui.Image("Shell").At(UiAlign::Left, 100, 0).Size(fullWidth + 6, kGaugeHeight + 6)
        .Color(Palette::PanelBorder());
    // The pivot on the left edge makes the gauge shrink from the right when RefreshStatus changes
    // its width.
    ui.Image("Gauge").At(UiAlign::Left, 103, 0).Size(fullWidth, kGaugeHeight).Pivot(0, 0.5f)
        .Color(Palette::Good()).Bind("imgGauge", imgGauge);
    ui.Image("Charging", "icon_burst").At(UiAlign::Left, 112, 0).Size(34, 34).Raycast(false)
        .Color(Palette::Gold()).Bind("imgBatteryCharing", imgBatteryCharing);
  });
  ui.Row("Items").At(UiAlign::Center, 0, -80).Size(960, 190).Spacing(12)
      .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
        for (int i = 0; i < kItemCells; ++i)
          items.push_back(ui.Widget<UI_RewardItem>("Item" + std::to_string(i))
                              .object()->GetComponent<UI_RewardItem>());
      });
  // Half the track is kKnobRight + 55 and half the knob is 50, so at its right end the knob stops
  // 5 units short of the edge.
  ui.Image("Track").At(UiAlign::Bottom, 0, 70).Size(kKnobRight * 2 + 110, 96)
      .Color(Palette::Panel()).Children([&] {
        ui.Label("Hint", FrameText::Get(124022)).Fill().TextColor(Palette::Muted()).Raycast(false);
        ui.Button("Knob", "", ButtonStyle::Gold).At(UiAlign::Center, kKnobLeft, kKnobY)
            .Size(100, 84).Icon("icon_back", 40).Bind("rtBtn", rtBtn);
      });
  // The knob points the way it slides.
  if (auto* icon = rtBtn->gameObject()->FindChild("Icon")) icon->transform().SetLocalScale({-1, 1, 1});
}

// Gives an empty string while the user, the tables or the stage is not available. A missing
// chapter row costs only the names; chapter 3, stage 12 still gives the "3-12" part.
std::string Popup_SleepMode::StageText() {
  const UserInfo::User* user = UserInfoManager::user();
  TableDataManager* tables = TableDataManager::Instance();
  if (!user || !tables) return "";
  auto stage = tables->GetStageDataByIdx(user->lastPlayStage);
  if (!stage) return "";
  std::string name, sub;
  if (auto chapter = tables->GetChapter(stage->chapter)) {
    name = FrameText::Get(chapter->name_string_idx);
    if (chapter->name_sub_string_idx != 0) sub = FrameText::Get(chapter->name_sub_string_idx);
  }
  return PlaceholderText::Fill("{0}-{1} {2} {3}", {std::to_string(stage->chapter),
                                                   std::to_string(stage->stage), name, sub});
}

std::string Popup_SleepMode::ElapsedText(double seconds) {
  // Fractions are cut off and a negative time counts as 0.
  long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  // Below an hour the text has minutes and seconds, from an hour on hours and minutes: 125 s gives
  // 2 and 5, 3599 s gives 59 and 59, and 7380 s gives 2 and 3.
  if (whole < 3600)
    return FrameText::Get(90010, {"", "", std::to_string(whole / 60), std::to_string(whole % 60)});
  long hours = whole / 3600;
  long minutes = (whole - hours * 3600) / 60;
  return FrameText::Get(90009, {"", std::to_string(hours),
                                ExtensionMethods::GroupThousands(std::to_string(minutes))});
}

void Popup_SleepMode::Show() {
  // Woken by its knob only, not by the back key.
  OpenModal({.backKey = false});
  nowSet.clear();
  // Ends the routine of an earlier opening, so two of them never refresh side by side.
  StopAllRoutines();
  draggingKnob_ = false;
  // Must be set before the routine starts, which measures both the shown time and its own waits
  // from it.
  startTime = engine::Time::time();
  timeRoutine = StartRoutine(IEElapsed());
  textStageName->SetText(StageText());
  rtBtn->SetAnchoredPosition({kKnobLeft, kKnobY});
  // The cells start hidden at each opening, whatever they held before.
  for (UI_RewardItem* cell : items) cell->gameObject()->SetActive(false);
}

void Popup_SleepMode::Close() {
  if (SleepModeManager* manager = SleepModeManager::Instance()) manager->SetClose();
  StopAllRoutines();
  CloseModal(false);
}

void Popup_SleepMode::OnDrag(engine::PointerEventData& eventData) {
  auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  engine::Transform* track = rtBtn->parent();
  if (!canvas || !track) return;
  if (!draggingKnob_) {
    // The test uses where the press began, not where the pointer is now. A drag that started
    // elsewhere is therefore still ignored when it passes over the knob, while one that began on
    // the knob keeps it even if the pointer leaves the track.
    engine::Vec3 press = canvas->ScreenToWorld(eventData.pressPosition);
    if (!rtBtn->worldRect().Contains({press.x, press.y})) return;
    draggingKnob_ = true;
  }
  // The pointer is converted to the track's own space, so the knob follows it at any canvas scale;
  // x is held between the two ends and y stays fixed.
  engine::Vec3 local = track->InverseTransformPoint(canvas->ScreenToWorld(eventData.position));
  rtBtn->SetAnchoredPosition({std::clamp(local.x, kKnobLeft, kKnobRight), kKnobY});
}

void Popup_SleepMode::OnEndDrag(engine::PointerEventData&) {
  if (!draggingKnob_) return;
  draggingKnob_ = false;
  // The knob is anchored to the track's centre, so 0 is the middle. A release at exactly 0 does
  // not count and the knob springs back.
  if (rtBtn->anchoredPosition().x > 0) {
    rtBtn->SetAnchoredPosition({kKnobRight, kKnobY});
    SoundManager::Sfx(E_Sound::Effect_SlideOpen);
    Close();
    return;
  }
  rtBtn->SetAnchoredPosition({kKnobLeft, kKnobY});
}

// Keeps one entry per idx and adds up the counts: 5 and then 3 of the same idx are held as one
// entry of 8. Show empties the list, so the totals belong to one opening.
void Popup_SleepMode::AddItem(const InventoryItemInfo& info) {
  for (InventoryItemInfo& held : nowSet)
    if (held.idx == info.idx) {
      held.count += info.count;
      return;
    }
  nowSet.push_back(info);
}

void Popup_SleepMode::RefreshItems() {}

void Popup_SleepMode::RefreshStatus() {
  textTime->SetText(ElapsedText(engine::Time::time() - startTime));
  float level = engine::Device::batteryLevel();
  textBattery->SetText(SystemManager::GetDisplayNumber(level, E_DisplayType::percentageInteger));
  bool charging = engine::Device::batteryStatus() == engine::BatteryStatus::Charging;
  imgBatteryCharing->SetActive(charging);
  // The level is used as a fraction, so 0.5 gives half of fullWidth. While charging, the gauge
  // keeps its last width and the charging icon is shown.
  if (!charging) imgGauge->transform().SetSizeDelta({level * fullWidth, kGaugeHeight});
}

// Steps on the whole seconds since the opening, so the count does not drift by a frame a step.
engine::Routine Popup_SleepMode::IEElapsed() {
  for (int step = 1;; ++step) {
    RefreshStatus();
    // Waits for the next whole second after startTime, not for a full second: if step 1 resumes at
    // 1.03 s, step 2 waits 0.97 s. After a long stall the target already lies in the past, and the
    // lower bound of 0 lets the steps catch up. The loop has no end of its own; StopAllRoutines in
    // Show and Close ends it.
    co_await engine::WaitForSeconds{std::max(0.0f, startTime + step - engine::Time::time())};
  }
}
