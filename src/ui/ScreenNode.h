#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Vec2.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "ui/UiAlign.h"

namespace engine {
class Sprite;
class Text;
class ToggleGroup;
}  // namespace engine

class ScreenBuilder;

// One object made by the ScreenBuilder, with setters that chain: placement,
// look, text, control settings, the binding of a named member, and the
// children made inside it. A node is a light handle; keep the bound member,
// not the node.
class ScreenNode {
 public:
  ScreenNode(ScreenBuilder& builder, engine::GameObject* object);

  engine::GameObject* object() const { return object_; }
  engine::Transform& transform() const { return object_->transform(); }

  // Placement. At puts anchors and pivot on one of nine points of the parent
  // and the position is an offset from it; Fill stretches over the parent
  // less insets; FillX and FillY stretch along one axis only.
  ScreenNode& At(UiAlign align, float x = 0, float y = 0);
  ScreenNode& Size(float width, float height);
  ScreenNode& Fill(float inset = 0);
  ScreenNode& Fill(float left, float top, float right, float bottom);
  ScreenNode& FillX(float left = 0, float right = 0);
  ScreenNode& FillY(float top = 0, float bottom = 0);
  ScreenNode& Anchors(engine::Vec2 min, engine::Vec2 max);
  // Covers a share of the parent given as fractions (x from the left, y from
  // the bottom), so it scales with the parent.
  ScreenNode& Span(float x0, float y0, float x1, float y1);
  ScreenNode& Pivot(float x, float y);
  ScreenNode& Pos(float x, float y);
  ScreenNode& Active(bool active);

  // Look of the node's image (made when it has none).
  ScreenNode& Sprite(const std::string& uiSpriteName);
  ScreenNode& Sprite(std::shared_ptr<const engine::Sprite> sprite);
  ScreenNode& Color(engine::Color color);
  ScreenNode& Raycast(bool target);
  ScreenNode& Grey(bool grey = true);
  ScreenNode& Filled(engine::Image::FillMethod method, int origin, float amount);
  // Fades and locks the subtree as one (adds a canvas group).
  ScreenNode& Group(float alpha = 1);

  // The node's text: its own label, a button's label or a panel's title.
  ScreenNode& Text(const std::string& text);
  ScreenNode& FontSize(int size);
  ScreenNode& Bold(bool bold = true);
  ScreenNode& Align(engine::TextAnchor alignment);
  ScreenNode& TextColor(engine::Color color);
  ScreenNode& BestFit(int minSize, int maxSize);
  // Shows the text as it is, never as markup (for names players type).
  ScreenNode& Plain();
  ScreenNode& NoWrap();

  // A title bar with a title text across the top of a panel.
  ScreenNode& Title(const std::string& text);
  // A picture on a button or in a cell, from the ui sprites, sized to fit.
  ScreenNode& Icon(const std::string& uiSpriteName, float size = 0);

  // Controls.
  ScreenNode& OnClick(std::function<void()> action);
  ScreenNode& Interactable(bool interactable);
  ScreenNode& IsOn(bool on);
  ScreenNode& InGroup(engine::ToggleGroup* group);
  ScreenNode& Range(float min, float max, bool wholeNumbers = false);
  ScreenNode& Value(float value);
  ScreenNode& Placeholder(const std::string& text);
  ScreenNode& CharacterLimit(int limit);

  // Layout groups (rows, columns, grids) and scroll views.
  ScreenNode& Spacing(float spacing);
  ScreenNode& Padding(float left, float right, float top, float bottom);
  ScreenNode& Padding(float all) { return Padding(all, all, all, all); }
  ScreenNode& ChildAlign(engine::TextAnchor alignment);
  ScreenNode& Cell(float width, float height);
  ScreenNode& Columns(int count);

  // Binds a member to this node: a GameObject or Transform pointer to the
  // object, any component pointer to the first component of that type on the
  // object or below it (a Text pointer to the node's text first). The name is
  // the member's name; the screen's registry entry lists the same names.
  ScreenNode& Bind(const std::string& name, engine::GameObject*& member);
  ScreenNode& Bind(const std::string& name, engine::Transform*& member);
  ScreenNode& Bind(const std::string& name, engine::Text*& member);
  template <class T>
  ScreenNode& Bind(const std::string& name, T*& member) {
    member = object_->GetComponentInChildren<T>(true);
    return Bound(name, member ? member->gameObject() : nullptr);
  }

  // Makes the calls inside build this node's children (a scroll view's go
  // into its content).
  ScreenNode& Children(const std::function<void()>& build);

  // Parts the builder wires up when it makes the node.
  void SetContent(engine::GameObject* content) { content_ = content; }
  engine::GameObject* content() const { return content_; }
  void SetTextTarget(engine::Text* text) { text_ = text; }
  engine::Text* textTarget() const { return text_; }

 private:
  ScreenNode& Bound(const std::string& name, engine::GameObject* object);
  engine::Image* EnsureImage();
  engine::Text* EnsureText();

  ScreenBuilder& builder_;
  engine::GameObject* object_;
  engine::GameObject* content_;
  engine::Text* text_ = nullptr;
};
