/*
 * Lays out one chat row and fills it either as a player line, with face, label and name, or as a
 * system line with the message alone. Rows are reused for both kinds, so each branch of SetMessage
 * sets visibility, position and colour again. The position methods work on rt: SetDefaultPos puts
 * the row at the bottom, AddPos raises it and nowYPos reports its height for the list.
 */
#include "screens/meta/UI_ChatItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "services/ChatData.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UiPortrait.h"

namespace {

constexpr int kRankLabel = 99038;
constexpr int kNoRankLabel = 99043;
constexpr float kNameLeft = 150;

}  // namespace

void UI_ChatItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(800, kHeight).Bind("rt", rt);
  ScreenNode face = ui.Image("Face", "panel_dark").At(UiAlign::Left, 16, 0).Size(112, 112)
                        .Children([&] {
                          ui.Image("Illust", "silhouette_1").Fill(6).Bind("imgIllust", imgIllust);
                        });
  ScreenNode name = ui.Label("Name", "", Palette::kBodySize).At(UiAlign::TopLeft, kNameLeft, -10)
                        .Size(620, 40).Plain().NoWrap().Bold()
                        .Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
  // These two parts are switched together: on for a player line, off for a system line.
  goOnNormalChat = {face.object(), name.object()};
  ui.NoteBinding("goOnNormalChat", face.object());
  ui.Label("Message", "", Palette::kBodySize).At(UiAlign::TopLeft, kNameLeft, -52).Size(640, 64)
      .Plain().Align(engine::TextAnchor::UpperLeft).Bind("textMessage", textMessage);
}

std::string UI_ChatItem::RankLabel(int rank) {
  // Rank 0 has a text of its own that takes no number.
  if (rank == 0) return FrameText::Get(kNoRankLabel);
  return FrameText::Get(kRankLabel, {std::to_string(rank)});
}

void UI_ChatItem::SetMessage(const ChatData& chat) {
  gameObject()->SetActive(true);
  engine::Transform& message = textMessage->gameObject()->transform();
  // An empty name is what marks a system line. Its rank then only picks the colour: 1 gives red,
  // any other value orange.
  if (chat.name.empty()) {
    for (engine::GameObject* part : goOnNormalChat) part->SetActive(false);
    // Low in the row: a system line lifts the older rows by only 70.
    message.SetAnchoredPosition({24, -80});
    textMessage->SetText(chat.msg);
    // The chat service's own lines are shown as it sent them.
    textMessage->SetPlayerWritten(true);
    textMessage->SetColor(chat.rank == 1 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 0.8f, 0, 1));
    return;
  }
  textMessage->SetColor(engine::Color(0.98f, 0.92f, 0.86f, 1));
  for (engine::GameObject* part : goOnNormalChat) part->SetActive(true);
  message.SetAnchoredPosition({kNameLeft, -52});
  textMessage->SetText(chat.msg);
  textMessage->SetPlayerWritten(true);
  textName->SetText("[" + RankLabel(chat.rank) + "] " + chat.name);
  textName->SetPlayerWritten(true);
  // Without a style manager the name falls back to gold instead of the rank's colour.
  StyleManager* style = StyleManager::Exists() ? StyleManager::Instance() : nullptr;
  textName->SetColor(style ? style->GetColorByRank(chat.rank) : Palette::Gold());
  imgIllust->SetSprite(UiPortrait::UserFace(chat.face_path, chat.uid));
}

void UI_ChatItem::SetDefaultPos() {
  // Anchored along the bottom edge with the pivot at the row's foot, so y = 0 rests on the bottom
  // and larger values go up. The width delta of 0 makes the row as wide as its parent.
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetSizeDelta({0, kHeight});
  rt->SetAnchoredPosition({0, 0});
}

void UI_ChatItem::AddPos(float y) {
  // Adds to the current position, so successive lifts build up: 160 and then 70 leave the row at
  // 230.
  engine::Vec2 at = rt->anchoredPosition();
  rt->SetAnchoredPosition({at.x, at.y + y});
}

float UI_ChatItem::nowYPos() const {
  return rt->anchoredPosition().y;
}
