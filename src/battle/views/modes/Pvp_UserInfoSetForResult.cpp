/*
 * Lays out a duel player's line on the result panel and fills it for a win or a loss. Build binds
 * the labels and must run before SetUser. FaceOf needs no panel: it turns a face number into a
 * sprite from the card list, and SetUser relies on it for its own picture.
 */
#include "battle/views/modes/Pvp_UserInfoSetForResult.h"

#include <algorithm>
#include <string>

#include "data/DatabaseCard/CardData.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"

void Pvp_UserInfoSetForResult::Build(ScreenBuilder& ui) {
  ui.Root().Size(620, 190).Children([&] {
    ui.Panel("Box").At(UiAlign::Center).Size(620, 190).Children([&] {
      ui.Image("Face").At(UiAlign::Left, 16, 0).Size(140, 140).Color(Palette::PanelBorder())
          .Bind("imgFace", imgFace);
      ui.Label("Lv", "", Palette::kSmallSize).At(UiAlign::TopLeft, 172, -14).Size(90, 30)
          .TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleLeft).Bind("textLv", textLv);
      ui.Label("Name", "", Palette::kSmallSize + 4).At(UiAlign::TopLeft, 262, -14).Size(340, 30)
          .Bold().Align(engine::TextAnchor::MiddleLeft).Bind("textUserName", textUserName);
      ui.Label("RankCaption", TextTable::Get(125512), Palette::kSmallSize)
          .At(UiAlign::TopLeft, 172, -52)
          .Size(80, 28).TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft);
      ui.Label("Rank", "", Palette::kSmallSize).At(UiAlign::TopLeft, 256, -52).Size(120, 28)
          .Align(engine::TextAnchor::MiddleLeft).Bind("textRank", textRank);
      ui.Label("PlusRank", "", Palette::kSmallSize).At(UiAlign::TopLeft, 380, -52).Size(220, 28)
          .TextColor(Palette::Good()).Bind("textPlusRank", textPlusRank);
      ui.Label("ScoreCaption", TextTable::Get(125513), Palette::kSmallSize)
          .At(UiAlign::TopLeft, 172, -86)
          .Size(80, 28).TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft);
      ui.Label("Score", "", Palette::kSmallSize).At(UiAlign::TopLeft, 256, -86).Size(120, 28)
          .Align(engine::TextAnchor::MiddleLeft).Bind("textScore", textScore);
      ui.Label("PlusScore", "", Palette::kSmallSize).At(UiAlign::TopLeft, 380, -86).Size(220, 28)
          .TextColor(Palette::Good()).Bind("textPlusScore", textPlusScore);
      ui.Label("PlusLeaderboard", "", Palette::kSmallSize).At(UiAlign::TopLeft, 380, -120)
          .Size(220, 28).TextColor(Palette::Info()).Bind("textPlusLeaderboard", textPlusLeaderboard);
      ui.Label("Speech", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 172, 14).Size(430, 28)
          .TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft)
          .Bind("textSpeech", textSpeech);
    });
  });
}

// Fills the face, the player's own numbers and the closing phrase. The three labels for what the
// duel added are not touched here, so they stay empty until something else writes to them.
void Pvp_UserInfoSetForResult::SetUser(const Pvp_UserInfo& userInfo, bool isWin) {
  // The player's own numbers, not stand-ins.
  if (auto face = FaceOf(userInfo.faceIdx)) {
    // The white tint replaces the border colour that fills the empty frame; left in place, that
    // colour would tint the face. When FaceOf gives null, the frame stays as it is.
    imgFace->SetSprite(face);
    imgFace->SetColor(Palette::Hex(0xFFFFFF));
  }
  textLv->SetText("Lv." + std::to_string(userInfo.level));
  textUserName->SetText(userInfo.name);
  textUserName->SetPlayerWritten(true);
  textSpeech->SetPlayerWritten(true);  // the phrase the player chose
  textRank->SetText(std::to_string(userInfo.rank));
  textScore->SetText(std::to_string(userInfo.score));
  // Only the phrase depends on the outcome; everything above reads the same after a win or a loss.
  textSpeech->SetText(isWin ? userInfo.winString : userInfo.loseString);
}

std::shared_ptr<const engine::Sprite> Pvp_UserInfoSetForResult::FaceOf(int faceIdx) {
  // One of the first card rows' heroes, drawn even before the illustrations have loaded.
  const auto& cards = DatabaseCard::CardData::CardDataList;
  // A card list shorter than kFaceRows lowers the limit, so the index below stays inside the list.
  const int rows = std::min<int>(kFaceRows, static_cast<int>(cards.size()));
  // This has to come before the clamp, whose upper bound would be -1 with no cards, and std::clamp
  // is undefined when the upper bound lies under the lower.
  if (rows < 1) return nullptr;
  // Numbers out of range take the nearest row: with ten cards, 7 gives row 3 and -1 gives row 0;
  // with two cards, 7 gives row 1.
  const auto& card = cards[static_cast<size_t>(std::clamp(faceIdx, 0, rows - 1))];
  // A row may hold a null card, which gives no face rather than a crash.
  return card ? UiPortrait::Face(card->character_small_img_name) : nullptr;
}
