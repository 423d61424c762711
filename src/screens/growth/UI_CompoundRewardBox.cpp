/*
 * Builds a reward box from stacked UI parts and switches it between an icon mode and a text-only
 * mode. Build must run first, since it binds the pointers that the setters use unchecked. SetEquip
 * fills icon, background and texts, then picks one state name and hands it to SetTrigger, which
 * turns that name into the visible check, glow or shade. SetCompound only swaps the icon for the
 * inner text and stays out of the state logic.
 */
#include "screens/growth/UI_CompoundRewardBox.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

void UI_CompoundRewardBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(140, 190).Bind("rt", rt);
  // A frame in the grade's colour around the next target.
  ui.Image("Target").At(UiAlign::Top, 0, 6).Size(152, 152).Raycast(false).Active(false)
      .Bind("imgTarget", imgTarget);
  ui.Image("Box", "small_card_background_1").At(UiAlign::Top, 0, 0).Size(140, 140)
      .Raycast(false).Bind("imgBox", imgBox).Children([&] {
        ui.Image("Icon").Fill(14).Raycast(false).Bind("imgIcon", imgIcon);
        ui.Label("Inner", "?", Palette::kTitleSize).Fill(8).Bold().BestFit(12, Palette::kBodySize)
            .Active(false).Bind("textInner", textInner);
        ui.Image("Off").Fill().Color(Palette::Shade()).Raycast(false).Active(false)
            .Bind("goOff", goOff);
        ui.Label("Grade", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 4).Size(132, 26)
            .NoWrap().BestFit(10, Palette::kSmallSize).Bind("textGrade", textGrade);
        ui.Image("Check", "icon_check").At(UiAlign::TopRight, -4, -4).Size(44, 44)
            .Raycast(false).Active(false).Bind("goCheck", goCheck);
      });
  ui.Label("Level", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 0).Size(140, 40).Bold()
      .NoWrap().BestFit(10, Palette::kSmallSize).Bind("textLevel", textLevel);
}

void UI_CompoundRewardBox::SetEquip(int level, bool isReceived, bool isTarget, E_Grade grade,
                                    std::shared_ptr<const engine::Sprite> icon,
                                    const std::string& infoText) {
  // Undoes an earlier SetCompound, which leaves the icon hidden and the inner text showing.
  imgIcon->gameObject()->SetActive(true);
  textInner->gameObject()->SetActive(false);
  imgIcon->SetSprite(std::move(icon));
  imgBox->SetSprite(UiSprites::Get("small_card_background_" +
                                   std::to_string(static_cast<int>(grade))));
  textGrade->SetText(infoText);
  textLevel->SetText(FrameText::Get(kLevelText, {std::to_string(level)}));
  // Received wins over target, so a box flagged as both shows the check and no glow.
  if (isReceived)
    SetTrigger("SetCheck", grade);
  else if (isTarget)
    SetTrigger("SetTarget" + std::to_string(static_cast<int>(grade)), grade);
  else
    SetTrigger("SetOff", grade);
}

// Build's "?" appears here unless textInner is changed from outside, because no setter of this
// class writes that text.
void UI_CompoundRewardBox::SetCompound(int idx) {
  compoundIdx = idx;
  imgIcon->gameObject()->SetActive(false);
  textInner->gameObject()->SetActive(true);
}

// The looks the animator's states stand for: a check, a glow, or dimmed.
void UI_CompoundRewardBox::SetTrigger(const std::string& trigger, E_Grade grade) {
  ani = trigger;
  bool received = trigger == "SetCheck";
  bool off = trigger == "SetOff";
  goCheck->SetActive(received);
  // A received box is shaded too; the check tells it from one that is simply off.
  goOff->SetActive(received || off);
  imgTarget->gameObject()->SetActive(!received && !off);
  // Grades 1 to 6 map to palette entries 0 to 5, so grade 3 takes entry 2; a grade of 0 is held at
  // entry 0 instead of reading index -1.
  int colour = std::clamp(static_cast<int>(grade), 1, 6) - 1;
  imgTarget->SetColor(Palette::Grades()[colour]);
}
