/*
 * Shows a chapter's number, name and sub-name on a timed card. Show fills the texts, stores the
 * close action and restarts the clock; Update then runs that action after one second and dismisses
 * the card after one and a half. The closed_ flag keeps the action from running twice in one
 * showing.
 */
#include "battle/views/stage/Popup_ChapterTitle.h"

#include "data/DatabaseStage/ChapterData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "player/QuestManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {
constexpr int kChapterNumberText = 9003;
}

void Popup_ChapterTitle::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Active(false).Children([&] {
    ui.Image("Bg", "panel_dark")
        .At(UiAlign::Center)
        .Size(1280, 260)
        .Raycast(true)
        .Bind("rtBg", rtBg);
    ui.Image("Line", "divider").At(UiAlign::Center, 0, 10).Size(520, 4).Color(Palette::Gold());
    ui.Label("ChapterNum", "", Palette::kBodySize)
        .At(UiAlign::Center, 0, 50)
        .Size(600, 40)
        .TextColor(Palette::Gold())
        .Bold()
        .Bind("textChapterNum", textChapterNum);
    // The name and its sub-name on lines of their own, each shrinking to fit rather than cut.
    ui.Label("ChapterName", "", Palette::kTitleSize + 6)
        .At(UiAlign::Center, 0, -30)
        .Size(1160, 56)
        .Bold()
        .BestFit(Palette::kBodySize, Palette::kTitleSize + 6)
        .Bind("textChapterName", textChapterName);
    ui.Label("ChapterSubName", "", Palette::kBodySize)
        .At(UiAlign::Center, 0, -82)
        .Size(1160, 40)
        .TextColor(Palette::Muted())
        .BestFit(Palette::kSmallSize, Palette::kBodySize)
        .Bind("textChapterSubName", textChapterSubName);
  });
}

// Both branches give 1.05 at a ratio of 1.77, so the scale has no jump there, and it grows in
// either direction. A 2.0 screen gets about 1.13 and a 4:3 screen about 1.43.
float Popup_ChapterTitle::BackgroundScale(float ratio) {
  return ratio > 1.77f ? (ratio - 1.77f) * 0.33f + 1.05f : (1.77f - ratio) * 0.865f + 1.05f;
}

void Popup_ChapterTitle::Show(int chapter, std::function<void()> onClose) {
  // A screen that reports no size counts as 16:9, which avoids dividing by zero.
  const float ratio = engine::Screen::width() > 0 && engine::Screen::height() > 0
                          ? static_cast<float>(engine::Screen::width()) /
                                static_cast<float>(engine::Screen::height())
                          : 16.0f / 9.0f;
  const float scale = BackgroundScale(ratio);
  if (rtBg) rtBg->transform().SetLocalScale({scale, scale, scale});
  // The tutorial arrow stays off while the title shows.
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->canTutorial = false;
    quests->SetTutorialOff();
  }
  // A title the back key cannot skip; it hands on after a second by itself.
  OpenModal({.backKey = false});
  onClose_ = std::move(onClose);
  shownAt_ = engine::Time::time();
  closed_ = false;
  auto* table = TableDataManager::Instance();
  auto row = table ? table->GetChapter(chapter) : nullptr;
  // Without a row for the chapter, the number passed in is shown instead; without a table the line
  // is emptied.
  if (textChapterNum)
    textChapterNum->SetText(
        table ? table->GetLocalString(kChapterNumberText, std::to_string(row ? row->idx : chapter))
              : "");
  if (textChapterName && row) textChapterName->SetText(table->GetLocalString(row->name_string_idx));
  // A sub-name index of 0 means there is none, and the line is cleared so that an earlier
  // chapter's text does not stay.
  if (textChapterSubName)
    textChapterSubName->SetText(row && row->name_sub_string_idx != 0
                                    ? table->GetLocalString(row->name_sub_string_idx)
                                    : "");
}

void Popup_ChapterTitle::Update() {
  const float elapsed = engine::Time::time() - shownAt_;
  if (!closed_ && elapsed >= 1.0f) {
    closed_ = true;
    if (onClose_) {
      // The action is moved out and the member emptied before the call, so an action that shows
      // this card again can store a new one without it being wiped afterwards.
      auto action = std::move(onClose_);
      onClose_ = nullptr;
      action();
    }
  }
  // After one long frame both limits may have passed; the close action then still runs before the
  // card is dismissed.
  if (elapsed >= 1.5f) DismissModal();
}
