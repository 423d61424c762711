/*
 * Shows a modal window with a raid tab and further tabs whose content comes from outside. Those
 * tabs are looked up in a registry of build and show functions: build is used once, when the
 * window is made, and show each time the tab is opened. A panel must therefore be registered
 * through SetTabPanel before Build to get its own content. Show opens the window and switches the
 * top bar's display, and the close button switches it back to the stage.
 */
#include "battle/views/modes/Popup_Raid.h"

#include <map>

#include "battle/views/modes/UI_RaidSLobby.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "frame/E_UiDisplayType.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_TempInfo.h"
#include "player/LimitationManager.h"
#include "player/MissingNeighbour.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// The map is made on first use, so a panel can be registered even during static initialisation,
// whatever order the source files are initialised in.
std::map<int, Popup_Raid::TabPanel>& Panels() {
  static std::map<int, Popup_Raid::TabPanel> panels;
  return panels;
}

// The tab labels: the raid, the siege (destruction) battles, the stone battles.
constexpr int kTabTexts[Popup_Raid::kTabCount] = {117004, 50005, 51005};

}  // namespace

// Registering a tab again replaces the earlier entry. After Build only the new show function takes
// effect, as the panel object is already made.
void Popup_Raid::SetTabPanel(int tab, TabPanel panel) {
  Panels()[tab] = std::move(panel);
}

void Popup_Raid::Awake() {
  instance_ = this;
}

void Popup_Raid::OnDestroy() {
  ModalScreen::OnDestroy();
  // Cleared only if it still points here: when a second popup has woken before the first is
  // destroyed, the pointer stays with the second.
  if (instance_ == this) instance_ = nullptr;
}

void Popup_Raid::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -30).Size(1180, 600).Title(FrameText::Get(kTitle))
      .Children([&] {
        ui.Row("Tabs").At(UiAlign::TopLeft, 24, -76).Size(700, 64).Spacing(10).Children([&] {
          for (int i = 0; i < kTabCount; ++i) {
            std::string n = std::to_string(i);
            // The index is captured by value, so each button keeps its own tab number after the
            // loop has ended.
            ui.Button("TabBtn" + n, FrameText::Get(kTabTexts[i]), ButtonStyle::Grey).Size(220, 60)
                .OnClick([this, i] { OnClickTabBtn(i); }).Children([&] {
                  ui.Image("Marker").At(UiAlign::Bottom, 0, 2).Size(200, 6).Color(Palette::Gold()).Raycast(false)
                      .Active(false).Bind("goTabs" + n, goTabs[i]);
                });
          }
        });
        ui.Button("QuestionBtn", "", ButtonStyle::Blue).At(UiAlign::TopRight, -100, -76)
            .Size(60, 60).Icon("icon_info", 40).OnClick([this] { OnClickQuestionBtn(); });
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -24, -76).Size(60, 60)
            .Icon("icon_close", 40).OnClick([this] { OnClickCloseBtn(); });
        // The top inset clears the tab row, which starts 76 below the window's top and is 64 high,
        // ending at 140; 150 leaves a gap of 10.
        for (int i = 0; i < kTabCount; ++i)
          ui.Object("TabArea" + std::to_string(i)).Fill(24, 150, 24, 20).Active(false)
              .Bind("goTabAreas" + std::to_string(i), goTabAreas[i]);
      });
  // Push makes the raid tab's area the parent of what is built next. Each Push needs its Pop, or
  // later widgets would land in the wrong tab.
  ui.Push(goTabAreas[kRaidTab]);
  raidSLobby = ui.Widget<UI_RaidSLobby>("UI_RaidSLobby").object()->GetComponent<UI_RaidSLobby>();
  ui.Pop();
  ui.Root().Bind("raidSLobby", raidSLobby);
  // Indexed by tab number. The raid tab has its own member, so its slot is null and the loop
  // starts after it; a new tab needs a slot here as well.
  engine::GameObject** others[] = {nullptr, &destructionPanel, &attributeStonePanel};
  for (int tab = kDestructionTab; tab < kTabCount; ++tab) {
    auto found = Panels().find(tab);
    engine::GameObject* panel = nullptr;
    if (found != Panels().end() && found->second.build) panel = found->second.build(goTabAreas[tab]);
    // Reached both when no build function is registered and when it returns null. The label fills
    // the gap, so the panel pointer is set either way.
    if (!panel) {
      ui.Push(goTabAreas[tab]);
      panel = ui.Label("NotBuilt", "-").Fill().TextColor(Palette::Muted()).object();
      ui.Pop();
    }
    *others[tab] = panel;
  }
}

void Popup_Raid::Show(bool isForce) {
  if (!isForce && !PassGate()) return;
  OpenModal();
  if (Navigation_TopCanvas* top = Navigations::top())
    top->SetDisplayType(E_UiDisplayType::destructionPopup);
  // Each opening starts on this tab, whichever was open last, and so does not depend on the raid
  // being unlocked.
  OnClickTabBtn(kDestructionTab);
}

void Popup_Raid::OnClickTabBtn(int num) {
  if (num < 0 || num >= kTabCount) return;
  if (num == kRaidTab) {
    LimitationManager* limits = LimitationManager::Instance();
    // A missing LimitationManager counts as locked. Returning before any area is switched leaves
    // the current tab and its marker as they were.
    if (!limits || !limits->raid) {
      if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kRaidUnlock);
      return;
    }
  }
  // The area is switched on before ShowPanel, so the panel's show function runs with its parent
  // already active.
  for (int i = 0; i < kTabCount; ++i) goTabAreas[i]->SetActive(i == num);
  ShowPanel(num);
  SetTab(num);
}

void Popup_Raid::ShowPanel(int tab) {
  if (tab == kRaidTab) {
    raidSLobby->Show();
    return;
  }
  auto found = Panels().find(tab);
  // A tab without a show function is only reported, and its area stays open with whatever Build
  // put there.
  if (found == Panels().end() || !found->second.show) {
    MissingNeighbour::Report(tab == kDestructionTab ? "UI_DestructionPanel"
                                                    : "UI_AttributeStonePanel");
    return;
  }
  // The object passed is the one Build stored. For a tab registered with show but no build, that
  // is the placeholder label, so show must not assume its own panel.
  found->second.show(tab == kDestructionTab ? destructionPanel : attributeStonePanel);
}

void Popup_Raid::SetTab(int num) {
  nowTab = num;
  for (int i = 0; i < kTabCount; ++i) goTabs[i]->SetActive(i == num);
}

void Popup_Raid::OnClickQuestionBtn() {
  if (UI_TempInfo* help = UI_TempInfo::Instance()) help->ShowRaid();
}

void Popup_Raid::OnClickCloseBtn() {
  // Undoes the display type set by Show; without it the top bar would keep the popup's layout over
  // the stage.
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetDisplayType(E_UiDisplayType::stage);
  CloseModal(false);
}
