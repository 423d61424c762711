/*
 * Fills the screen registry with sample views of the navigation frame and its parts. An entry
 * pairs a name and a kind with a builder that sets up one screen, gives it sample content and
 * returns its game object. The views of the whole frame and of the right bar go through StageFrame
 * and share the one Navigations instance; the other builders make their own component on the
 * canvas passed to them. The builders capture nothing, so each one sets the state it needs on
 * every run.
 */
#include "frame/FrameNavigation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/FrameText.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigation_RightCanvas.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_SleepMode.h"
#include "frame/TopCanvas.h"
#include "frame/UI_BuffBox.h"
#include "frame/UI_ChatSmallBox.h"
#include "frame/UI_NaviIcon.h"
#include "frame/UI_TempInfo.h"
#include "services/ChatData.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

// Serves both the whole frame and the left bar alone, so the chat ticker reads the same in either
// view.
ChatData SampleChatLine() {
  ChatData line;
  line.name = "관우";
  line.rank = 3;
  line.msg = "오늘도 출정합니다!";
  return line;
}

// The frame as the stage shows it, with a line in its chat ticker.
Navigations* StageFrame() {
  // An existing frame is reused and one is created only when there is none, so the views that need
  // the frame share it. Mode, top bar and ticker are set again on each call, which brings a reused
  // frame back to the stage layout.
  Navigations* frame = Navigations::Instance();
  if (!frame) frame = Navigations::Create();
  frame->SetNavigationMode(E_NavigationMode::normalBattle);
  frame->topCanvas->SetNormalBattle();
  frame->leftCanvas->chatSmallBox->SetMessage(SampleChatLine());
  return frame;
}

// The first two builders ignore their canvas, because the frame they show comes from StageFrame.
// The others make a single bar on the canvas they are given.
void RegisterBars() {
  ScreenRegistry::Add({"Navigations", Kind::Screen,
                       [](engine::GameObject*) { return StageFrame()->gameObject(); }});
  // The right bar holds nothing of its own: the buttons down the right side belong to the top
  // bar. Alone it is shown where it stands, in the frame, so those buttons show beside it.
  ScreenRegistry::Add({"Navigation_RightCanvas", Kind::Screen,
                       [](engine::GameObject*) {
                         return StageFrame()->rightCanvas->gameObject();
                       }});
  ScreenRegistry::Add({"Navigation_TopCanvas", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* top = ScreenBuilder::Make<Navigation_TopCanvas>(
                             canvas, "Navigation_TopCanvas");
                         // StageFrame plays no part when the bar stands alone, so the battle
                         // layout is chosen here directly.
                         top->SetNormalBattle();
                         return top->gameObject();
                       }});
  // The top bar with its menu open, as a player sees it after pressing it.
  ScreenRegistry::Add({"Navigation_TopCanvas.menu", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* top = ScreenBuilder::Make<Navigation_TopCanvas>(
                             canvas, "Navigation_TopCanvas");
                         top->SetNormalBattle();
                         // Opens the menu by swapping the panels directly: index 0 is hidden and
                         // index 1 shown. This follows SetNormalBattle so that the swap has the
                         // last word on what is visible.
                         top->rightTopPanels[0]->SetActive(false);
                         top->rightTopPanels[1]->SetActive(true);
                         return top->gameObject();
                       }});
  ScreenRegistry::Add({"Navigation_BottomCanvas", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         return ScreenBuilder::Make<Navigation_BottomCanvas>(
                                    canvas, "Navigation_BottomCanvas")
                             ->gameObject();
                       }});
  ScreenRegistry::Add({"Navigation_LeftCanvas", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* left = ScreenBuilder::Make<Navigation_LeftCanvas>(
                             canvas, "Navigation_LeftCanvas");
                         // The ticker is used as soon as the bar is made, so building the bar must
                         // already have set chatSmallBox.
                         left->chatSmallBox->SetMessage(SampleChatLine());
                         return left->gameObject();
                       }});
}

// Small parts shown by themselves, each given just enough content to be seen without the bar that
// normally carries it.
void RegisterWidgets() {
  ScreenRegistry::Add({"UI_NaviIcon", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* icon = ScreenBuilder::Make<UI_NaviIcon>(canvas, "UI_NaviIcon");
                         // The label is fetched by id when the builder runs, so it is in the
                         // language current at that moment.
                         icon->Set(FrameText::Get(40001), "icon_stat", nullptr);
                         icon->SetAlarm(true);
                         return icon->gameObject();
                       }});
  ScreenRegistry::Add({"UI_BuffBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* box = ScreenBuilder::Make<UI_BuffBox>(canvas, "UI_BuffBox");
                         // The second argument is a point on the engine's clock, not a length:
                         // with the clock at 100 it is 130. It is worked out when the builder
                         // runs, so time spent between registering and showing does not use it up.
                         box->Show(nullptr, engine::Time::time() + 30);
                         return box->gameObject();
                       }});
  ScreenRegistry::Add({"UI_ChatSmallBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* box = ScreenBuilder::Make<UI_ChatSmallBox>(canvas,
                                                                         "UI_ChatSmallBox");
                         // Unlike SampleChatLine, this line leaves the name at its default, which
                         // shows the ticker with a message that has no sender set.
                         ChatData line;
                         line.rank = 1;
                         line.msg = "서버 점검 안내";
                         box->SetMessage(line);
                         return box->gameObject();
                       }});
}

void RegisterOverlays() {
  ScreenRegistry::Add({"Popup_SleepMode", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* sleep = ScreenBuilder::Make<Popup_SleepMode>(canvas,
                                                                           "Popup_SleepMode");
                         sleep->Show();
                         return sleep->gameObject();
                       }});
  ScreenRegistry::Add({"UI_TempInfo", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* help = ScreenBuilder::Make<UI_TempInfo>(canvas, "UI_TempInfo");
                         help->ShowTraining();
                         return help->gameObject();
                       }});
  ScreenRegistry::Add({"TopCanvas", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* overlay = ScreenBuilder::Make<TopCanvas>(canvas, "TopCanvas");
                         // Three parts of the overlay are set off in one view. The boss text and
                         // the new-stage notice get the same pair, 1 and 5, so that they agree.
                         overlay->SetBossText(1, 5);
                         overlay->ShowNewStage(1, 5);
                         overlay->ShowBossWarningPopup(30);
                         return overlay->gameObject();
                       }});
}

}  // namespace

// The groups share no state, so their order decides only the order in which entries reach the
// registry. A second call would hand every entry over again.
void FrameNavigation::Register() {
  RegisterBars();
  RegisterWidgets();
  RegisterOverlays();
}
