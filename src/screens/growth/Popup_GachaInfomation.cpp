/*
 * Shows one kind's level, progress and level rewards, and claims the rewards that are due. Show
 * stores the kind and opens the popup, and Refresh then rebuilds everything visible from the
 * player's record. A claim goes through GachaRules, after which Refresh runs again and Popup_Gacha
 * refills its item of the same kind. No claim state is kept here: the boxes and the button are
 * worked out each time from the current level and the last level claimed.
 */
#include "screens/growth/Popup_GachaInfomation.h"

#include "app/AddressSettings.h"
#include "app/SoundManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "player/GachaRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/UI_GachaLevelRewardBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

namespace {

// Indexed by the kind cast to int. Treasure has no title here, which is why Show must turn it away
// before Refresh runs.
constexpr int kLevelTitles[] = {60017, 60018, 60019};
constexpr int kProgressText = 60006;
constexpr int kEquipRewardText = 60020;
// Added to a card reward's idx to get the id of its text.
constexpr int kCardRewardTextBase = 90085;

}  // namespace

void Popup_GachaInfomation::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1120, 600).Title("").Bind("textLevel", textLevel)
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Grey).At(UiAlign::TopRight, -8, -8).Size(52, 52)
            .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
        ui.Image("GaugeBack", "gauge_back").At(UiAlign::Top, 0, -92).Size(700, 24).Raycast(false)
            .Children([&] {
              ui.Image("GaugeFill", "gauge_fill").Fill(2).Raycast(false)
                  .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
                  .Bind("imgCountFilled", imgCountFilled);
            });
        ui.Label("Count", "", Palette::kSmallSize).At(UiAlign::Top, 0, -120).Size(700, 30)
            .NoWrap().Bind("textCount", textCount);
        ui.ScrollView("Rewards", false).At(UiAlign::Center, 0, 4).Size(1060, 220).Spacing(12)
            .Children([&] {
              // The boxes are made once for the full range of levels; Refresh hides those above
              // the kind's top level.
              for (int i = 0; i < kBoxCount; ++i)
                rewards.push_back(ui.Widget<UI_GachaLevelRewardBox>("Box" + std::to_string(i))
                                      .object()->GetComponent<UI_GachaLevelRewardBox>());
            });
        ui.Button("DetailBtn", FrameText::Get(60024), ButtonStyle::Grey)
            .At(UiAlign::BottomLeft, 32, 28).Size(260, 76).OnClick([this] { OnClickDetailBtn(); });
        ui.Button("GetRewardBtn", "", ButtonStyle::Gold).At(UiAlign::Bottom, 0, 28).Size(300, 76)
            .OnClick([this] { OnClickGetRewardBtn(); }).Bind("btnGetReward", btnGetReward)
            .Bind("imgBtn", imgBtn).Children([&] {
              // Both captions fill the same button, and Refresh shows exactly one of them.
              ui.Label("Off", FrameText::Get(60022), Palette::kSmallSize).Fill(6)
                  .TextColor(Palette::Ink()).Bind("goBtns0", goBtns[0]);
              ui.Label("On", FrameText::Get(60025), Palette::kBodySize).Fill(6).Bold()
                  .TextColor(Palette::Ink()).Bind("goBtns1", goBtns[1]);
            });
      });
}

void Popup_GachaInfomation::Show(E_Gacha kind) {
  if (kind == E_Gacha::treasure) return;
  // One entry for the popup, whatever refilled it before.
  type = kind;
  OpenModal({.tap = true});
  Refresh();
}

void Popup_GachaInfomation::Refresh() {
  // Without a user the popup keeps whatever it showed before.
  if (!UserInfoManager::user()) return;
  const auto& info = GachaRules::Info(UserInfoManager::store(), type);
  GachaRules::Progress progress = GachaRules::GetProgress(info, type);
  int level = info.level;
  int last = info.lastReceiveRewardLevel;
  // At the top level there is no next one to count towards, so the line is left blank.
  if (progress.isMax) {
    textCount->SetText("");
  } else {
    // The text takes the progress, the need and the remainder: 30 draws out of 100 give 30, 100
    // and 70.
    textCount->SetText(FrameText::Get(kProgressText,
                                      {std::to_string(progress.progress),
                                       std::to_string(progress.need),
                                       std::to_string(progress.need - progress.progress)}));
  }
  imgCountFilled->SetFillAmount(progress.fill);
  int top = GachaRules::TopLevel(type);
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    // Level 1 has no box, so box 0 stands for level 2 and box 8 for level 10. With a top level of
    // 5, boxes 0 to 3 are shown.
    int k = i + 2;
    UI_GachaLevelRewardBox* box = rewards[i];
    box->gameObject()->SetActive(k <= top);
    if (k > top) continue;
    // At level 4 with rewards taken up to 2, box 2 is claimed, 3 and 4 are claimable, and 5 is
    // neither.
    bool claimed = last >= k;
    bool claimable = !claimed && level >= k;
    InventoryItemInfo reward = GachaRules::LevelReward(type, k);
    // A count of zero or less shows as 0. A positive one has to fit an int, since std::stoi throws
    // when it does not.
    int amount = reward.count.Sign() > 0 ? std::stoi(reward.count.ToString()) : 0;
    if (type == E_Gacha::card) {
      // A card reward's idx carries its grade as the distance from kCardRewardBase, and the same
      // idx also selects its text.
      auto grade = static_cast<E_Grade>(reward.idx - GachaRules::kCardRewardBase);
      box->SetCard(k, claimed, claimable, grade,
                   FrameText::Get(reward.idx + kCardRewardTextBase), amount);
    } else {
      box->SetEquip(k, claimed, claimable, GachaRules::GetItemGrade(reward.idx),
                    UI_ItemCell::IconOf(static_cast<E_InventoryItem>(reward.idx)),
                    FrameText::Get(kEquipRewardText, {std::to_string(reward.idx % 100),
                                                      std::to_string(amount)}));
    }
  }
  textLevel->SetText(
      FrameText::Get(kLevelTitles[static_cast<int>(type)], {std::to_string(level)}));
  // True while some reached level is still unclaimed. It drives the caption, the tint and whether
  // the button can be pressed, so the three always agree.
  bool any = last < level;
  goBtns[0]->SetActive(!any);
  goBtns[1]->SetActive(any);
  imgBtn->SetColor(any ? engine::Color{1, 1, 1, 1} : Palette::Muted());
  if (auto* button = btnGetReward->GetComponent<engine::Button>()) button->SetInteractable(any);
}

// Takes every reward that is due in one call. On a refusal the reason is shown as a toast and
// nothing is redrawn, so the button stays as it was.
void Popup_GachaInfomation::OnClickGetRewardBtn() {
  UserInfo* record = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
  if (!record) return;
  GachaRules::Claim claim = GachaRules::ClaimLevelRewards(*record, type);
  if (claim.refusal) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(claim.refusal);
    return;
  }
  // The reward popup only displays what was claimed; if there is none, the claim still stands and
  // the refreshes below still run.
  if (Popup_Reward* reward = PopupManager::reward()) {
    reward->gameObject()->SetActive(true);
    reward->Show(claim.items, FrameText::Get(kRewardTitle));
  }
  // The claim has changed the record, so the boxes and the button are rebuilt from it, followed by
  // the item on the draw screen if that exists.
  Refresh();
  if (Popup_Gacha* gacha = Popup_Gacha::Instance()) gacha->RefreshGachaItem(type);
}

void Popup_GachaInfomation::OnClickDetailBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  engine::Device::OpenURL(AddressSettings::gachaProbabilityPage());
}

void Popup_GachaInfomation::OnClickCloseBtn() {
  CloseModal();
}
