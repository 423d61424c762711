#pragma once

#include <vector>

#include "core/Singleton.h"
#include "data/E_Grade.h"
#include "engine/Color.h"
#include "player/E_Attribute.h"

// The colour rules of the interface: grades, stamp-box grades and tiers,
// attribute names (normal and switched off), ranking bands and the start and
// end of a grade's gradient. The lists are scene values; they start as the
// palette's, so widgets and the drawn art agree.
class StyleManager : public Singleton<StyleManager> {
 public:
  std::vector<engine::Color> colorGrades;
  std::vector<engine::Color> colorGradesForStampBox;
  std::vector<engine::Color> colorTiers;
  std::vector<engine::Color> colorAttributes;
  std::vector<engine::Color> colorAttributesOff;
  std::vector<engine::Color> colorRankChat;
  std::vector<engine::Color> gradeStartGradientColor;
  std::vector<engine::Color> gradeEndGradientColor;

  StyleManager();

  // Rank up to 10 (unranked 0 included) element 0, to 100 element 1, to 1000
  // element 2, above element 4 (element 3 is not used).
  engine::Color GetColorByRank(int rank) const;
  // Red, blue, green from the normal or switched-off list; anything else white.
  engine::Color GetColorByAttributeForName(E_Attribute attribute, bool isOff) const;
  // Grade 0 white; else element grade - 1, clamped to the first six.
  engine::Color GetColorByGrade(E_Grade grade) const;
  engine::Color GetColorByGradeForStamp(E_Grade grade) const;
  engine::Color GetColorByTier(E_Grade grade) const;
  // Element grade - 1 of the start or end list; a grade outside the list
  // gives white (and an error naming it) rather than reading past the end.
  engine::Color GetGradientColor(E_Grade grade, bool isStart) const;

  // The grade rule over any list: white for grade 0 or an empty list.
  static engine::Color PickByGrade(const std::vector<engine::Color>& colors, E_Grade grade);
};
