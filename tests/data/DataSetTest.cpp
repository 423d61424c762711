// The start-up barrier: the gauge count, the callbacks once all five flags are set, and the one
// barrier that survives scene loads.

#include <gtest/gtest.h>

#include <vector>

#include "data/DataSet.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

class DataSetTest : public ::testing::Test {
 protected:
  // The result is whatever DataSet::Instance() holds once the scene is built, which need not be
  // the object created here: when a barrier already exists, that earlier one is returned.
  DataSet& Build(const std::string& scene = "Intro") {
    harness.BuildScene(
        scene, [](engine::Scene&) { GameObject::Create("DataSet")->AddComponent<DataSet>(); });
    return *DataSet::Instance();
  }
  test::Harness harness;
};

TEST_F(DataSetTest, TheGaugeCountsFlagsAndTheCallbacksRunOnceAfterTheLast) {
  DataSet& barrier = Build();
  std::vector<int> calls;
  barrier.SetOnLoad([&] { calls.push_back(1); });
  barrier.SetOnLoad([&] { calls.push_back(2); });
  std::vector<float> gauge;
  // The flags arrive out of order because the gauge depends on how many are set, not on which:
  // after 3 and 0 it reads 2 / 5 = 0.4. The check at the top of each round also proves that four
  // flags are not enough to run a callback.
  for (int flag : {3, 0, 1, 4, 2}) {
    EXPECT_TRUE(calls.empty());
    DataSet::SetLoaded(flag);
    gauge.push_back(barrier.LoadedCount() / 5.0f);
    harness.Step();
  }
  EXPECT_EQ(gauge, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(barrier.isInstanceAllLoaded());
  harness.Step(5);
  // Flag 2 is already set, so reporting it again must not start a second round of callbacks.
  DataSet::SetLoaded(2);
  harness.Step(5);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DataSetTest, SetOnLoadAfterTheLastFlagRunsAtOnce) {
  DataSet& barrier = Build();
  for (int flag = 0; flag < DataSet::kFlagCount; ++flag) DataSet::SetLoaded(flag);
  int calls = 0;
  // No step follows, so the callback has to run inside SetOnLoad itself.
  barrier.SetOnLoad([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(DataSetTest, ALaterSceneKeepsTheFirstBarrier) {
  DataSet& first = Build();
  DataSet::SetLoaded(1);
  DataSet::SetTableLoadFailed("first");
  // The first failure text is kept; a later one does not replace it.
  DataSet::SetTableLoadFailed("second");
  Build("Stage");
  harness.Step();
  EXPECT_EQ(DataSet::Instance(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<DataSet>().size(), 1u);
  EXPECT_TRUE(first.isInstanceLoaded[1]);
  EXPECT_EQ(first.tableLoadError, "first");
}

TEST_F(DataSetTest, ReportsWithoutABarrierOrOutsideTheFlagsAreErrors) {
  DataSet::SetLoaded(0);
  EXPECT_TRUE(harness.LogContains("DataSet: no barrier exists to take flag 0"));
  Build();
  // Valid flags are 0 to 4. The count of 0 below also shows that flag 0, reported before the
  // barrier existed, was not kept for it.
  DataSet::SetLoaded(5);
  EXPECT_TRUE(harness.LogContains("DataSet: there is no flag 5"));
  EXPECT_EQ(DataSet::Instance()->LoadedCount(), 0);
}

}  // namespace
