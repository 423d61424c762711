#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "ui/ScreenNode.h"

class ScreenMembers;

// Builds a screen's object tree in code, in one function, with nested calls
// that read like the tree. Each call makes one object under the current
// parent and returns its node; Children makes that node the parent of the
// calls inside. Members the screen names are bound with Bind, which also
// notes them on the screen's root for tests (see ScreenMembers).
//
//   // A screen is a component with a Build function:
//   void Popup_Alert::Build(ScreenBuilder& ui) {
//     ui.Root().Active(false);
//     ui.Shade("Shade");
//     ui.Panel("Window").At(UiAlign::Center).Size(640, 380).Title("").Bind("textTitle", textTitle)
//         .Children([&] {
//           ui.Label("Description", "").Fill(32, 88, 32, 120).Bind("textDescription",
//                                                                   textDescription);
//           ui.Button("OkBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, 0, 28).Size(260, 80)
//               .OnClick([this] { OnClickClose(); }).Bind("textLeft", textLeft);
//         });
//   }
//   // and is made, built and woken in one step:
//   Popup_Alert* alert = ScreenBuilder::Make<Popup_Alert>(canvas, "Popup_Alert");
//
// Components wake (Awake) only once the whole tree exists, so a screen's
// Awake finds its members bound.
class ScreenBuilder {
 public:
  enum class ButtonStyle { Gold, Blue, Green, Red, Grey };

  // Makes screen or widget T (a component with `void Build(ScreenBuilder&)`)
  // under the parent: a root object of that name stretched over the parent,
  // T on it, then T's tree through Build.
  template <class T>
  static T* Make(engine::GameObject* parent, const std::string& name) {
    engine::Lifecycle::Batch batch;
    ScreenBuilder ui(parent, name);
    T* screen = ui.root_->AddComponent<T>();
    screen->Build(ui);
    return screen;
  }
  // A root canvas at the reference resolution, scaled with the screen,
  // drawn at the sorting order.
  static engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);

  ScreenBuilder(const ScreenBuilder&) = delete;
  ScreenBuilder& operator=(const ScreenBuilder&) = delete;

  const std::string& screenName() const { return screenName_; }
  // The screen's own root object.
  ScreenNode Root();

  // An empty rectangle, for grouping.
  ScreenNode Object(const std::string& name);
  // A picture from the ui sprites (empty: a flat colour).
  ScreenNode Image(const std::string& name, const std::string& uiSpriteName = "");
  // A framed panel; add Title for a title bar.
  ScreenNode Panel(const std::string& name);
  // The dim layer behind a popup, over the whole parent; it takes the presses
  // that miss the popup.
  ScreenNode Shade(const std::string& name);
  ScreenNode Label(const std::string& name, const std::string& text,
                   int fontSize = 0 /* body size */);
  ScreenNode Button(const std::string& name, const std::string& text,
                    ButtonStyle style = ButtonStyle::Blue);
  // A check box with its label on the right.
  ScreenNode Toggle(const std::string& name, const std::string& text);
  // A tab: a toggle drawn as a tab that lights up while on.
  ScreenNode Tab(const std::string& name, const std::string& text);
  ScreenNode Slider(const std::string& name);
  ScreenNode InputField(const std::string& name, const std::string& placeholder);
  // A masked view whose children go into its scrolled content; the content
  // lines its children up in a column (vertical) or a row.
  ScreenNode ScrollView(const std::string& name, bool vertical = true);
  ScreenNode Row(const std::string& name);
  ScreenNode Column(const std::string& name);
  ScreenNode Grid(const std::string& name, float cellWidth, float cellHeight);
  // Another screen or widget class built in place, with its own members.
  template <class T>
  ScreenNode Widget(const std::string& name) {
    T* widget = Make<T>(parent(), name);
    return ScreenNode(*this, widget->gameObject());
  }

  // The object new nodes go under.
  engine::GameObject* parent() const { return parents_.back(); }
  void Push(engine::GameObject* parent) { parents_.push_back(parent); }
  void Pop();
  // Notes a bound member on the screen's root; a member left unbound is
  // reported as an error naming the screen and the member.
  void NoteBinding(const std::string& name, engine::GameObject* object);

 private:
  ScreenBuilder(engine::GameObject* parent, const std::string& name);
  engine::GameObject* NewObject(const std::string& name);
  engine::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize);

  std::string screenName_;
  engine::GameObject* root_;
  ScreenMembers* members_;
  std::vector<engine::GameObject*> parents_;
};

using ButtonStyle = ScreenBuilder::ButtonStyle;
