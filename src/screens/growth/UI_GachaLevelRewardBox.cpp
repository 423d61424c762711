/*
 * Shows one level reward as either a text tile or an icon tile. SetCard and SetEquip each turn on
 * their own middle part and turn off the other's, so one box can be refilled in either form. Both
 * finish in SetState, which colours the box and records the state name. Build has to come first,
 * because the setters use the bound pointers unchecked.
 */
#include "screens/growth/UI_GachaLevelRewardBox.h"

#include <algorithm>

#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kLevelText = 40104;

// The clamp keeps the index within 0 to 5: grade 4 reads entry 3, grade 0 reads entry 0 and
// anything above 6 reads entry 5.
engine::Color GradeColor(E_Grade grade) {
  return Palette::Grades()[std::clamp(static_cast<int>(grade), 1, 6) - 1];
}

}  // namespace

void UI_GachaLevelRewardBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(150, 190);
  ui.Panel("Box").Fill().Bind("imgBox", imgBox).Children([&] {
    ui.Label("Level", "", Palette::kBodySize).At(UiAlign::Top, 0, -6).Size(140, 32).Bold()
        .NoWrap().Bind("textLevel", textLevel);
    ui.Image("Icon", "icon_weapon").At(UiAlign::Center, 0, 6).Size(76, 76).Raycast(false)
        .Bind("imgIcon", imgIcon);
    ui.Label("Inner", "", Palette::kSmallSize).At(UiAlign::Center, 0, 6).Size(136, 80)
        .BestFit(12, Palette::kSmallSize).Bind("textInner", textInner);
    ui.Label("Grade", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 8).Size(140, 30).NoWrap()
        .BestFit(12, Palette::kSmallSize).Bind("textGrade", textGrade);
    // In the corner, so the claimed reward stays readable.
    ui.Image("Check", "icon_check").At(UiAlign::TopRight, -4, -4).Size(44, 44).Raycast(false)
        .Active(false).Bind("imgCheck", imgCheck);
  });
}

// Received outranks target for the box colour and the state name, but the level text looks at
// isTarget alone. With both flags set, the box has the ink colour and a check, while the level is
// still drawn in the normal text colour instead of the muted one.
void UI_GachaLevelRewardBox::SetState(bool isReceived, bool isTarget, E_Grade grade) {
  imgCheck->gameObject()->SetActive(isReceived);
  engine::Color frame = isTarget ? GradeColor(grade) : Palette::Panel();
  imgBox->SetColor(isReceived ? Palette::Ink() : frame);
  textLevel->SetColor(isTarget ? Palette::Text() : Palette::Muted());
  if (isReceived)
    state = "SetCheck";
  else if (isTarget)
    state = "SetTarget" + std::to_string(static_cast<int>(grade));
  else
    state = "SetOff";
}

void UI_GachaLevelRewardBox::SetCard(int level, bool isReceived, bool isTarget, E_Grade grade,
                                     const std::string& infoText, int count) {
  imgIcon->gameObject()->SetActive(false);
  textInner->gameObject()->SetActive(true);
  textInner->SetText(infoText);
  // Without the tables the grade name is empty, so a count of 3 reads just "x3".
  std::string gradeName =
      TableDataManager::Exists() ? TableDataManager::Instance()->GetGradeString(grade) : "";
  textGrade->SetText(gradeName + "x" + std::to_string(count));
  textLevel->SetText(FrameText::Get(kLevelText, {std::to_string(level)}));
  textInner->SetColor(GradeColor(grade));
  SetState(isReceived, isTarget, grade);
}

void UI_GachaLevelRewardBox::SetEquip(int level, bool isReceived, bool isTarget, E_Grade grade,
                                      std::shared_ptr<const engine::Sprite> icon,
                                      const std::string& infoText) {
  imgIcon->gameObject()->SetActive(true);
  imgIcon->SetSprite(std::move(icon));
  textInner->gameObject()->SetActive(false);
  textGrade->SetText(infoText);
  textLevel->SetText(FrameText::Get(kLevelText, {std::to_string(level)}));
  SetState(isReceived, isTarget, grade);
}
