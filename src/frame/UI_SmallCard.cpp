/*
 * Shows a card face picked by id, with 0 meaning no card. Both card setters end in SetCardByIdx,
 * which touches only the id and the face; the light, own-card label and count keep their state
 * until the holder changes them.
 */
#include "frame/UI_SmallCard.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

void UI_SmallCard::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(120, 160);
  rtSlot = &ui.Root().object()->transform();
  // Starts hidden, so a new tile shows no face until it gets an id other than 0.
  ui.Object("CardInner").Fill().Active(false).Bind("goCardInner", goCardInner).Children([&] {
    face = ui.Widget<UI_CardFace>("Face").Fill().object()->GetComponent<UI_CardFace>();
  });
  ui.Image("Light", "glow_gold").Fill(-6).Raycast(false).Active(false)
      .Bind("lightForSelect", lightForSelect);
  ui.Label("MySelf", "", Palette::kSmallSize).At(UiAlign::Top, 0, 8).Size(120, 24).Bold()
      .TextColor(Palette::Gold()).Active(false).Bind("textForMySelf", textForMySelf);
  ui.Label("Count", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, -26).Size(120, 24).Bold()
      .Bind("textCount", textCount);
  // Over the face, whose pictures would take the press otherwise.
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().Color(engine::Color::Clear()).Bind("btn", btn);
}

void UI_SmallCard::SetCardByIdx(int idx) {
  card_idx = idx;
  goCardInner->SetActive(idx != 0);
  if (idx != 0) face->SetCardIdx(idx);
}

// Takes just the id from the record, so level and copies do not show; null clears the tile. The
// two flags are ignored.
void UI_SmallCard::SetCardByCardInfo(const CardInfo* info, bool, bool) {
  SetCardByIdx(info ? info->idx : 0);
}

// Drops the previous listener first, so one press runs one action.
void UI_SmallCard::SetOnClickAction(std::function<void()> action) {
  btn->onClick.RemoveAllListeners();
  if (action) btn->onClick.AddListener(std::move(action));
}

// Rows of five: num 7 gives column 2, row 1.
void UI_SmallCard::SetPosNum(int num) {
  orderNum = num;
  orderVector = {static_cast<float>(num % 5), static_cast<float>(num / 5)};
}
