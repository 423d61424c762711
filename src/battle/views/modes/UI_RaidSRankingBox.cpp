#include "battle/views/modes/UI_RaidSRankingBox.h"

#include "app/IllustManager.h"
#include "core/BigNumber.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"

void UI_RaidSRankingBox::Build(ScreenBuilder& ui) {
  // Held at a point, so the list lays its rows out at their own height, one under another.
  ui.Root().At(UiAlign::Center).Size(560, kHeight);
  ui.Panel("Background").Fill().Bind("imgBackground", imgBackground).Children([&] {
    ui.Image("RankForTop", "icon_rank").At(UiAlign::Left, 16, 0).Size(48, 48)
        .Bind("imgRankForTop", imgRankForTop);
    ui.Label("Rank", "").At(UiAlign::Left, 12, 0).Size(60, 60).Bold().FontSize(28)
        .Bind("textRank", textRank);
    ui.Image("Face", UiPortrait::kFallback).At(UiAlign::Left, 84, 0).Size(72, 72)
        .Bind("imgFace", imgFace);
    ui.Label("Name", "").At(UiAlign::Left, 172, 0).Size(220, 60).Plain().NoWrap()
        .Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
    ui.Label("Score", "").At(UiAlign::Right, -20, 0).Size(160, 60)
        .Align(engine::TextAnchor::MiddleRight).TextColor(Palette::Gold())
        .Bind("textScore", textScore);
  });
}

void UI_RaidSRankingBox::Set(const RaidRankInfo& info) {
  nowInfo = info;
  if (imgFace) imgFace->SetSprite(UiPortrait::UserFace(info.profileImagePath, info.userID));
  if (textRank) {
    textRank->SetText(info.rank > 3 ? std::to_string(info.rank) : "");
    if (imgRankForTop) {
      imgRankForTop->gameObject()->SetActive(info.rank <= 3);
      // The first three marks in gold, silver and bronze.
      static const engine::Color kMarks[3] = {Palette::Gold(), Palette::Hex(0xC8D0DC),
                                              Palette::Hex(0xCD8A4E)};
      if (info.rank >= 1 && info.rank <= 3) imgRankForTop->SetColor(kMarks[info.rank - 1]);
    }
  }
  // Names come from other players: the label shows them as written, never as markup.
  textName->SetText(info.displayName);
  textName->SetPlayerWritten(true);
  textScore->SetText(info.score.size() <= 4 ? info.score
                                            : BigNumber::GetBigIntegerStringForKorean(info.score));
}
