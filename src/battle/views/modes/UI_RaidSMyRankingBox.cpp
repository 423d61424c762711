/*
 * Fills the player's own ranking row by putting the numbers into text templates, or dashes where
 * there is no rank; the portrait is set in both cases. Each widget is checked for null, so a
 * partly bound row can be filled too.
 */
#include "battle/views/modes/UI_RaidSMyRankingBox.h"

#include "app/IllustManager.h"
#include "core/BigInteger.h"
#include "core/BigNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "player/UserInfoManager.h"
#include "ui/UiPortrait.h"

namespace {

// Fills the first {0} only; a template without one comes back unchanged. "No. {0}" with "7" gives
// "No. 7".
std::string Replace(std::string text, const std::string& value) {
  size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

void UI_RaidSMyRankingBox::Set(int rank, const std::string& maxScore, int reward) {
  // Either mark alone means there is no ranking; the lobby passes rank 0 to clear the row.
  if (rank == 0 || maxScore == "-999") {
    if (textRank) textRank->SetText(Replace(FrameText::Get(kRankText), "-"));
    if (textMaxScore) textMaxScore->SetText("-");
    if (textRewardCount) textRewardCount->SetText("-");
  } else {
    BigInteger score;
    // A score that does not parse goes on to the formatter as it came.
    std::string plain = BigInteger::TryParse(maxScore, score) ? score.ToString() : maxScore;
    if (textRank) textRank->SetText(Replace(FrameText::Get(kRankText), std::to_string(rank)));
    if (textMaxScore)
      textMaxScore->SetText(
          Replace(FrameText::Get(kScoreText), BigNumber::GetBigIntegerStringForKorean(plain)));
    if (textRewardCount)
      textRewardCount->SetText(BigNumber::GetBigIntegerStringForKorean(BigInteger(reward)));
  }
  UserInfo::User* user = UserInfoManager::user();
  // A player who never chose a portrait shows the one the top bar shows.
  std::string face = user ? user->profileImagePath.value_or("") : "";
  if (imgFace) imgFace->SetSprite(UiPortrait::Face(face.empty() ? Navigation_TopCanvas::kDefaultFace : face));
}
