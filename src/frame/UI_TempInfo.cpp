/*
 * Builds a hidden help window with five pages and shows one of them at a time under a matching
 * title. Create makes the overlay and records it as the shared instance, and Build fills in the
 * title and page pointers that the Show methods rely on. Those methods all go through ShowPage,
 * which stores the close action, opens the modal and switches the pages. Closing the modal then
 * runs the stored action.
 */
#include "frame/UI_TempInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/MissingNeighbour.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// A help page: a few lines of the localised help texts, shown as a column.
void Page(ScreenBuilder& ui, const char* name, engine::GameObject*& member, const char* icon,
          std::initializer_list<int> lines) {
  // Skipping the four letters of "Page" turns "PageHero" into the bind key "goHero", so a page
  // name has to keep that prefix and end like its field.
  ui.Column(name).Fill(40, 84, 40, 40).Spacing(14).Bind(std::string("go") + (name + 4), member)
      .Children([&] {
        ui.Image("Icon", icon).Size(96, 96).Raycast(false);
        for (int id : lines)
          ui.Label("Line" + std::to_string(id), FrameText::Get(id), Palette::kBodySize)
              .Size(820, 40).BestFit(14, Palette::kBodySize);
      });
}

}  // namespace

void UI_TempInfo::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(920, 560).Title("").Bind("textTitle", textTitle)
      .Children([&] {
        Page(ui, "PageHero", goHero, "icon_card", {99201, 99202, 99203});
        Page(ui, "PageTraining", goTraining, "icon_stat", {99204, 99205, 99206});
        Page(ui, "PageEquipment", goEquipment, "icon_weapon", {99207, 99208, 99209});
        Page(ui, "PageRaid", goRaid, "icon_boss", {99210, 99211, 99212});
        Page(ui, "PageCollection", goCollection, "icon_book", {99213, 99214, 99215});
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 52)
            .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
      });
}

UI_TempInfo* UI_TempInfo::Create(engine::GameObject* parent, int sortingOrder) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("HelpCanvas", sortingOrder);
  if (parent) canvas->transform().SetParent(&parent->transform(), false);
  // Made hidden, so it would not wake before its first showing.
  UI_TempInfo* help = ScreenBuilder::Make<UI_TempInfo>(canvas, "UI_TempInfo");
  // Set here as well as in Awake, because a hidden overlay has not woken yet and Instance() must
  // already find it.
  instance_ = help;
  return help;
}

void UI_TempInfo::Awake() {
  instance_ = this;
}

void UI_TempInfo::OnDestroy() {
  ModalScreen::OnDestroy();
  // Cleared only when it still points here, so destroying an old overlay leaves a newer one
  // registered.
  if (instance_.get() == this) instance_ = nullptr;
}

void UI_TempInfo::ShowPage(engine::GameObject* page, int titleIdx, Action close) {
  onClose = std::move(close);
  textTitle->SetText(FrameText::Get(titleIdx));
  OpenModal({.tap = true}, [this] {
    // The action is moved out and the field emptied before the call, so an action that shows
    // another page can store its own close action without losing it afterwards.
    Action closing = std::move(onClose);
    onClose = nullptr;
    if (closing) closing();
  });
  for (engine::GameObject* each : {goHero, goTraining, goEquipment, goRaid, goCollection})
    each->SetActive(each == page);
}

void UI_TempInfo::ShowHero() {
  ShowPage(goHero, kHeroTitle, nullptr);
}

void UI_TempInfo::ShowTraining() {
  ShowPage(goTraining, kTrainingTitle, [] {
    // The hook is looked up when the page closes, not when it opens, so one installed in between
    // is still used.
    if (restoreTrainingGlow)
      restoreTrainingGlow();
    else
      MissingNeighbour::Report("UI_StampPanel.SetPlasma");
  });
}

void UI_TempInfo::ShowEquipment(Action oc) {
  ShowPage(goEquipment, kEquipmentTitle, std::move(oc));
}

void UI_TempInfo::ShowCollection() {
  ShowPage(goCollection, kCollectionTitle, nullptr);
}

void UI_TempInfo::ShowRaid() {
  ShowPage(goRaid, kRaidTitle, nullptr);
}

// A second close (the back key and the button in one frame) does nothing.
void UI_TempInfo::OnClickCloseBtn() {
  CloseModal();
}
