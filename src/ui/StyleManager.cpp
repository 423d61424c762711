/*
 * Answers colour queries from lists that the constructor fills with copies of the palette's
 * colours. The lists are public and read anew on each call, so a changed list shows in the next
 * answer. Grade, stamp and tier queries share PickByGrade, which clamps high grades, whereas
 * gradients report a grade outside their list. White is the fallback throughout.
 */
#include "ui/StyleManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "ui/Palette.h"

namespace {

template <size_t N>
std::vector<engine::Color> ListOf(const std::array<engine::Color, N>& colors) {
  return {colors.begin(), colors.end()};
}

engine::Color At(const std::vector<engine::Color>& colors, size_t index) {
  return index < colors.size() ? colors[index] : engine::Color::White();
}

}  // namespace

// Grades, stamp boxes and tiers start from the same colours but hold separate copies, so changing
// one list leaves the other two alone.
StyleManager::StyleManager()
    : colorGrades(ListOf(Palette::Grades())),
      colorGradesForStampBox(ListOf(Palette::Grades())),
      colorTiers(ListOf(Palette::Grades())),
      colorAttributes(ListOf(Palette::Attributes())),
      colorAttributesOff(ListOf(Palette::AttributesOff())),
      colorRankChat(ListOf(Palette::RankBands())),
      gradeStartGradientColor(ListOf(Palette::GradeGradientStarts())),
      gradeEndGradientColor(ListOf(Palette::GradeGradientEnds())) {}

engine::Color StyleManager::GetColorByRank(int rank) const {
  // The tests run from the smallest limit up, so their order matters: rank 100 takes element 1 and
  // rank 101 element 2.
  if (rank <= 10) return At(colorRankChat, 0);
  if (rank <= 100) return At(colorRankChat, 1);
  if (rank <= 1000) return At(colorRankChat, 2);
  return At(colorRankChat, 4);
}

engine::Color StyleManager::GetColorByAttributeForName(E_Attribute attribute, bool isOff) const {
  const std::vector<engine::Color>& colors = isOff ? colorAttributesOff : colorAttributes;
  switch (attribute) {
    case E_Attribute::red:
      return At(colors, 0);
    case E_Attribute::blue:
      return At(colors, 1);
    case E_Attribute::green:
      return At(colors, 2);
    default:
      return engine::Color::White();
  }
}

engine::Color StyleManager::PickByGrade(const std::vector<engine::Color>& colors, E_Grade grade) {
  int g = static_cast<int>(grade);
  // Both cases must leave before the clamp: grade 0 would otherwise become element 0, and an empty
  // list would make the upper bound -1.
  if (g == 0 || colors.empty()) return engine::Color::White();
  // With six or more colours, grade 9 takes element 5; with four, grade 6 takes element 3.
  int last = std::min(5, static_cast<int>(colors.size()) - 1);
  return colors[std::clamp(g - 1, 0, last)];
}

engine::Color StyleManager::GetColorByGrade(E_Grade grade) const {
  return PickByGrade(colorGrades, grade);
}

engine::Color StyleManager::GetColorByGradeForStamp(E_Grade grade) const {
  return PickByGrade(colorGradesForStampBox, grade);
}

engine::Color StyleManager::GetColorByTier(E_Grade grade) const {
  return PickByGrade(colorTiers, grade);
}

engine::Color StyleManager::GetGradientColor(E_Grade grade, bool isStart) const {
  const std::vector<engine::Color>& colors =
      isStart ? gradeStartGradientColor : gradeEndGradientColor;
  // Grade 0 becomes -1 here and so takes the error path, unlike in PickByGrade, where it is
  // quietly white.
  int index = static_cast<int>(grade) - 1;
  if (index < 0 || index >= static_cast<int>(colors.size())) {
    engine::Log::Error("StyleManager: no gradient colour for grade " +
                       std::to_string(static_cast<int>(grade)));
    return engine::Color::White();
  }
  return colors[index];
}
