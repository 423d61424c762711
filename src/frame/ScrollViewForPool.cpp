/*
 * Shows a long grid of cards through a small window of live rows. SetValue derives the grid from
 * the content width and has to run before SetHeight and SetRefresh, which use it. Scrolling goes
 * from OnScrollChange through GetNowRowNum to SetRefresh, which moves tiles between the content
 * and the parked parent.
 */
#include "frame/ScrollViewForPool.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "frame/IPooledCard.h"
#include "ui/ScreenBuilder.h"

void ScrollViewForPool::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(1000, 600);
  engine::GameObject* root = ui.Root().object();
  // A clear graphic so drags on empty space land on the view.
  root->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  root->AddComponent<engine::RectMask>();
  engine::GameObject* content = ui.Object("Content").object();
  content->transform().SetAnchors({0, 1}, {1, 1});
  content->transform().SetPivot({0.5f, 1});
  // Zero width delta on stretched anchors keeps the content as wide as the view.
  content->transform().SetSizeDelta({0, 0});
  content->transform().SetAnchoredPosition({0, 0});
  SetContent(&content->transform());
  SetViewport(&root->transform());
  SetHorizontal(false);
  SetVertical(true);
  engine::GameObject* parked = ui.Object("TempParent").Active(false).object();
  tempParent = &parked->transform();
  ui.NoteBinding("content", content);
  ui.NoteBinding("tempParent", parked);
}

void ScrollViewForPool::Awake() {
  engine::ScrollRect::Awake();
  onValueChanged.AddListener([this](engine::Vec2 pos) { OnScrollChange(pos); });
}

void ScrollViewForPool::SetValue() {
  float w = content()->rect().width;
  // At width 1000 the first column sits at x 100 and the step is 200; from 1200 up both are about
  // a sixth of the width.
  if (w < 1200) {
    firstPos = {0.1f * w, -125};
    interval.x = 0.2f * w;
  } else {
    firstPos = {0.1666f * w, -125};
    interval.x = 0.1666f * w;
  }
  interval.y = -230;
  intervalMultiplyF = 0.004347826f;
}

void ScrollViewForPool::SetHeight(int maxRow) {
  // maxRow is the last row's index, not a count: 9 gives 230 * 10 + 40 - 20 = 2320.
  float height = std::fabs(interval.y * (maxRow + 1)) + firstSpace - 20;
  engine::Vec2 size = content()->sizeDelta();
  content()->SetSizeDelta({size.x, height});
}

int ScrollViewForPool::GetNowRowNum(float y) const {
  // The factor is 1/230 cut to nine places: multiplying by it puts an offset
  // of exactly two rows in the row before. Dividing by the whole step does not.
  double step = std::round(1.0 / intervalMultiplyF);
  return static_cast<int>(std::floor((std::fabs(y) - firstSpace) / step));
}

void ScrollViewForPool::OnScrollChange(engine::Vec2) {
  float y = content()->anchoredPosition().y;
  // GetNowRowNum takes the absolute value, so a pull past the top would otherwise read as
  // scrolling down.
  if (y < 0) return;
  // Offsets below firstSpace floor to -1, hence the clamp.
  int row = std::max(0, GetNowRowNum(y));
  if (row != nowRow) SetRefresh(row);
}

void ScrollViewForPool::SetRefresh(int row) {
  nowRow = row;
  // Has to precede the loop, which reads the order vectors the owner may reassign here.
  if (onRowsShown) onRowsShown(row);
  for (IPooledCard* card : cards) {
    engine::Transform* slot = card->rtSlot();
    int cardRow = static_cast<int>(card->orderVector().y);
    if (cardRow < row || cardRow >= row + shownRows) {
      card->SetShown(false);
      if (slot->parent() != tempParent) slot->SetParent(tempParent, false);
      continue;
    }
    card->SetShown(true);
    if (slot->parent() != content()) {
      slot->SetParent(content(), false);
      slot->SetAnchors({0, 1}, {0, 1});
    }
    // A reused tile may hold another cell than last time.
    engine::Vec2 pos = GetPos(card->orderVector());
    engine::Vec2 now = slot->anchoredPosition();
    if (now.x != pos.x || now.y != pos.y) slot->SetAnchoredPosition(pos);
  }
}

engine::Vec2 ScrollViewForPool::GetPos(engine::Vec2 orderV) const {
  return {firstPos.x + interval.x * orderV.x, firstPos.y + interval.y * orderV.y};
}

void ScrollViewForPool::ResetPosition() {
  content()->SetAnchoredPosition({0, 0});
  // Called directly because OnScrollChange skips the refresh when nowRow is already 0.
  SetRefresh(0);
}
