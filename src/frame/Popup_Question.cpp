/*
 * Runs one reusable dialog for many different questions. Each show resets the layout and standard
 * texts, stores the confirm, cancel and close actions, then opens the modal with its description.
 * Whichever control ends it, the path leads to Finish, which passes the chosen action and the
 * close action to the modal base. Because a show resets what the last use changed, a caller
 * adjusts the dialog with SetWithoutCancel or SetCloseAsCancel after the show, not before. Build
 * has to run first, since the shows write straight through the pointers it binds.
 */
#include "frame/Popup_Question.h"

#include "app/SystemManager.h"
#include "core/NumberText.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_Question::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(760, 430).Title("").Bind("textTitle", textTitle)
      .Children([&] {
        ui.Label("Description", "").Fill(40, 84, 40, 140).BestFit(16, Palette::kBodySize)
            .Bind("textDescription", textDescription);
        ui.Button("LeftBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, -kButtonX, 30)
            .Size(320, 84).OnClick([this] { OnClickLeft(); }).Bind("textLeft", textLeft)
            .Bind("rtLeftBtn", rtLeftBtn);
        ui.Button("RightBtn", "", ButtonStyle::Grey).At(UiAlign::Bottom, kButtonX, 30)
            .Size(320, 84).OnClick([this] { OnClickRight(); }).Bind("textRight", textRight)
            .Bind("rtRightBtn", rtRightBtn);
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(48, 48)
            .Icon("icon_close", 28).OnClick([this] { OnClickClose(); })
            .Bind("cancelBtn", cancelBtn);
      });
}

// Undoes what an earlier use may have left: custom labels, a hidden close control, or the centred
// single button of ShowTempEnding. Only x is reset to -186 and 186; y is read back from the left
// button, so the height chosen in Build stays in one place.
void Popup_Question::SetDefault() {
  float y = rtLeftBtn->anchoredPosition().y;
  rtLeftBtn->SetAnchoredPosition({-kButtonX, y});
  rtRightBtn->SetAnchoredPosition({kButtonX, y});
  rtRightBtn->gameObject()->SetActive(true);
  textTitle->SetText(FrameText::Get(kTitle));
  textLeft->SetText(FrameText::Get(kConfirm));
  textRight->SetText(FrameText::Get(kCancel));
  cancelBtn->SetActive(true);
}

// Only the control is hidden. OnClickClose still works, so where the back key reaches the dialog
// it can still close it.
void Popup_Question::SetWithoutCancel() {
  cancelBtn->SetActive(false);
}

// An index of 0 keeps the text already there, which is the standard one because SetDefault runs
// just before. For example (0, 0, 90001) changes only the right button.
void Popup_Question::SetLabels(int titleIdx, int leftBtnIdx, int rightBtnIdx) {
  if (titleIdx != 0) textTitle->SetText(FrameText::Get(titleIdx));
  if (leftBtnIdx != 0) textLeft->SetText(FrameText::Get(leftBtnIdx));
  if (rightBtnIdx != 0) textRight->SetText(FrameText::Get(rightBtnIdx));
}

// Callers make the dialog visible first; a show makes sure of it, so a dialog
// whose close action is stacked is never left hidden.
void Popup_Question::Open(const std::string& description, bool pushed, bool tap) {
  // Reset on each show so that one caller's SetCloseAsCancel does not carry over to the next
  // question; it must therefore be called after the show.
  closeAsCancel_ = false;
  // The uses that leave the back key alone (a stamp change, leaving a battle) are not stacked.
  OpenModal({.tap = tap, .backKey = pushed});
  textDescription->SetText(description);
}

void Popup_Question::Show(int strIdx, Action confirm, Action cancel, Action close) {
  Show(FrameText::Get(strIdx), 0, 0, 0, std::move(confirm), std::move(cancel), std::move(close));
}

void Popup_Question::Show(int strIdx, int titleIdx, int leftBtnIdx, int rightBtnIdx,
                          Action confirm, Action cancel, Action close) {
  Show(FrameText::Get(strIdx), titleIdx, leftBtnIdx, rightBtnIdx, std::move(confirm),
       std::move(cancel), std::move(close));
}

void Popup_Question::Show(const std::string& str, int titleIdx, int leftBtnIdx, int rightBtnIdx,
                          Action confirm, Action cancel, Action close) {
  SetDefault();
  SetLabels(titleIdx, leftBtnIdx, rightBtnIdx);
  onConfirm = std::move(confirm);
  onCancel = std::move(cancel);
  onClose = std::move(close);
  Open(str, true, true);
}

void Popup_Question::ShowExit() {
  SetDefault();
  // The record is saved when the question appears, so it is stored even if the player then
  // declines to quit.
  UserInfoManager::SaveNow();
  onConfirm = [] {
    // Without a SystemManager the confirm does nothing more than close the dialog.
    if (SystemManager* system = SystemManager::Instance()) system->SaveAndQuit();
  };
  onCancel = nullptr;
  onClose = nullptr;
  Open(FrameText::Get(90021), true, true);
}

// There is no cancel action here, so the right button runs only the close action, just like the
// close control. This is the one show that opens with tap off.
void Popup_Question::ShowStampChange(Action confirm, Action close) {
  SetDefault();
  onConfirm = std::move(confirm);
  onCancel = nullptr;
  onClose = std::move(close);
  Open(FrameText::Get(90053), false, false);
}

// Shared body of the four ShowExit variants for battles, which differ in name only; a change here
// reaches all of them.
void Popup_Question::ShowLeaveBattle(Action confirm, Action cancel, Action close) {
  SetDefault();
  onConfirm = std::move(confirm);
  onCancel = std::move(cancel);
  onClose = std::move(close);
  Open(FrameText::Get(50102) + "\n" + FrameText::Get(50103), false, true);
}

void Popup_Question::ShowExitNaval(Action confirm, Action cancel, Action close) {
  ShowLeaveBattle(std::move(confirm), std::move(cancel), std::move(close));
}
void Popup_Question::ShowExitSubjugation(Action confirm, Action cancel, Action close) {
  ShowLeaveBattle(std::move(confirm), std::move(cancel), std::move(close));
}
void Popup_Question::ShowExitRaidS(Action confirm, Action cancel, Action close) {
  ShowLeaveBattle(std::move(confirm), std::move(cancel), std::move(close));
}
void Popup_Question::ShowExitPvp(Action confirm, Action cancel, Action close) {
  ShowLeaveBattle(std::move(confirm), std::move(cancel), std::move(close));
}

std::string Popup_Question::PlusOpenSlotText(int openlevel, int price) {
  // The text takes the price first and the level second, the reverse of the parameters: openlevel
  // 30 and price 500 pass "500", "30".
  return FrameText::Get(kPlusOpenSlotText, {std::to_string(price), std::to_string(openlevel)});
}

void Popup_Question::ShowPlusOpenSlot(int openlevel, int price, Action confirm, Action cancel,
                                      Action close) {
  Show(PlusOpenSlotText(openlevel, price), 0, 0, 0, std::move(confirm), std::move(cancel),
       std::move(close));
}

void Popup_Question::ShowInitGrowth(Action confirm, Action cancel, Action close) {
  // The standard layout, so a single-button use before does not linger.
  SetDefault();
  TableDataManager* table = TableDataManager::Instance();
  // Without the table the question still opens, showing a price of 0. The price is only displayed
  // here; charging it is left to the confirm action.
  float price = table ? table->GetCommonData(18) : 0;
  onConfirm = std::move(confirm);
  onCancel = std::move(cancel);
  onClose = std::move(close);
  Open(FrameText::Get(40006, {Tabrel::QX::NumberText::Format(price)}), true, true);
}

void Popup_Question::ShowTempEnding() {
  SetDefault();
  float y = rtLeftBtn->anchoredPosition().y;
  rtLeftBtn->SetAnchoredPosition({0, y});
  rtRightBtn->gameObject()->SetActive(false);
  onConfirm = nullptr;
  onCancel = nullptr;
  // Finish runs onClose on every way out, so the pair of buttons is restored whether the player
  // uses the centred button, the close control or the back key.
  onClose = [this] {
    float leftY = rtLeftBtn->anchoredPosition().y;
    rtLeftBtn->SetAnchoredPosition({-kButtonX, leftY});
    rtRightBtn->gameObject()->SetActive(true);
  };
  Open(FrameText::Get(24), true, true);
}

void Popup_Question::OnClickLeft() {
  Finish(onConfirm);
}

void Popup_Question::OnClickRight() {
  Finish(onCancel);
}

void Popup_Question::OnClickClose() {
  // Cancel runs only if the caller asked for it through SetCloseAsCancel; otherwise the null
  // action leaves just onClose to run.
  Finish(closeAsCancel_ ? onCancel : nullptr);
}

void Popup_Question::Close() {
  Finish(nullptr);
}

// The dialog is hidden before the callbacks run, so a callback may show it
// again (a retry, the next question) without that show being hidden.
void Popup_Question::Finish(Action first) {
  // The lambda owns copies of both actions, so a callback that calls Show and overwrites the
  // members cannot destroy the function being run. The chosen action runs before the close action;
  // with confirm A and close B the order is A, B.
  SetCloseAction([first = std::move(first), close = onClose] {
    if (first) first();
    if (close) close();
  });
  CloseModal();
}
