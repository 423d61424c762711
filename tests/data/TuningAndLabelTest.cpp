// The tuning constants' component and the localised label component.

#include <string>

#include "data/Database/CommonData.h"
#include "data/GameConfig.h"
#include "data/LocalText.h"
#include "data/ManagerTest.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// Checks GameConfig through the flags and error text it leaves on DataSet, and LocalText through
// the engine::Text beside it on the same object. Label builds that pair and runs it for one frame.
class TuningAndLabelTest : public test::ManagerTest {
 protected:
  // A label object with its text "before" and a LocalText set up by the caller, run to its
  // first frame.
  LocalText& Label(const std::function<void(LocalText&)>& setUp, bool withText = true) {
    GameObject* object = GameObject::Create("Label");
    // Without the Text the object has nothing to show a string on, which is the error case
    // AnObjectWithoutALabelIsAnError asks for.
    if (withText) object->AddComponent<engine::Text>("before");
    LocalText* label = object->AddComponent<LocalText>();
    // The fields must be set before the step, since the label is filled once and later changes to
    // them would come too late.
    setUp(*label);
    harness.Step();
    return *label;
  }
};

// GameConfig raises its flag on the DataSet, so the scene holds both.
TEST_F(TuningAndLabelTest, GameConfigSetsTheTuningFlagAndKeepsItsDefaults) {
  harness.BuildScene("Intro", [](engine::Scene&) {
    GameObject::Create("DataSet")->AddComponent<DataSet>();
    GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  });
  EXPECT_TRUE(DataSet::Instance()->isInstanceLoaded[DataSet::kTuning]);
  GameConfig* config = GameConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->timeMeleeDelay, 0.15f);
  EXPECT_FLOAT_EQ(config->timeMeleeWaitTime, 0.2f);
  EXPECT_EQ(GameConfig::maximumEquipmentCount, 999999);
}

TEST_F(TuningAndLabelTest, TheHpBarSpeedComesFromTheTablesAndMustBeAboveZero) {
  struct Case {
    const char* name;
    bool hasRow;
    float value;
    bool usable;
  };
  // Zero is the boundary and is refused, just as -1 is. In the "missing" case the value 0 is not
  // stored anywhere, as no row is made.
  for (const Case& c : {Case{"two", true, 2, true}, Case{"zero", true, 0, false},
                        Case{"negative", true, -1, false}, Case{"missing", false, 0, false}}) {
    SCOPED_TRACE(c.name);
    // A fresh barrier each time: its flags are only ever set.
    if (DataSet* before = DataSet::Instance()) GameObject::Destroy(before->gameObject());
    if (GameConfig::Exists()) GameObject::Destroy(GameConfig::Instance()->gameObject());
    // Gives the engine a frame after the Destroy calls, before the scene below creates both
    // components anew.
    harness.Step();
    Reset();
    Database::CommonData::CommonDataList.clear();
    if (c.hasRow) {
      auto row = std::make_shared<Database::CommonData>();
      row->idx = 150;
      row->key = "HpBarChangeSpeed";
      row->value = c.value;
      Database::CommonData::CommonDataList.push_back(row);
      Database::CommonData::CommonDataMap[150] = row;
    }
    // The rows are put in by hand, so the flag is too.
    Database::CommonData::isLoaded = true;
    harness.BuildScene(std::string("Tuning_") + c.name, [](engine::Scene&) {
      GameObject::Create("DataSet")->AddComponent<DataSet>();
      GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    });
    DataSet* barrier = DataSet::Instance();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->isInstanceLoaded[DataSet::kTuning], c.usable);
    // The two flags are opposites: 2 gives tuning loaded and no failure, while 0, -1 and no row
    // give a failure and leave tuning unset.
    EXPECT_EQ(barrier->isTableLoadFailed, !c.usable);
    if (c.usable) {
      EXPECT_FLOAT_EQ(GameConfig::Instance()->hpBarChangeSpeed, c.value);
    } else {
      EXPECT_NE(barrier->tableLoadError.find("HpBarChangeSpeed"), std::string::npos)
          << barrier->tableLoadError;
    }
  }
  // The last case marks CommonData loaded with an empty list. That state is static and would
  // outlive this test.
  Reset();
}

TEST_F(TuningAndLabelTest, TrainingGrowthByTypeOrAllZero) {
  GameConfig config;
  // Two entries share a type, and the first one wins: 0.05 and 50 are returned, not 9 and 9.
  config.trainigGrowthValue = {
      {E_Training::criticalRateIncrease, 0.05f, 0.01f, 50, E_DisplayType::percentage},
      {E_Training::criticalRateIncrease, 9, 9, 9, E_DisplayType::integer},
  };
  GameConfig::TrainingGrowth found = config.GetTrainingGrowth(E_Training::criticalRateIncrease);
  EXPECT_FLOAT_EQ(found.defaultValue, 0.05f);
  EXPECT_EQ(found.maximumLevel, 50);
  // No entry has this type, so the result is a zeroed value rather than an error.
  GameConfig::TrainingGrowth none = config.GetTrainingGrowth(E_Training::moveSpeedIncrease);
  EXPECT_EQ(static_cast<int>(none.type), 0);
  EXPECT_FLOAT_EQ(none.defaultValue, 0);
  EXPECT_FLOAT_EQ(none.growthValue, 0);
  EXPECT_EQ(none.maximumLevel, 0);
  EXPECT_EQ(none.displayType, E_DisplayType::integer);
}

TEST_F(TuningAndLabelTest, ALabelGetsItsTextWithPlaceholdersFromTextsAndStrings) {
  Build("text").languageType = E_Language::en;
  // Each placeholder picks its source by isStringReplace: {0} is false and takes text 100,
  // "Hello", while {1} is true and takes replaceStr[1]. The entries 0 and "" only fill the unused
  // places.
  LocalText& label = Label([](LocalText& l) {
    l.idx = 103;
    l.hasReplace = true;
    l.isStringReplace = {false, true};
    l.replaceIdx = {100, 0};
    l.replaceStr = {"", "{2}"};
  });
  // "{1}" takes a string that looks like a placeholder; it is not filled again.
  engine::Text* text = label.gameObject()->GetComponent<engine::Text>();
  // The first {2} is the inserted string and the second is the template's own, which has no value
  // here.
  EXPECT_EQ(text->text(), "Hello meets {2} at {2}");
  EXPECT_EQ(label.text(), text->text());
  text->SetText("changed");
  harness.Step(3);
  EXPECT_EQ(text->text(), "changed");  // filled once
}

TEST_F(TuningAndLabelTest, TheAppleTextReplacesTheTextButIdZeroLeavesTheLabel) {
  Build("text").languageType = E_Language::en;
  LocalText& apple = Label([](LocalText& l) {
    l.idx = 101;
    l.hasAppleIdx = true;
    l.appleIdx = 100;
  });
  EXPECT_EQ(apple.gameObject()->GetComponent<engine::Text>()->text(), "Hello");
  // idx is not set, so appleIdx 100 has no effect although it is a valid text.
  LocalText& none = Label([](LocalText& l) {
    l.hasAppleIdx = true;
    l.appleIdx = 100;
  });
  EXPECT_EQ(none.gameObject()->GetComponent<engine::Text>()->text(), "before");
}

TEST_F(TuningAndLabelTest, AMissingPlaceholderValueStaysAsWrittenWithAnError) {
  Build("text").languageType = E_Language::en;
  LocalText& label = Label([](LocalText& l) {
    l.idx = 103;
    l.hasReplace = true;
    l.isStringReplace = {true, true};
    // One string for two flags: {0} becomes "Liu", {1} finds no entry and is logged, and {2} lies
    // beyond both lists.
    l.replaceStr = {"Liu"};
  });
  EXPECT_EQ(label.text(), "Liu meets {1} at {2}");
  EXPECT_TRUE(LoggedError("LocalText on Label: no value for placeholder {1}"));
}

TEST_F(TuningAndLabelTest, AnObjectWithoutALabelIsAnError) {
  Build("text");
  Label([](LocalText& l) { l.idx = 100; }, false);
  EXPECT_TRUE(LoggedError("LocalText on Label: the object has no label"));
}

TEST_F(TuningAndLabelTest, WithoutATableManagerTheLabelKeepsItsText) {
  // This scene has no table manager, so even idx 100, which gives "Hello" above, cannot be looked
  // up.
  harness.BuildScene("NoTables", [](engine::Scene&) {});
  LocalText& label = Label([](LocalText& l) { l.idx = 100; });
  EXPECT_EQ(label.gameObject()->GetComponent<engine::Text>()->text(), "before");
  EXPECT_TRUE(harness.LogContains("no active object of type"));
}

}  // namespace
