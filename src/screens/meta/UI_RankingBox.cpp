/*
 * Fills one ranking row, or the player's own box when isMine is set, from a RankingInfo. Build
 * binds the widgets and must come before Set and SetForUI, which use them unchecked. Set writes
 * the content and keeps a copy of the entry for the detail button, while SetForUI only places the
 * row in the list. The tier and stage texts come from static helpers that give an empty text when
 * their table data is absent.
 */
#include "screens/meta/UI_RankingBox.h"

#include <array>

#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/Popup_Ranking.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UiPortrait.h"

namespace {

// Gold, silver and bronze for the first three; the plain row for the rest.
constexpr std::array<engine::Color, 3> kMedals = {Palette::Hex(0xF3CD1D), Palette::Hex(0xC9D1DC),
                                                  Palette::Hex(0xD08A4E)};
// The first three entries pair with kMedals by rank; index 3 is the plain row.
constexpr std::array<engine::Color, 4> kBackgrounds = {
    Palette::Hex(0x4A4020), Palette::Hex(0x3A4050), Palette::Hex(0x45342A), Palette::Hex(0x263047)};

}  // namespace

void UI_RankingBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(kWidth, kHeight).Bind("rt", rt);
  ui.Image("Background", "panel").Fill().Raycast(false).Bind("imgBackground", imgBackground);
  ui.Object("SpecialRank").At(UiAlign::Left, 30, 0).Size(72, 72)
      .Bind("goSpecialRankBackground", goSpecialRankBackground).Children([&] {
        ui.Image("Medal", "icon_rank").Fill().Raycast(false).Bind("imgSpecialRank", imgSpecialRank);
      });
  // This label and the medal overlap at the left end of the row, so Set empties the label whenever
  // it shows the medal.
  ui.Label("Rank", "", Palette::kTitleSize).At(UiAlign::Left, 16, 0).Size(100, 70).Bold().Plain()
      .NoWrap().Bind("textRank", textRank);
  ui.Image("ProfileFrame", "panel_dark").At(UiAlign::Left, 130, 0).Size(80, 80).Raycast(false)
      .Children([&] {
        ui.Image("Profile", "silhouette_1").Fill(4).Raycast(false).Bind("imgProfile", imgProfile);
      });
  ui.Label("Grade", "", Palette::kSmallSize).At(UiAlign::TopLeft, 228, -12).Size(300, 30).Plain()
      .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textGrade", textGrade);
  ui.Label("Name", "", Palette::kBodySize).At(UiAlign::BottomLeft, 228, 14).Size(420, 40).Plain()
      .NoWrap().Bold().Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
  ui.Label("Stage", "", Palette::kBodySize).At(UiAlign::Right, -240, 0).Size(180, 60).Plain()
      .NoWrap().TextColor(Palette::Gold()).Bind("textStage", textStage);
  ui.Button("DetailBtn", MetaUi::Text(125033), ButtonStyle::Blue).At(UiAlign::Right, -20, 0)
      .Size(190, 70).OnClick([this] { OnClickDetailBtn(); }).Bind("detailBtn", detailBtn);
}

void UI_RankingBox::SetTier(engine::Text* text, int tier) {
  auto row = DatabaseUser::UserTierData::UserTierDataMap.find(tier);
  // An unknown tier clears the text, so a row bound again does not keep the previous entry's tier
  // name.
  if (row == DatabaseUser::UserTierData::UserTierDataMap.end() || !TableDataManager::Exists()) {
    text->SetText("");
    return;
  }
  TableDataManager* table = TableDataManager::Instance();
  text->SetText(table->GetLocalString(row->second->name_idx));
  // The colour is looked up by the tier's grade, not by the tier itself. Without a style manager
  // the label keeps the colour it had.
  if (StyleManager::Exists())
    text->SetColor(StyleManager::Instance()->GetColorByTier(table->GetTierGrade(tier)));
}

std::string UI_RankingBox::StageText(int stageIdx) {
  if (!TableDataManager::Exists()) return "";
  auto stage = TableDataManager::Instance()->GetStageDataByIdx(stageIdx);
  if (!stage) return "";
  // Chapter 12, stage 3 gives "12-3".
  return std::to_string(stage->chapter) + "-" + std::to_string(stage->stage);
}

void UI_RankingBox::Set(const RankingInfo& entry) {
  // OnClickDetailBtn sends this copy later, so the caller's entry need not outlive the call.
  info = entry;
  int rank = entry.rank;
  // isMine has to be set before Set is called. The own box never shows a medal, even for ranks 1
  // to 3, and keeps its background and rank colour as they are.
  if (isMine) {
    // Rank 0 is the back end's "not ranked yet".
    textRank->SetText(rank > 0 ? std::to_string(rank) : "-");
    goSpecialRankBackground->SetActive(false);
  } else if (rank >= 1 && rank <= 3) {
    goSpecialRankBackground->SetActive(true);
    // Ranks start at 1 and the arrays at 0, so rank 2 takes index 1. The range test above keeps
    // the index within the three medals.
    imgSpecialRank->SetColor(kMedals[rank - 1]);
    textRank->SetText("");
    imgBackground->SetColor(kBackgrounds[rank - 1]);
  } else {
    // Undoes what the medal branch may have set: a row that showed rank 2 and now gets rank 7 must
    // lose the medal and the silver background, and get its number back.
    goSpecialRankBackground->SetActive(false);
    textRank->SetText(std::to_string(rank));
    textRank->SetColor(Palette::Text());
    imgBackground->SetColor(kBackgrounds[3]);
  }
  textName->SetText(entry.displayName);
  textName->SetPlayerWritten(true);
  imgProfile->SetSprite(UiPortrait::UserFace(entry.profileImagePath, entry.userID));
  // An entry may come without tier data; the label is then cleared so that no earlier tier stays
  // behind.
  if (entry.data)
    SetTier(textGrade, entry.data->tier);
  else
    textGrade->SetText("");
  // The score of this ranking is a stage id, which is why it goes through the stage table instead
  // of being printed.
  textStage->SetText(StageText(entry.score));
}

// Activates the row and moves it to its list position. The entry itself is not touched, so Set has
// to be called for the content.
void UI_RankingBox::SetForUI(int listRow, engine::Vec2 position) {
  gameObject()->SetActive(true);
  row = listRow;
  rt->SetAnchoredPosition(position);
}

void UI_RankingBox::OnClickDetailBtn() {
  if (Popup_Ranking* ranking = engine::FindObjectOfType<Popup_Ranking>())
    ranking->OnClickDetailBtn(info);
}
