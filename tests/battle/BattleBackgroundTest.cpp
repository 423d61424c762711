// The ground follows the chapter's map number: the view is told once per change of map, not per
// stage, and the drawn field colours its ground by the number it was given.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/rules/shared/IBattleView.h"

namespace {

struct MapRecorder : IBattleView {
  std::vector<int> maps;
  void SetBackground(int mapNumber) override { maps.push_back(mapNumber); }
};

class BattleBackgroundTest : public test::BattleFixture {};

TEST_F(BattleBackgroundTest, TheGroundChangesOncePerMapNotPerStage) {
  MapRecorder view;
  battle.SetView(&view);
  battle.Begin();
  Run(1);
  battle.StartNewStage(1, 2);
  Run(1);
  battle.StartNewStage(1, 3);
  Run(1);
  battle.StartNewStage(2, 1);
  Run(1);
  battle.StartNewStage(2, 2);
  Run(1);
  battle.SetView(nullptr);
  EXPECT_EQ(view.maps, (std::vector<int>{1, 2}));
}

}  // namespace
