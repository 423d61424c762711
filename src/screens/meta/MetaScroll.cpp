/*
 * Finds the content of a scroll view and hands its size over to the calling screen: both getters
 * switch the ContentFit off, then either keep the column and set its spacing or switch the column
 * off too. Without a scroll view or content they return null, which SetHeight accepts.
 */
#include "screens/meta/MetaScroll.h"

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ContentFit.h"
#include "ui/ScreenNode.h"

namespace {

engine::Transform* ContentOf(ScreenNode& view) {
  auto* scroll = view.object()->GetComponent<engine::ScrollRect>();
  engine::Transform* content = scroll ? scroll->content() : nullptr;
  if (!content) return nullptr;
  // Left on, the fitter could put its own size over the height that SetHeight writes.
  if (auto* fit = content->gameObject()->GetComponent<ContentFit>()) fit->SetEnabled(false);
  return content;
}

}  // namespace

engine::Transform* MetaScroll::Content(ScreenNode& view, float spacing) {
  engine::Transform* content = ContentOf(view);
  if (!content) return nullptr;
  if (auto* column = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
    column->SetSpacing(spacing);
  return content;
}

engine::Transform* MetaScroll::ManualContent(ScreenNode& view) {
  engine::Transform* content = ContentOf(view);
  if (!content) return nullptr;
  if (auto* column = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
    column->SetEnabled(false);
  return content;
}

void MetaScroll::SetHeight(engine::Transform* content, float height) {
  if (!content) return;
  engine::Vec2 size = content->sizeDelta();
  content->SetSizeDelta({size.x, height});
}
