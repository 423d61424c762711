#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "services/RankingInfo.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One row of the stage ranking, or the player's own box under the list:
// the place (a medal for the first three), the tier name in its grade's
// colour, the portrait and name, and the highest stage as chapter-stage.
// Its button opens the entry's troop. Names from the back end are shown as
// written, never as markup.
class UI_RankingBox : public engine::Component {
 public:
  static constexpr float kWidth = 1040;
  static constexpr float kHeight = 100;

  bool isMine = false;
  int row = -1;
  engine::Transform* rt = nullptr;
  engine::Text* textRank = nullptr;
  engine::Text* textGrade = nullptr;
  engine::Text* textName = nullptr;
  engine::Image* imgProfile = nullptr;
  engine::Text* textStage = nullptr;
  engine::Image* imgSpecialRank = nullptr;
  engine::GameObject* goSpecialRankBackground = nullptr;
  engine::Image* imgBackground = nullptr;
  engine::GameObject* detailBtn = nullptr;
  RankingInfo info;

  void Build(ScreenBuilder& ui);

  void Set(const RankingInfo& entry);
  void SetForUI(int listRow, engine::Vec2 position);
  void OnClickDetailBtn();

  // The tier's name and colour, empty without a tier row.
  static void SetTier(engine::Text* text, int tier);
  // "{chapter}-{stage}" of a stage id; empty without its row.
  static std::string StageText(int stageIdx);
};
