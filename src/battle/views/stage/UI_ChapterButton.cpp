/*
 * Draws one chapter of the stage select and forwards its click to the popup. Set works out the
 * chapter's state from the user's highest stage, fills the widgets that Build bound, and ends by
 * colouring them. Build must therefore have run before Set, and the state is only as fresh as the
 * last Set.
 */
#include "battle/views/stage/UI_ChapterButton.h"

#include "app/IllustManager.h"
#include "battle/views/stage/Popup_StageSelect.h"
#include "battle/views/stage/StageSelectLayout.h"
#include "data/TableDataManager.h"
#include "data/DatabaseStage/ChapterData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"

namespace {

// The factor is just under 1/255, so 255 becomes 0.9996.
engine::Color Rgb(int r, int g, int b) {
  return engine::Color(r * UI_ChapterButton::cc, g * UI_ChapterButton::cc,
                       b * UI_ChapterButton::cc, 1);
}

// Without a user the progress reads as 0, so the chapter rules can still be asked.
int HighestStage() {
  UserInfo::User* user = UserInfoManager::user();
  return user ? user->highestStage : 0;
}

}  // namespace

void UI_ChapterButton::Build(ScreenBuilder& ui) {
  // The button is 17 narrower than its column, which leaves a gap between neighbours.
  ui.Root().Size(StageSelectLayout::kInterval - 17, 480).Bind("rt", rt);
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClick(); }).Children([&] {
    ui.Image("Illust").At(UiAlign::Top, 0, -60).Size(240, 240).Raycast(false)
        .Bind("imgIllust", imgIllust);
    ui.Label("Chapter", "", Palette::kTitleSize).At(UiAlign::Top, 0, -12).Size(400, 44).Bold()
        .Bind("textChapter", textChapter);
    ui.Label("Name", "").At(UiAlign::Bottom, 0, 110).Size(400, 40).Bold()
        .Bind("textChapterName", textChapterName);
    ui.Label("NameSub", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 76).Size(400, 30)
        .Bind("textChapterNameSub", textChapterNameSub);
    ui.Object("Processing").At(UiAlign::Bottom, 0, 20).Size(240, 44)
        .Bind("goPrecessing", goPrecessing).Children([&] {
          ui.Label("Text", "").Fill().Bold().Bind("textProcessing", textProcessing);
        });
    ui.Image("Locked", "icon_lock").At(UiAlign::Bottom, 0, 16).Size(52, 52).Raycast(false)
        .Bind("goLocked", goLocked);
  });
}

bool UI_ChapterButton::IsLocked(int chapter) const {
  return StageSelectLayout::IsChapterLocked(chapter, HighestStage());
}

// With the highest stage in chapter 3, chapter 2 reads complete, 3 in progress and 4 is locked.
void UI_ChapterButton::Set(int chapter) {
  isLocked = IsLocked(chapter);
  goLocked->SetActive(isLocked);
  goPrecessing->SetActive(!isLocked);
  const bool isProcessing = StageSelectLayout::HighestChapter(HighestStage()) == chapter;
  if (!isLocked) textProcessing->SetText(FrameText::Get(isProcessing ? kInProgress : kComplete));
  chapterNum = chapter;
  textChapter->SetText(FrameText::Get(kChapterText, {std::to_string(chapter)}));
  std::shared_ptr<DatabaseStage::ChapterData> row =
      TableDataManager::Exists() ? TableDataManager::Instance()->GetChapter(chapter) : nullptr;
  // Without a table row the face and names keep what they showed before.
  if (row) {
    imgIllust->SetSprite(UiPortrait::Face(row->character_img_name));
    textChapterName->SetText(FrameText::Get(row->name_string_idx));
    textChapterNameSub->SetText(FrameText::Get(row->name_sub_string_idx));
  }
  // The button component sits on the child that Build made, not on this root object.
  if (auto* button = gameObject()->GetComponentInChildren<engine::Button>())
    button->SetInteractable(!isLocked);
  // Comes last because the colours depend on isLocked, set above.
  SetColor(isProcessing);
}

void UI_ChapterButton::SetColor(bool isProcessing) {
  if (isLocked) {
    textChapter->SetColor(Rgb(163, 163, 163));
    textChapterName->SetColor(Rgb(101, 101, 101));
    textChapterNameSub->SetColor(Rgb(101, 101, 101));
    // The progress text needs no colour here, since Set has hidden its parent.
    return;
  }
  textChapter->SetColor(Rgb(251, 234, 70));
  textChapterName->SetColor(Rgb(254, 69, 35));
  textChapterNameSub->SetColor(engine::Color::White());
  textProcessing->SetColor(isProcessing ? Rgb(181, 227, 67) : engine::Color::White());
}

void UI_ChapterButton::OnClick() {
  if (isLocked) return;
  if (Popup_StageSelect* select = Popup_StageSelect::Instance()) select->OnClickChapterBtn(chapterNum);
}
