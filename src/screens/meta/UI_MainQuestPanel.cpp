/*
 * Shows the main quest in full, or a completed notice in its place. SetMainQuest reads the user's
 * record and the quest's table row, picks one of the two looks and fills it. The claim button
 * passes the tap to the quest manager and then draws again. Nothing is cached between calls, so
 * SetMainQuest must be called whenever the record may have changed.
 */
#include "screens/meta/UI_MainQuestPanel.h"

#include "core/BigNumber.h"
#include "core/InventoryItemInfo.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthText.h"
#include "screens/meta/MainQuestText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void UI_MainQuestPanel::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(900, 300);
  ui.Panel("Panel").Fill().Title(FrameText::Get(GrowthText::kMainQuest)).Children([&] {
    ui.Object("Main").Fill(20, 70, 20, 16).Bind("goMainComponent", goMainComponent).Children([&] {
      ui.Label("Title", "").At(UiAlign::TopLeft, 150, 0).Size(500, 36).Bold().TextColor(Palette::Gold())
          .Align(engine::TextAnchor::MiddleLeft).BestFit(14, Palette::kBodySize).Bind("textTitle", textTitle);
      ui.Label("QuestName", "", Palette::kSmallSize).At(UiAlign::TopLeft, 150, -40).Size(500, 28)
          .Align(engine::TextAnchor::MiddleLeft).Bind("textQuestName", textQuestName);
      ui.Label("Description", "", 16).At(UiAlign::TopLeft, 150, -72).Size(500, 56).TextColor(Palette::Muted())
          .Align(engine::TextAnchor::UpperLeft).BestFit(10, 16).Bind("textDescription", textDescription);
      ui.Widget<UI_RewardItem>("Reward").At(UiAlign::Left, 0, 10).Size(120, 150).Bind("reward", reward);
      ui.Label("RewardText", "", 16).At(UiAlign::BottomLeft, 0, 0).Size(140, 26).BestFit(10, 16)
          .Bind("textReward", textReward);
      ui.Image("Gauge", "panel_dark").At(UiAlign::BottomLeft, 150, 8).Size(470, 26).Raycast(false)
          .Children([&] {
            // Starts empty and is filled from the left edge by SetMainQuest through the fill
            // amount, while the image keeps its size.
            ui.Image("Filled").Fill(2).Color(Palette::Good()).Raycast(false)
                .Filled(engine::Image::FillMethod::Horizontal, 0, 0).Bind("imgGaugeFilled", imgGaugeFilled);
            ui.Label("Count", "", 16).Fill().Bold().Bind("textCount", textCount);
          });
      const int labels[] = {70006, GrowthText::kClaim, GrowthText::kClaimed};
      const ButtonStyle styles[] = {ButtonStyle::Grey, ButtonStyle::Gold, ButtonStyle::Grey};
      // The three buttons share one spot, and their index matches the quest's stateNum.
      // SetMainQuest switches them so that they do not cover each other.
      for (int i = 0; i < 3; ++i) {
        auto node = ui.Button("GetBtn" + std::to_string(i), FrameText::Get(labels[i]), styles[i])
                        .At(UiAlign::Right, 0, 0).Size(200, 80).Bind("getBtns" + std::to_string(i), getBtns[i]);
        // Only the claim button gets a handler; a tap on the other two does nothing.
        if (i == 1) node.OnClick([this] { OnClickReceiveMainBtn(); });
      }
    });
    ui.Label("Complete", FrameText::Get(GrowthText::kAllMainQuestsDone)).Fill(20, 70, 20, 16)
        .TextColor(Palette::Muted()).Active(false).Bind("goComplete", goComplete);
  });
}

void UI_MainQuestPanel::SetMainQuest() {
  // There are two levels of absence here: a null pointer means no user is loaded, and an empty
  // optional means the user has no main quest. Both must be ruled out before the quest is read.
  const std::optional<QuestInfo>* main =
      UserInfoManager::Instance() && UserInfoManager::user() ? &UserInfoManager::quest().mainQuest : nullptr;
  auto row = main && *main ? RecordTables::MainQuest((*main)->idx) : nullptr;
  // The completed look covers four cases: no user, no quest, state 2, or a quest the table does
  // not know. Past this point both the quest and its row can be used freely.
  if (!main || !*main || (*main)->stateNum == 2 || !row) {
    goComplete->SetActive(true);
    goMainComponent->SetActive(false);
    return;
  }
  const QuestInfo& quest = **main;
  goComplete->SetActive(false);
  goMainComponent->SetActive(true);
  MainQuestText text = MainQuestText::Of(quest);
  textTitle->SetText(text.title);
  textQuestName->SetText(text.mini);
  textDescription->SetText(text.explain);
  textCount->SetText(MainQuestText::PanelCount(quest));
  // A goal of 0 gives an empty bar instead of a division by zero. The cast keeps the fraction: 3
  // of 12 fills 0.25.
  float fill = row->quest_count > 0 ? static_cast<float>(quest.value) / row->quest_count : 0;
  // Progress can run past the goal: 15 of 12 gives 1.25, which is cut to a full bar.
  imgGaugeFilled->SetFillAmount(fill > 1 ? 1 : fill);
  InventoryItemInfo item(row->quest_reward_idx, BigInteger(row->quest_reward_amount));
  reward->SetData(item);
  // Without the data tables the reward line is still written, with an empty name.
  std::string name = TableDataManager::Exists()
                         ? TableDataManager::Instance()->GetInventoryName(static_cast<E_InventoryItem>(item.idx))
                         : "";
  textReward->SetText(FrameText::Get(kRewardText, {BigNumber::GetBigIntegerStringForKorean(item.count), name}));
  // State 0 leaves the running button on and state 1 the claim button.
  for (int i = 0; i < 3; ++i) getBtns[i]->SetActive(i == quest.stateNum);
}

void UI_MainQuestPanel::OnClickReceiveMainBtn() {
  if (QuestManager* quests = QuestManager::Instance()) quests->OnClickRewardMain();
  // Redraws from the record as it stands right after the call, also when there was no quest
  // manager to claim from.
  SetMainQuest();
}
