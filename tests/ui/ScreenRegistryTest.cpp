#include "ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "player/SceneCommands.h"
#include "screens/ScreenCatalog.h"
#include "screens/ScreenCommands.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

class NameTag : public engine::Component {
 public:
  engine::Text* textName = nullptr;
  void Build(ScreenBuilder& ui) {
    ui.Root().At(UiAlign::Center).Size(200, 60);
    ui.Label("Name", "관우").Fill().Bind("textName", textName);
  }
};

ScreenRegistry::Entry NameTagEntry() {
  return {"NameTag",
          ScreenRegistry::Kind::Widget,
          [](engine::GameObject* canvas) {
            return ScreenBuilder::Make<NameTag>(canvas, "NameTag")->gameObject();
          },
          {"textName"}};
}

class ScreenRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  // Starts and leaves an empty registry.
  test::Harness harness;
};

TEST_F(ScreenRegistryTest, KeepsEntriesInOrderAndRefusesBadOnes) {
  EXPECT_TRUE(ScreenRegistry::Add(NameTagEntry()));
  EXPECT_TRUE(ScreenRegistry::Add(
      {"Intro_v1", ScreenRegistry::Kind::Scene, [](engine::GameObject*) { return nullptr; }, {}}));
  EXPECT_FALSE(ScreenRegistry::Add(NameTagEntry()));
  EXPECT_FALSE(ScreenRegistry::Add(
      {"", ScreenRegistry::Kind::Widget, [](engine::GameObject*) { return nullptr; }, {}}));
  EXPECT_FALSE(ScreenRegistry::Add({"NoBuild", ScreenRegistry::Kind::Widget, nullptr, {}}));
  EXPECT_EQ(ScreenRegistry::Names(), (std::vector<std::string>{"NameTag", "Intro_v1"}));
  EXPECT_TRUE(harness.LogContains("\"NameTag\" is registered twice"));
  ASSERT_NE(ScreenRegistry::Find("Intro_v1"), nullptr);
  EXPECT_EQ(ScreenRegistry::Find("Intro_v1")->kind, ScreenRegistry::Kind::Scene);
}

TEST_F(ScreenRegistryTest, OpensAnEntryAndFindsItsMembers) {
  ScreenRegistry::Add(NameTagEntry());
  ScreenRegistry::Opened opened = ScreenRegistry::Open("NameTag");
  ASSERT_TRUE(opened.ok) << opened.error;
  engine::GameObject* name = ScreenRegistry::FindMember(opened.root, "textName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "관우");
  // Without a root every loaded scene is searched.
  EXPECT_EQ(ScreenRegistry::FindMember(nullptr, "textName"), name);
  EXPECT_EQ(ScreenRegistry::FindMember(opened.root, "textOther"), nullptr);
}

TEST_F(ScreenRegistryTest, OpeningAnUnknownNameSaysSo) {
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Popup_Nothing");
  EXPECT_FALSE(opened.ok);
  EXPECT_NE(opened.error.find("Popup_Nothing"), std::string::npos);
}

TEST_F(ScreenRegistryTest, OpeningASceneLoadsIt) {
  engine::SceneManager::Register("Tiny", [](engine::Scene&) { engine::GameObject::Create("X"); });
  ScreenRegistry::Add({"Tiny",
                       ScreenRegistry::Kind::Scene,
                       [](engine::GameObject*) {
                         engine::SceneManager::LoadScene("Tiny");
                         return nullptr;
                       },
                       {}});
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Tiny");
  EXPECT_TRUE(opened.ok);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Tiny");
}

// The catalog fills only an empty registry, and a reset takes the scene commands installed
// beside it: each world starts empty, without the commands of the one before.
TEST(ScreenRegistryWorldTest, EachTestWorldStartsEmptySoTheCatalogFillsItAgain) {
  {
    test::Harness first;
    ScreenCatalog::RegisterAll();
    ASSERT_NE(ScreenRegistry::Find("Popup_AfkReward"), nullptr);
    ScreenCommands::Install();
    ASSERT_TRUE(SceneCommands::IsInstalled(SceneCommands::Command::openers));
  }
  test::Harness second;
  EXPECT_TRUE(ScreenRegistry::Entries().empty());
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::openers));
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::refreshes));
  ScreenCatalog::RegisterAll();
  EXPECT_NE(ScreenRegistry::Find("Popup_AfkReward"), nullptr);
}

}  // namespace
