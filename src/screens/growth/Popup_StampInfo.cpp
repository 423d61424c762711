/*
 * Shows the chances of five stamp grades, read from one group of the probability table.
 * ShowTraining and ShowCard choose the group and the description and note in isTraining which of
 * them was used, then Open fills the labels that Build made. Closing reads isTraining again to
 * tell the right opener.
 */
#include "screens/growth/Popup_StampInfo.h"

#include "app/SystemManager.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "screens/growth/GrowthText.h"
#include "screens/growth/UI_StampPanel.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

void Popup_StampInfo::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(620, 520).Title(FrameText::Get(GrowthText::kStampTab)).Children([&] {
    ui.Label("Description", "", Palette::kSmallSize).At(UiAlign::Top, 0, -80).Size(560, 40)
        .TextColor(Palette::Muted()).Bind("textDescription", textDescription);
    ui.Column("Rates").At(UiAlign::Top, 0, -130).Size(400, 260).Spacing(6).Children([&] {
      for (int i = 0; i < kGrades; ++i) {
        std::string n = std::to_string(i);
        ui.Image("Grade" + n, "panel_dark").Size(400, 46).Raycast(false).Children([&] {
          ui.Label("Name", "★ " + std::to_string(i + 1), Palette::kSmallSize).Fill(16, 2, 200, 2)
              .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Grades()[i]);
          ui.Label("Rate", "", Palette::kSmallSize).Fill(200, 2, 16, 2).Bold()
              .Align(engine::TextAnchor::MiddleRight).Bind("textRates" + n, textRates[i]);
        });
      }
    });
    ui.Button("CloseBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 22)
        .Size(240, 72).OnClick([this] { OnClickCloseBtn(); }).Bind("closeBtn", closeBtn);
  });
}

// Takes the first row that matches both group and grade and scales its value by 0.001, so a stored
// 12500 goes to the formatter as 12.5. Without a matching row it formats zero the same way, so a
// label is never left blank.
std::string Popup_StampInfo::RateText(int group, int grade) {
  for (const auto& row : DatabaseGacha::StampProbabilityData::StampProbabilityDataList)
    if (row->group_idx == group && row->grade_idx == grade)
      return SystemManager::GetDisplayNumber(row->probability_value * 0.001f, E_DisplayType::percentage);
  return SystemManager::GetDisplayNumber(0, E_DisplayType::percentage);
}

void Popup_StampInfo::Open(int group, int description) {
  OpenModal({.tap = true});
  // Rows count from 0 but the table's grades from 1: row 0 shows grade 1 and row 4 grade 5.
  for (int i = 0; i < kGrades; ++i) textRates[i]->SetText(RateText(group, i + 1));
  textDescription->SetText(FrameText::Get(description));
}

void Popup_StampInfo::ShowTraining() {
  isTraining = true;
  Open(1, kDescription);
}

// Card groups start above 10, apart from group 1 of training. Grade 3 reads group 13 and text
// 40054.
void Popup_StampInfo::ShowCard(int grade) {
  isTraining = false;
  Open(grade + 10, kDescription + grade);
}

void Popup_StampInfo::OnClickCloseBtn() {
  // The opener is told before the modal closes, and just the one that isTraining names.
  // onCardClose is kept after the call, so it runs again at the next card close unless it is
  // replaced.
  if (isTraining && trainingPanel) trainingPanel->SetPlasma(true);
  if (!isTraining && onCardClose) onCardClose();
  CloseModal();
}
