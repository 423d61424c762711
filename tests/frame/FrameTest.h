/*
 * Gives frame tests a running stage scene and a way to press the back key. SetUp clears the
 * tables, points the engine at the assets and fixes the screen size before BuildStage creates the
 * scene's objects and then the popup manager. Without the assets the test is skipped, so a derived
 * SetUp has to check IsSkipped before using any pointer here.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "frame/PopupManager.h"
#include "support/Harness.h"

namespace test {

// The stage scene with the shipped tables, the back-key stack and the popup
// manager, in Korean; the back key is pressed through the real input path.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnloadAllTables();
    std::filesystem::path assets = KINGDOMS_FRAME_TEST_ASSETS;
    if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
      GTEST_SKIP() << "no built-in data in " << assets;
    engine::Files::SetResourcesPath(assets);
    engine::Screen::SetSize(1280, 720);
    BuildStage(InputManager::kStageScene);
  }
  // Runs after a skipped SetUp too, so no tables are carried into the next test.
  void TearDown() override { UnloadAllTables(); }

  // May be called again within a test to change scene. It then replaces table, input and popups,
  // so copies of the old pointers must not be kept.
  void BuildStage(const std::string& sceneName) {
    harness.BuildScene(sceneName, [this](engine::Scene&) {
      engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
      table = engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
      engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
      input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    });
    table->languageType = E_Language::ko;
    popups = PopupManager::Create();
    input->isStopEscape = false;
  }

  // The injected key has to be processed before the step, so that the frame sees it.
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape);
    engine::EventSystem::Process();
    harness.Step();
  }

  std::string Text(int idx) { return table->GetLocalString(idx); }

  Harness harness;
  TableDataManager* table = nullptr;
  InputManager* input = nullptr;
  PopupManager* popups = nullptr;
};

}  // namespace test
