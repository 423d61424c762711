/*
 * Applies layout, look, text and behaviour to one object through calls that return the node, so
 * they chain. Layout and graphics act on the object, children and layout group settings on
 * content_, and text calls on text_; the last two may point at other objects inside a composite
 * widget. Image and text calls add a missing component, while calls for controls and layout groups
 * do nothing without theirs. Order counts in a chain, since At, Size and the Fill calls start from
 * the anchors and sizes left before them. Title, Icon and Children use the builder's parent stack
 * and leave it as they found it.
 */
#include "ui/ScreenNode.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenMembers.h"
#include "ui/UiSprites.h"

using engine::Vec2;

// The object must not be null. The text target is a text on the object itself, so it starts null
// for composite widgets until SetTextTarget. The builder is held by reference, and in
// ScreenBuilder::Make it lives on the stack, so do not keep nodes after Build.
ScreenNode::ScreenNode(ScreenBuilder& builder, engine::GameObject* object)
    : builder_(builder), object_(object), content_(object) {
  text_ = object->GetComponent<engine::Text>();
}

// Puts the object's own align point at the same point of the parent, then shifts it:
// At(UiAlign::Bottom, 0, 28) leaves the lower edge 28 above the parent's.
ScreenNode& ScreenNode::At(UiAlign align, float x, float y) {
  Vec2 point = AlignPoint(align);
  engine::Transform& t = transform();
  // Read before the anchors change, because a stretched object's size depends on them. Filled with
  // an inset of 10 in a 400 by 300 parent, it is 380 by 280 with a delta of -20 each way; once the
  // anchors meet in a point, the delta has to be the full 380 by 280.
  Vec2 size = t.size();
  t.SetAnchors(point, point);
  t.SetPivot(point);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition({x, y});
  return *this;
}

ScreenNode& ScreenNode::Size(float width, float height) {
  engine::Transform& t = transform();
  // Along a stretched axis the size is what the anchors leave.
  Vec2 delta = t.sizeDelta();
  // Anchors that coincide mean the axis is not stretched, so the delta is the size itself. On a
  // stretched axis the argument is ignored.
  if (t.anchorMin().x == t.anchorMax().x) delta.x = width;
  if (t.anchorMin().y == t.anchorMax().y) delta.y = height;
  t.SetSizeDelta(delta);
  // The root starts stretched, so its rectangle may not change here; the size asked for is noted
  // all the same, including an axis ignored above.
  if (object_ == builder_.Root().object())
    if (ScreenMembers* members = ScreenMembers::Of(object_)) members->SetOwnSize({width, height});
  return *this;
}

ScreenNode& ScreenNode::Fill(float inset) {
  return Fill(inset, inset, inset, inset);
}

// The order is left, top, right, bottom, unlike Padding, which takes left, right, top, bottom.
ScreenNode& ScreenNode::Fill(float left, float top, float right, float bottom) {
  FillX(left, right);
  return FillY(top, bottom);
}

// Stretches the width and leaves the vertical settings alone. With left 60 and right 0 in a parent
// 280 wide, the delta is -60, the width 220 and the centre moves 30 to the right, so the object
// covers 60 to 280.
ScreenNode& ScreenNode::FillX(float left, float right) {
  engine::Transform& t = transform();
  t.SetAnchors({0, t.anchorMin().y}, {1, t.anchorMax().y});
  t.SetPivot({0.5f, t.pivot().y});
  t.SetSizeDelta({-(left + right), t.sizeDelta().y});
  t.SetAnchoredPosition({(left - right) / 2, t.anchoredPosition().y});
  return *this;
}

// The vertical twin of FillX. Y grows upward, hence bottom minus top: top 4 and bottom 8 in a
// height of 80 give a height of 68 with the centre raised by 2.
ScreenNode& ScreenNode::FillY(float top, float bottom) {
  engine::Transform& t = transform();
  t.SetAnchors({t.anchorMin().x, 0}, {t.anchorMax().x, 1});
  t.SetPivot({t.pivot().x, 0.5f});
  t.SetSizeDelta({t.sizeDelta().x, -(top + bottom)});
  t.SetAnchoredPosition({t.anchoredPosition().x, (bottom - top) / 2});
  return *this;
}

// Changes the anchors alone; Span also resets pivot, size and position.
ScreenNode& ScreenNode::Anchors(Vec2 min, Vec2 max) {
  transform().SetAnchors(min, max);
  return *this;
}

// The arguments are fractions of the parent measured from its lower left corner: Span(0, 0.5f, 1,
// 1) covers the upper half exactly.
ScreenNode& ScreenNode::Span(float x0, float y0, float x1, float y1) {
  engine::Transform& t = transform();
  t.SetAnchors({x0, y0}, {x1, y1});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  return *this;
}

ScreenNode& ScreenNode::Pivot(float x, float y) {
  transform().SetPivot({x, y});
  return *this;
}

ScreenNode& ScreenNode::Pos(float x, float y) {
  transform().SetAnchoredPosition({x, y});
  return *this;
}

ScreenNode& ScreenNode::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

engine::Image* ScreenNode::EnsureImage() {
  if (auto* image = object_->GetComponent<engine::Image>()) return image;
  return object_->AddComponent<engine::Image>();
}

// Returns the current target, which may be a child's text, and adds one to the object only when
// there is none. The defaults match ScreenBuilder::AddText.
engine::Text* ScreenNode::EnsureText() {
  if (text_) return text_;
  text_ = object_->AddComponent<engine::Text>();
  text_->SetFontSize(Palette::kBodySize);
  text_->SetColor(Palette::Text());
  text_->SetUnitColor(Palette::Unit());
  text_->SetAlignment(engine::TextAnchor::MiddleCenter);
  text_->SetRaycastTarget(false);
  return text_;
}

ScreenNode& ScreenNode::Sprite(const std::string& uiSpriteName) {
  EnsureImage()->SetSprite(UiSprites::Get(uiSpriteName));
  return *this;
}

ScreenNode& ScreenNode::Sprite(std::shared_ptr<const engine::Sprite> sprite) {
  EnsureImage()->SetSprite(std::move(sprite));
  return *this;
}

ScreenNode& ScreenNode::Color(engine::Color color) {
  EnsureImage()->SetColor(color);
  return *this;
}

// Touches the graphics on this object alone; those of its children keep their own setting.
ScreenNode& ScreenNode::Raycast(bool target) {
  for (auto* graphic : object_->GetComponents<engine::Graphic>()) graphic->SetRaycastTarget(target);
  return *this;
}

// Reaches the whole subtree as it stands now, so graphics added afterwards keep their material.
// Call it after Children.
ScreenNode& ScreenNode::Grey(bool grey) {
  for (auto* graphic : object_->GetComponentsInChildren<engine::Graphic>(true))
    graphic->SetMaterial(grey ? engine::Material::Grey() : engine::Material::Default());
  return *this;
}

ScreenNode& ScreenNode::Filled(engine::Image::FillMethod method, int origin, float amount) {
  engine::Image* image = EnsureImage();
  image->SetFillMethod(method);
  image->SetFillOrigin(origin);
  image->SetFillAmount(amount);
  return *this;
}

ScreenNode& ScreenNode::Group(float alpha) {
  auto* group = object_->GetComponent<engine::CanvasGroup>();
  if (!group) group = object_->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(alpha);
  return *this;
}

ScreenNode& ScreenNode::Text(const std::string& text) {
  EnsureText()->SetText(text);
  return *this;
}

ScreenNode& ScreenNode::FontSize(int size) {
  EnsureText()->SetFontSize(size);
  return *this;
}

ScreenNode& ScreenNode::Bold(bool bold) {
  EnsureText()->SetFontStyle(bold ? engine::Text::FontStyle::Bold
                                  : engine::Text::FontStyle::Normal);
  return *this;
}

ScreenNode& ScreenNode::Align(engine::TextAnchor alignment) {
  EnsureText()->SetAlignment(alignment);
  return *this;
}

ScreenNode& ScreenNode::TextColor(engine::Color color) {
  EnsureText()->SetColor(color);
  return *this;
}

ScreenNode& ScreenNode::BestFit(int minSize, int maxSize) {
  engine::Text* text = EnsureText();
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(minSize);
  text->SetResizeTextMaxSize(maxSize);
  return *this;
}

ScreenNode& ScreenNode::Plain() {
  EnsureText()->SetSupportRichText(false);
  return *this;
}

ScreenNode& ScreenNode::NoWrap() {
  EnsureText()->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
  return *this;
}

// Goes under the object itself, not content_, so the bar of a scroll view would not scroll.
// Afterwards the text target is the title, which is why a Text or Bind that follows in the chain
// acts on it.
ScreenNode& ScreenNode::Title(const std::string& text) {
  builder_.Push(object_);
  ScreenNode bar = builder_.Image("TitleBar", "panel_title");
  // At comes first to pin the bar to the top, just inside the border; FillX then stretches its
  // width and keeps that vertical position. Size therefore ignores its 0 and sets the height.
  bar.At(UiAlign::Top, 0, -Palette::kPanelBorder)
      .FillX(Palette::kPanelBorder, Palette::kPanelBorder)
      .Size(0, Palette::kTitleBarHeight)
      .Raycast(false);
  builder_.Push(bar.object());
  ScreenNode title = builder_.Label("Title", text, Palette::kTitleSize);
  title.Fill(24, 0, 24, 0).Bold();
  builder_.Pop();
  builder_.Pop();
  text_ = title.textTarget();
  return *this;
}

ScreenNode& ScreenNode::Icon(const std::string& uiSpriteName, float size) {
  builder_.Push(object_);
  ScreenNode icon = builder_.Image("Icon", uiSpriteName);
  Vec2 own = transform().size();
  float side = size > 0 ? size : std::min(own.x, own.y) * 0.62f;
  icon.At(UiAlign::Center).Size(side, side).Raycast(false);
  builder_.Pop();
  return *this;
}

// On an object without a Button the action is dropped silently. The action runs long after Build,
// so what it captures must outlive the button; do not capture Build's locals by reference.
ScreenNode& ScreenNode::OnClick(std::function<void()> action) {
  if (auto* button = object_->GetComponent<engine::Button>())
    button->onClick.AddListener(std::move(action));
  return *this;
}

ScreenNode& ScreenNode::Interactable(bool interactable) {
  if (auto* control = object_->GetComponent<engine::Selectable>())
    control->SetInteractable(interactable);
  return *this;
}

// Sets the starting state without telling the toggle's listeners.
ScreenNode& ScreenNode::IsOn(bool on) {
  if (auto* toggle = object_->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(on);
  return *this;
}

ScreenNode& ScreenNode::InGroup(engine::ToggleGroup* group) {
  if (auto* toggle = object_->GetComponent<engine::Toggle>()) toggle->SetGroup(group);
  return *this;
}

// Call this before Value, so that the value is set against its final limits.
ScreenNode& ScreenNode::Range(float min, float max, bool wholeNumbers) {
  if (auto* slider = object_->GetComponent<engine::Slider>()) {
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(wholeNumbers);
  }
  return *this;
}

ScreenNode& ScreenNode::Value(float value) {
  if (auto* slider = object_->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(value);
  return *this;
}

ScreenNode& ScreenNode::Placeholder(const std::string& text) {
  if (auto* field = object_->GetComponent<engine::InputField>())
    if (auto* shown = dynamic_cast<engine::Text*>(field->placeholder())) shown->SetText(text);
  return *this;
}

ScreenNode& ScreenNode::CharacterLimit(int limit) {
  if (auto* field = object_->GetComponent<engine::InputField>()) field->SetCharacterLimit(limit);
  return *this;
}

// The kinds of group are looked up one by one because the grid takes a spacing for both axes and
// the others a single number.
ScreenNode& ScreenNode::Spacing(float spacing) {
  if (auto* row = content_->GetComponent<engine::HorizontalLayoutGroup>()) row->SetSpacing(spacing);
  if (auto* column = content_->GetComponent<engine::VerticalLayoutGroup>())
    column->SetSpacing(spacing);
  if (auto* grid = content_->GetComponent<engine::GridLayoutGroup>())
    grid->SetSpacing({spacing, spacing});
  return *this;
}

ScreenNode& ScreenNode::Padding(float left, float right, float top, float bottom) {
  if (auto* group = content_->GetComponent<engine::LayoutGroup>())
    group->SetPadding({left, right, top, bottom});
  return *this;
}

ScreenNode& ScreenNode::ChildAlign(engine::TextAnchor alignment) {
  if (auto* group = content_->GetComponent<engine::LayoutGroup>())
    group->SetChildAlignment(alignment);
  return *this;
}

ScreenNode& ScreenNode::Cell(float width, float height) {
  if (auto* grid = content_->GetComponent<engine::GridLayoutGroup>())
    grid->SetCellSize({width, height});
  return *this;
}

ScreenNode& ScreenNode::Columns(int count) {
  if (auto* grid = content_->GetComponent<engine::GridLayoutGroup>()) {
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(count);
  }
  return *this;
}

ScreenNode& ScreenNode::Bound(const std::string& name, engine::GameObject* object) {
  builder_.NoteBinding(name, object);
  return *this;
}

// The member is a plain pointer to an object it does not own, filled in while Build runs and so
// before the screen's Awake.
ScreenNode& ScreenNode::Bind(const std::string& name, engine::GameObject*& member) {
  member = object_;
  return Bound(name, object_);
}

ScreenNode& ScreenNode::Bind(const std::string& name, engine::Transform*& member) {
  member = &object_->transform();
  return Bound(name, object_);
}

ScreenNode& ScreenNode::Bind(const std::string& name, engine::Text*& member) {
  // Takes the text target, or else a text found in the subtree. For a button the member is
  // therefore its "Label" child's text, and that child is the object noted. When there is no text
  // the member becomes null and NoteBinding logs its name.
  member = text_ ? text_ : object_->GetComponentInChildren<engine::Text>(true);
  return Bound(name, member ? member->gameObject() : nullptr);
}

// Runs build at once, so the function may capture locals by reference. Pushing content_ sends a
// scroll view's children into its scrolled part; for other nodes it is the object itself unless
// SetContent changed it.
ScreenNode& ScreenNode::Children(const std::function<void()>& build) {
  builder_.Push(content_);
  build();
  builder_.Pop();
  return *this;
}
