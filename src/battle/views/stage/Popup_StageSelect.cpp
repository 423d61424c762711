/*
 * Lays out a horizontal row of chapter buttons with the opened chapter's stage menu set between
 * them, and starts the stage that is pressed. Positions come from StageSelectLayout and are
 * written by hand, so the scroll views' own layout components are switched off. Opening a chapter
 * moves the menu and the buttons, refills the stage list and scrolls the row to the menu. Both
 * scroll views then report movement to handlers that activate just the entries lying fully in
 * view. Buttons are pooled and reused across chapters and showings.
 */
#include "battle/views/stage/Popup_StageSelect.h"

#include <cmath>

#include "battle/views/stage/StageBattleField.h"
#include "battle/views/stage/StageSelectLayout.h"
#include "battle/views/stage/UI_ChapterButton.h"
#include "battle/views/stage/UI_StageButton.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/FrameText.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "ui/ContentFit.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kTitle = 117061;
constexpr float kRowHeight = 480;  // the chapter buttons' height

// A scroll view whose content this popup places itself.
void FreeLayout(engine::ScrollRect* scroll) {
  // The layout groups and the size fitter would overwrite the positions and sizes that Place and
  // Show set, so whichever of them exist are disabled.
  engine::GameObject* content = scroll->content()->gameObject();
  if (auto* row = content->GetComponent<engine::HorizontalLayoutGroup>()) row->SetEnabled(false);
  if (auto* column = content->GetComponent<engine::VerticalLayoutGroup>()) column->SetEnabled(false);
  if (auto* fit = content->GetComponent<ContentFit>()) fit->SetEnabled(false);
}

// Anchors and pivot both sit at the parent's top left corner, so x grows to the right and y is
// negative going down. The view checks below count on this.
void Place(engine::Transform& rect, float x, float y, engine::Vec2 size) {
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({x, y});
}

// Each button is 17 narrower than its column; RefreshPosition shifts it by 8, which leaves 8 free
// on the left and 9 on the right.
constexpr engine::Vec2 kChapterSize{StageSelectLayout::kInterval - 17, kRowHeight};
// The menu keeps three columns of the row for itself but draws narrower, so that it fits the
// view when the row is scrolled to it.
constexpr float kMenuDrawnWidth = 700;
constexpr engine::Vec2 kStageSize{kMenuDrawnWidth - 60, 205};
constexpr engine::Vec2 kMenuSize{kMenuDrawnWidth, kRowHeight + 20};

}  // namespace

void Popup_StageSelect::Awake() {
  instance_ = this;
}

void Popup_StageSelect::OnDestroy() {
  ModalScreen::OnDestroy();
  // Clears the shared pointer only if it still points here, so a popup that woke later stays
  // registered.
  if (instance_ == this) instance_ = nullptr;
}

void Popup_StageSelect::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -20).Size(1240, 640).Title(FrameText::Get(kTitle))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -2).Size(60, 60)
            .Icon("icon_close", 40).OnClick([this] { OnClickCloseBtn(); });
        ui.ScrollView("ChapterScroll", false).Fill(10, 76, 10, 12)
            .Bind("selectChapterScroll", selectChapterScroll);
      });
  FreeLayout(selectChapterScroll);
  engine::GameObject* row = selectChapterScroll->content()->gameObject();
  // Makes the highlight and the menu children of the scrolled row, so they move with the chapter
  // buttons and share their coordinates.
  ui.Push(row);
  ui.Image("Highlight").Size(StageSelectLayout::kInterval, kRowHeight + 20)
      .Color(engine::Color(0.953f, 0.804f, 0.114f, 0.35f)).Raycast(false)
      .Bind("rtHighlight", rtHighlight);
  ui.Panel("StageMenu").Size(kMenuSize.x, kMenuSize.y)
      .Bind("rtStageMenu", rtStageMenu).Children([&] {
        ui.ScrollView("StageScroll", true).Fill(8).Bind("selectStageScroll", selectStageScroll);
      });
  ui.Pop();
  FreeLayout(selectStageScroll);
  selectChapterScroll->onValueChanged.AddListener([this](engine::Vec2) { OnChapterScroll(false); });
  selectStageScroll->onValueChanged.AddListener([this](engine::Vec2) { OnStageScroll(); });
}

void Popup_StageSelect::Show(bool isForce) {
  if (!isForce && !PassGate()) return;
  OpenModal({.tap = true});
  NeighbourServices::quests().SetQuestData(E_Quest::openStageSelectPopup, 1);
  if (chapterCount == 0) chapterCount = StageSelectLayout::ChapterCount();
  StageBattleField* field = StageBattleField::Instance();
  // Opens at the chapter being fought, or at chapter 1 when there is no field or its battle has no
  // chapter yet.
  clickedChapterNum = field && field->battle().chapter() > 0 ? field->battle().chapter() : 1;
  engine::GameObject* row = selectChapterScroll->content()->gameObject();
  while (static_cast<int>(chapters.size()) < chapterCount)
    chapters.push_back(
        ScreenBuilder::Make<UI_ChapterButton>(row, "Chapter" + std::to_string(chapters.size())));
  for (int i = 0; i < chapterCount; ++i) chapters[i]->Set(i + 1);
  SetStageButton();
  SetStageMenu();
  engine::Transform* content = selectChapterScroll->content();
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({StageSelectLayout::RowWidth(chapterCount), kRowHeight + 40});
  // Places the menu for the opened chapter; ScrollToMenu reads that position, so it has to come
  // after.
  RefreshPosition();
  nowShowColumn = 0;
  ScrollToMenu();
  // RefreshPosition judged what is in view by the old scroll offset, so the check is repeated now
  // that the row has moved.
  OnChapterScroll(true);
}

void Popup_StageSelect::ScrollToMenu() {
  engine::Transform* content = selectChapterScroll->content();
  // Puts the menu's left edge 500 from the view's left: a menu at x 900 moves the row to -400. At
  // 700 wide it then ends at 1200, which must stay within the view or SetColumnOcclusion hides it.
  content->SetAnchoredPosition({500 - rtStageMenu->anchoredPosition().x, 0});
}

// A button for every stage the opened chapter has, however many that is.
void Popup_StageSelect::SetStageButton() {
  // Makes at least 20 buttons at once: a chapter of 12 stages gives 20, one of 35 gives 35. A
  // button's place depends on its index alone, so it is set once, here.
  const int wanted = std::max(StageSelectLayout::StageCount(clickedChapterNum), 20);
  engine::GameObject* list = selectStageScroll->content()->gameObject();
  while (static_cast<int>(stages.size()) < wanted) {
    int i = static_cast<int>(stages.size());
    UI_StageButton* button = ScreenBuilder::Make<UI_StageButton>(list, "Stage" + std::to_string(i));
    Place(button->transform(), 37, StageSelectLayout::StageY(i), kStageSize);
    stages.push_back(button);
  }
}

void Popup_StageSelect::SetStageMenu() {
  const int n = StageSelectLayout::StageCount(clickedChapterNum);
  // Opening another chapter comes here through RefreshPosition, and that chapter may have more
  // stages than there are buttons.
  if (n > static_cast<int>(stages.size())) SetStageButton();
  for (int i = 0; i < static_cast<int>(stages.size()); ++i)
    if (i < n) stages[i]->Set(clickedChapterNum, i + 1);
  // Buttons past this count keep an earlier chapter's data, and OnStageScroll uses the count to
  // keep them hidden.
  shownStages_ = n;
  // Anchored to both top corners, the list takes its parent's width, so the size's x of 0 means no
  // difference from it.
  selectStageScroll->content()->SetAnchors({0, 1}, {1, 1});
  selectStageScroll->content()->SetSizeDelta({0, StageSelectLayout::StageListHeight(n)});
  OnStageScroll();
}

// Like the chapters, a stage row is active only while it lies wholly inside the list's view.
void Popup_StageSelect::OnStageScroll() {
  float scrolled = selectStageScroll->content()->anchoredPosition().y;
  float height = selectStageScroll->gameObject()->transform().rect().height;
  for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
    // The row's top edge relative to the view's top, 0 or below when it is not cut off. In a view
    // 400 high, a row at -210 ends at -415 and is hidden; scrolled by 20 it spans -190 to -395 and
    // is shown.
    float top = StageSelectLayout::StageY(i) + scrolled;
    stages[i]->gameObject()->SetActive(i < shownStages_ && top <= 0 &&
                                       top - kStageSize.y >= -height);
  }
}

void Popup_StageSelect::RefreshPosition() {
  Place(*rtStageMenu, StageSelectLayout::MenuX(clickedChapterNum), -10, kMenuSize);
  // The highlight takes the column just left of the menu, which is the opened chapter's own.
  Place(*rtHighlight, StageSelectLayout::MenuX(clickedChapterNum) - StageSelectLayout::kInterval, 0,
        {StageSelectLayout::kInterval, kRowHeight + 20});
  rtHighlight->SetAsLastSibling();
  for (int i = 0; i < static_cast<int>(chapters.size()); ++i)
    Place(chapters[i]->transform(), StageSelectLayout::ChapterX(i, clickedChapterNum) + 8, -10,
          kChapterSize);
  rtHighlight->SetAsFirstSibling();
  OnChapterScroll(true);
  SetStageMenu();
}

int Popup_StageSelect::GetNowColumnNum() const {
  return StageSelectLayout::ColumnAt(selectChapterScroll->content()->anchoredPosition().x);
}

// What is shown follows the view: only what lies wholly inside it is active, so nothing
// pressable hides behind the view's edge.
void Popup_StageSelect::OnChapterScroll(bool isForce) {
  int c = GetNowColumnNum();
  if (c != nowShowColumn || isForce) nowShowColumn = c;
  // The row's offset is negative once scrolled right, so its negation is the view's left edge in
  // row coordinates: an offset of -400 in a view 1220 wide shows 400 to 1620.
  float left = -selectChapterScroll->content()->anchoredPosition().x;
  float width = selectChapterScroll->gameObject()->transform().rect().width;
  SetColumnOcclusion(left, left + width);
}

// Takes the visible range in row coordinates. For 400 to 1620, a menu at 900 ends at 1600 and
// stays active; at 950 it would end at 1650 and be switched off.
void Popup_StageSelect::SetColumnOcclusion(float min, float max) {
  float menuX = rtStageMenu->anchoredPosition().x;
  rtStageMenu->gameObject()->SetActive(min <= menuX && menuX + kMenuSize.x <= max);
  for (UI_ChapterButton* chapter : chapters) {
    float x = chapter->transform().anchoredPosition().x;
    chapter->gameObject()->SetActive(min <= x && x + kChapterSize.x <= max);
  }
}

void Popup_StageSelect::OnClickChapterBtn(int chapter) {
  clickedChapterNum = chapter;
  RefreshPosition();
  ScrollToMenu();
}

void Popup_StageSelect::OnClickStageBtn(int stage) {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // A press on a stage the player's highest stage does not allow is ignored, and the popup stays
  // open.
  if (!StageSelectLayout::EnterableStageIdx(clickedChapterNum, stage, user->highestStage)) return;
  if (StageBattleField* field = StageBattleField::Instance()) {
    // Skills are reset before the new stage starts, so the reset cannot touch what the new stage
    // sets up.
    field->battle().ResetAllSkill();
    field->battle().StartNewStage(clickedChapterNum, stage);
  }
  OnClickCloseBtn();
}

void Popup_StageSelect::OnClickCloseBtn() {
  CloseModal(false);
}
