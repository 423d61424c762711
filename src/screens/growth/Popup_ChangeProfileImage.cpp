/*
 * Lets the player pick a portrait from a grid of leader and card faces. The first Show makes the
 * cells; every Show then works out afresh which are unlocked and which is chosen. A click on a
 * cell only moves the mark and remembers the path, and nothing reaches the user record until the
 * OK button. Cells are matched to table rows by position, so MakeCells and Refresh must walk the
 * tables in the same order.
 */
#include "screens/growth/Popup_ChangeProfileImage.h"

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthText.h"
#include "screens/meta/UI_ProfileImageBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"

namespace {

void PortraitToast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

}  // namespace

std::shared_ptr<const engine::Sprite> Popup_ChangeProfileImage::Face(const std::string& path) {
  return UiPortrait::Face(path);
}

void Popup_ChangeProfileImage::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(760, 640).Title(FrameText::Get(GrowthText::kPortrait))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(52, 52)
            .Icon("icon_close", 30)
            .OnClick([this] { OnClickCloseBtn(); }).Bind("closeBtn", closeBtn);
        ui.ScrollView("List").Fill(24, 80, 24, 120).Children([&] {
          ui.Grid("Cells", 128, 128).Size(700, 128).Spacing(8).Bind("scroll", scroll);
        });
        ui.Button("OkBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 24)
            .Size(260, 76).OnClick([this] { OnClickOkBtn(); }).Bind("okBtn", okBtn);
      });
}

void Popup_ChangeProfileImage::MakeCells() {
  std::vector<std::string> paths;
  // Leaders go first and cards after them; Refresh relies on this to tell the two apart by index.
  for (const auto& row : DatabaseUser::LeaderData::LeaderDataList) paths.push_back(row->character_small_img_name);
  for (const auto& row : DatabaseCard::CardData::CardDataList) paths.push_back(row->character_small_img_name);
  for (size_t i = 0; i < paths.size(); ++i) {
    auto* cell = ScreenBuilder::Make<UI_ProfileImageBox>(scroll->gameObject(), "Cell" + std::to_string(i));
    cell->path = paths[i];
    items.push_back(cell);
  }
  // Rounds up to rows of five: 11 cells give 3 rows and a height of 408, each row being 128 plus 8
  // spacing. An empty list still gets one row.
  int rows = (static_cast<int>(items.size()) + 4) / 5;
  scroll->SetSizeDelta({700, 136.0f * std::max(rows, 1)});
}

void Popup_ChangeProfileImage::Refresh() {
  const UserInfo::User* user = UserInfoManager::user();
  int tierGrade = user ? user->tierGrade() : 1;
  size_t leaders = DatabaseUser::LeaderData::LeaderDataList.size();
  for (size_t i = 0; i < items.size(); ++i) {
    UI_ProfileImageBox* cell = items[i];
    bool unlocked = false;
    if (i < leaders) {
      unlocked = tierGrade >= DatabaseUser::LeaderData::LeaderDataList[i]->grade;
    } else {
      // Card cells start after the leaders: with 10 leaders, cell 12 is card row 2.
      const auto& row = DatabaseCard::CardData::CardDataList[i - leaders];
      const CardInfo* card = UserInfoManager::Instance() ? UserInfoManager::inventory().GetCard(row->idx) : nullptr;
      unlocked = card && card->level > 0;
    }
    cell->Set(cell->path, unlocked, cell->path == nowSelectedPath, this);
  }
}

void Popup_ChangeProfileImage::Show() {
  OpenModal({.tap = true});
  const UserInfo::User* user = UserInfoManager::user();
  // Starts from the saved portrait, so a choice left without OK is dropped at the next opening.
  nowSelectedPath = user ? user->profileImagePath.value_or("") : "";
  if (items.empty()) MakeCells();
  Refresh();
}

void Popup_ChangeProfileImage::OnClickItem(const std::string& path) {
  nowSelectedPath = path;
  for (UI_ProfileImageBox* cell : items) cell->Select(cell->path == nowSelectedPath);
}

void Popup_ChangeProfileImage::OnClickOkBtn() {
  // The record takes the new path before the profile and the top bar are told to redraw.
  if (UserInfo::User* user = UserInfoManager::user()) user->SetProfileImage(nowSelectedPath);
  if (onChanged) onChanged();
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetFace();
  PortraitToast(kChangedText);
  OnClickCloseBtn();
}

void Popup_ChangeProfileImage::OnClickCloseBtn() {
  CloseModal();
}
