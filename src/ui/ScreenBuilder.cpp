/*
 * Builds a screen's objects piece by piece: a stack of parents decides where a new object goes,
 * and the widget calls create one under the top of that stack, add its components and hand back a
 * ScreenNode for layout and binding. Composite widgets push their own object, build their inner
 * parts with these same calls and pop again, so pushes and pops must balance or later objects land
 * under the wrong parent. Looks come from UiSprites by name and from Palette. Bindings are noted
 * on the ScreenMembers component that the constructor puts on the root.
 */
#include "ui/ScreenBuilder.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ButtonLook.h"
#include "ui/ContentFit.h"
#include "ui/Palette.h"
#include "ui/ScreenMembers.h"
#include "ui/UiSprites.h"

namespace {

// The name becomes part of a sprite name in Button: Gold gives "button_gold" and, while pressed,
// "button_gold_pressed". A new style needs sprites under both names.
const char* StyleName(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Gold:
      return "gold";
    case ButtonStyle::Blue:
      return "blue";
    case ButtonStyle::Green:
      return "green";
    case ButtonStyle::Red:
      return "red";
    case ButtonStyle::Grey:
      return "grey";
  }
  // Reached only by a value outside the enumerators, which then looks grey.
  return "grey";
}

}  // namespace

// The root is the first entry of the parent stack and Pop never removes it, so parent() has an
// object to return from here on.
ScreenBuilder::ScreenBuilder(engine::GameObject* parent, const std::string& name)
    : screenName_(name), root_(engine::GameObject::Create(name, parent)) {
  root_->transform().SetStretch();
  // NoteBinding uses this pointer without a check, so it must be set before Build runs.
  members_ = root_->AddComponent<ScreenMembers>();
  parents_.push_back(root_);
}

engine::GameObject* ScreenBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution({Palette::kReferenceWidth, Palette::kReferenceHeight});
  canvas->SetScaleMode(engine::Canvas::ScaleMode::Expand);
  canvas->SetSortingOrder(sortingOrder);
  // Comes last so that the framing is worked out from the resolution and scale mode set above.
  canvas->UpdateFraming();
  return root;
}

ScreenNode ScreenBuilder::Root() {
  return ScreenNode(*this, root_);
}

// Keeps the root on the stack: with root and one child pushed, the first Pop leaves the root and a
// second changes nothing.
void ScreenBuilder::Pop() {
  if (parents_.size() > 1) parents_.pop_back();
}

// A null object is logged but still added, so the name shows up among the members even though
// nothing is bound to it.
void ScreenBuilder::NoteBinding(const std::string& name, engine::GameObject* object) {
  if (!object) engine::Log::Error("screen " + screenName_ + ": member " + name + " is not bound");
  members_->Add(name, object);
}

// The parent is read from the stack at the time of the call, so a Push has to come before the
// objects meant to go under it.
engine::GameObject* ScreenBuilder::NewObject(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name, parent());
  object->transform().MakeRect();
  return object;
}

// A font size of zero or less means the body size. ScreenNode::EnsureText sets the same defaults
// for text added later; change the two together.
engine::Text* ScreenBuilder::AddText(engine::GameObject* object, const std::string& text,
                                     int fontSize) {
  auto* label = object->AddComponent<engine::Text>(text);
  label->SetFontSize(fontSize > 0 ? fontSize : Palette::kBodySize);
  label->SetColor(Palette::Text());
  label->SetUnitColor(Palette::Unit());
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Otherwise a label lying over a button or toggle could take the presses meant for it.
  label->SetRaycastTarget(false);
  return label;
}

ScreenNode ScreenBuilder::Object(const std::string& name) {
  return ScreenNode(*this, NewObject(name));
}

ScreenNode ScreenBuilder::Image(const std::string& name, const std::string& uiSpriteName) {
  engine::GameObject* object = NewObject(name);
  object->AddComponent<engine::Image>(UiSprites::Get(uiSpriteName));
  return ScreenNode(*this, object);
}

ScreenNode ScreenBuilder::Panel(const std::string& name) {
  return Image(name, "panel");
}

ScreenNode ScreenBuilder::Shade(const std::string& name) {
  ScreenNode shade = Image(name);
  shade.Color(Palette::Shade()).Fill();
  return shade;
}

ScreenNode ScreenBuilder::Label(const std::string& name, const std::string& text, int fontSize) {
  engine::GameObject* object = NewObject(name);
  // The text goes on before the node is made, because the node's constructor looks for it on the
  // object to find its text target.
  AddText(object, text, fontSize);
  return ScreenNode(*this, object);
}

// The button's own transition is off because ButtonLook is given the normal and pressed sprites.
// The text is a child object, so the returned node has to be pointed at it.
ScreenNode ScreenBuilder::Button(const std::string& name, const std::string& text,
                                 ButtonStyle style) {
  std::string sprite = std::string("button_") + StyleName(style);
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({240, 80});
  object->AddComponent<engine::Image>(UiSprites::Get(sprite));
  auto* button = object->AddComponent<engine::Button>();
  button->SetTransition(engine::Selectable::Transition::None);
  object->AddComponent<ButtonLook>(sprite, sprite + "_pressed");

  Push(object);
  // At the default 240 by 80 the insets leave the label 216 by 68, with its centre 2 above the
  // button's.
  ScreenNode label = Label("Label", text);
  // The face sits above the darker bottom edge.
  label.Fill(12, 4, 12, 8).Bold();
  label.TextColor(style == ButtonStyle::Gold ? Palette::Ink() : Palette::Text());
  Pop();

  ScreenNode node(*this, object);
  // Without a target, a later Text or Bold call would add a second text to the button object
  // itself.
  node.SetTextTarget(label.textTarget());
  return node;
}

// The row's clear image takes the presses, so the box and check are taken out of raycasts. The
// graphics are handed to the toggle at the end, once the children exist.
ScreenNode ScreenBuilder::Toggle(const std::string& name, const std::string& text) {
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({280, 56});
  // A clear hit area over the whole row.
  object->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  auto* toggle = object->AddComponent<engine::Toggle>();

  Push(object);
  ScreenNode box = Image("Box", "toggle_box");
  box.At(UiAlign::Left, 4, 0).Size(44, 44).Raycast(false);
  // The check goes inside the box: an inset of 6 in a 44 square leaves it 32 by 32.
  Push(box.object());
  ScreenNode check = Image("Check", "icon_check");
  check.Fill(6).Raycast(false);
  Pop();
  ScreenNode label = Label("Label", text);
  // The box covers 4 to 48 from the left, so starting at 60 leaves a gap of 12.
  label.Fill(60, 0, 0, 0).Align(engine::TextAnchor::MiddleLeft);
  Pop();

  toggle->SetTargetGraphic(box.object()->GetComponent<engine::Image>());
  toggle->SetGraphic(check.object()->GetComponent<engine::Image>());
  ScreenNode node(*this, object);
  node.SetTextTarget(label.textTarget());
  return node;
}

// The object's own image is the unlit tab, and the "On" child over it is the graphic the toggle
// controls. The label is a sibling of "On", not its child, so it does not depend on the lit state.
ScreenNode ScreenBuilder::Tab(const std::string& name, const std::string& text) {
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({200, 64});
  object->AddComponent<engine::Image>(UiSprites::Get("tab_off"));
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->SetTransition(engine::Selectable::Transition::None);

  Push(object);
  ScreenNode lit = Image("On", "tab_on");
  lit.Fill().Raycast(false);
  ScreenNode label = Label("Label", text);
  label.Fill(8, 0, 8, 0).Bold();
  Pop();

  toggle->SetGraphic(lit.object()->GetComponent<engine::Image>());
  ScreenNode node(*this, object);
  node.SetTextTarget(label.textTarget());
  return node;
}

ScreenNode ScreenBuilder::Slider(const std::string& name) {
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({360, 48});
  auto* slider = object->AddComponent<engine::Slider>();

  Push(object);
  // At the default height of 48 the track is 20 high, and the fill area below, inset by 16, is 16
  // high.
  Image("Background", "slider_track").FillX(0, 0).FillY(14, 14);
  ScreenNode area = Object("Fill Area");
  area.FillX(4, 4).FillY(16, 16);
  Push(area.object());
  ScreenNode fill = Image("Fill", "slider_fill");
  fill.Fill().Raycast(false);
  Pop();
  ScreenNode slide = Object("Handle Slide Area");
  // The inset is half the handle's width of 44, so a handle centred on either end of this area
  // stops flush with the slider's edge.
  slide.FillX(22, 22).FillY(0, 0);
  Push(slide.object());
  ScreenNode handle = Image("Handle", "slider_handle");
  // The height is stretched, so Size ignores its 0 and sets just the width; the negative insets
  // make the handle 4 taller than its area.
  handle.FillY(-2, -2).Size(44, 0);
  Pop();
  Pop();

  // The fill and handle anchors follow the value; their own size is set here.
  fill.transform().SetSizeDelta({0, 0});
  handle.transform().SetSizeDelta({44, 4});
  slider->SetFillRect(&fill.transform());
  slider->SetHandleRect(&handle.transform());
  slider->SetTargetGraphic(handle.object()->GetComponent<engine::Image>());
  return ScreenNode(*this, object);
}

// The placeholder and the typed text share one rectangle, 384 by 56 at the default size. The
// node's text target is the typed text; the hint is changed through ScreenNode::Placeholder.
ScreenNode ScreenBuilder::InputField(const std::string& name, const std::string& placeholder) {
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({420, 64});
  object->AddComponent<engine::Image>(UiSprites::Get("input_box"));
  auto* field = object->AddComponent<engine::InputField>();

  Push(object);
  ScreenNode shown = Label("Placeholder", placeholder);
  shown.Fill(18, 4, 18, 4).Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Muted());
  ScreenNode typed = Label("Text", "");
  // Plain turns rich text off, so markup typed by the player is shown as typed.
  typed.Fill(18, 4, 18, 4).Align(engine::TextAnchor::MiddleLeft).Plain();
  Pop();

  field->SetTextComponent(typed.textTarget());
  field->SetPlaceholder(shown.textTarget());
  ScreenNode node(*this, object);
  node.SetTextTarget(typed.textTarget());
  return node;
}

// Layout calls on the returned node move the view, while Children, Spacing and Padding act on the
// content object set at the end.
ScreenNode ScreenBuilder::ScrollView(const std::string& name, bool vertical) {
  engine::GameObject* object = NewObject(name);
  object->transform().SetSizeDelta({400, 300});
  // A clear graphic so that drags on empty space land on the view.
  object->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  object->AddComponent<engine::RectMask>();
  auto* scroll = object->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(!vertical);
  scroll->SetVertical(vertical);

  // Created directly under the view, because NewObject would put it under the current parent
  // instead.
  engine::GameObject* content = engine::GameObject::Create("Content", object);
  engine::Transform& rect = content->transform();
  if (vertical) {
    // Pinned to the top edge and as wide as the view. With the pivot on top, a change of height
    // moves the lower edge and leaves the first child in place.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    content->AddComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::UpperCenter);
  } else {
    // The same turned sideways: full height, pinned to the left edge, growing to the right.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, 0});
    content->AddComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
  }
  rect.SetAnchoredPosition({0, 0});
  content->AddComponent<ContentFit>();
  scroll->SetContent(&rect);

  ScreenNode node(*this, object);
  node.SetContent(content);
  return node;
}

// The layout group sits on the returned object itself, so Spacing, Padding and ChildAlign on the
// node reach it directly.
ScreenNode ScreenBuilder::Row(const std::string& name) {
  engine::GameObject* object = NewObject(name);
  object->AddComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(
      engine::TextAnchor::MiddleCenter);
  return ScreenNode(*this, object);
}

ScreenNode ScreenBuilder::Column(const std::string& name) {
  engine::GameObject* object = NewObject(name);
  object->AddComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
      engine::TextAnchor::UpperCenter);
  return ScreenNode(*this, object);
}

// Sets the cell size alone; Columns on the node fixes the number of columns.
ScreenNode ScreenBuilder::Grid(const std::string& name, float cellWidth, float cellHeight) {
  engine::GameObject* object = NewObject(name);
  object->AddComponent<engine::GridLayoutGroup>()->SetCellSize({cellWidth, cellHeight});
  return ScreenNode(*this, object);
}
