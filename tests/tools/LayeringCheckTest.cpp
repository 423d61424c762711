// The include-order check: which includes it refuses, and that it finds them in a tree.

#include "LayeringCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cstdlib>

namespace {

// One include and its verdict: the including file's path from the project root, the text between
// the quotes, and whether the rules let it pass.
struct Case {
  const char* file;
  const char* include;
  bool allowed;
};

TEST(LayeringCheckTest, RefusesIncludesThatRunUpwards) {
  // Many cases come in pairs that differ on one side only. backend/Service.h is allowed from
  // services but refused from app, and frame/PopupManager.h is allowed from the battle's views but
  // refused from its rules. The engine is split as well: the rules may include engine/Random.h but
  // not engine/ui/Text.h. A path with "../" does not get round a rule, and a bare name beside the
  // file is allowed.
  const Case cases[] = {
      {"engine/ui/Text.cpp", "engine/Log.h", true},
      {"engine/ui/Text.cpp", "base/Utf8.h", true},
      {"engine/ui/Text.cpp", "player/UserInfo.h", false},
      {"engine/ui/Text.cpp", "backend/Service.h", false},
      {"backend/Service.cpp", "engine/Log.h", false},
      {"backend/Service.cpp", "core/BigInteger.h", false},
      {"base/Utf8.cpp", "engine/Log.h", false},
      {"src/core/BigInteger.h", "data/Decimal.h", false},
      {"src/data/RowTable.h", "core/InventoryItemInfo.h", true},
      {"src/data/RowTable.h", "player/InventoryItemInfo.h", false},
      {"src/player/StatusManager.cpp", "battle/BaseCardObject.h", false},
      {"src/services/FirebaseManager.cpp", "backend/Service.h", true},
      {"src/services/FirebaseManager.cpp", "app/SystemManager.h", false},
      {"src/app/SystemManager.cpp", "backend/Service.h", false},
      {"src/app/SystemManager.cpp", "player/UserInfoManager.h", true},
      {"src/screens/meta/Popup_Store.cpp", "frame/PopupManager.h", true},
      {"src/main.cpp", "autoplay/AutoPlayer.h", true},
      {"src/main.cpp", "tests/support/Harness.h", false},
      {"src/player/UserInfo.cpp", "../app/SystemManager.h", false},
      {"src/player/UserInfo.cpp", "UserInfo.h", true},
      // The battle's rules stay below its views, the screens and the engine's controls.
      {"src/battle/rules/stage/StageBattle.cpp", "player/NeighbourServices.h", true},
      {"src/battle/rules/stage/StageBattle.cpp", "battle/rules/shared/BattleManager.h", true},
      {"src/battle/rules/stage/StageBattle.cpp", "engine/Random.h", true},
      {"src/battle/rules/stage/StageBattle.cpp", "engine/ui/Text.h", false},
      {"src/battle/rules/stage/StageBattle.cpp", "battle/views/stage/StageBattleField.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "ui/Palette.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "frame/PopupManager.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "app/SystemManager.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "services/FirebaseManager.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "screens/GameScenes.h", false},
      {"src/battle/rules/shared/BattleManager.cpp", "autoplay/AutoPlayer.h", false},
      {"src/battle/views/stage/StageBattleField.cpp", "engine/ui/Text.h", true},
      {"src/battle/views/stage/StageBattleField.cpp", "frame/PopupManager.h", true},
      // Folders without a rule are not checked.
      {"tests/player/UserInfoTest.cpp", "battle/BaseCardObject.h", true},
  };
  LayeringCheck check(LayeringRules::Project());
  for (const Case& c : cases) {
    const std::string text = std::string("#include <vector>\n  #  include \"") + c.include + "\"\n";
    const auto found = check.CheckText(c.file, text);
    EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.include;
    // EXPECT carries on after a failure, so the first entry may be read only when there is one.
    if (!found.empty()) {
      EXPECT_EQ(found[0].line, 2);
    }
  }
}

TEST(LayeringCheckTest, FindsTheWrongIncludeInATree) {
  std::string pattern = (std::filesystem::temp_directory_path() / "layering-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  // Copied only now, because mkdtemp has just written the folder's real name into pattern.
  const std::filesystem::path root = pattern;
  // The stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before the check reads them.
  auto write = [&](const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  };
  write("src/core/Value.h", "#pragma once\n#include <string>\n");
  write("src/data/Table.cpp", "#include \"core/Value.h\"\n#include \"player/Record.h\"\n");
  // This include runs the allowed way, from player to data. No data/Table.h is written, so the
  // check must judge by the path alone.
  write("src/player/Record.h", "#include \"data/Table.h\"\n");
  write("engine/Thing.cpp", "#include \"engine/Thing.h\"\n");

  const auto found = LayeringCheck(LayeringRules::Project()).Check(root);
  // Removed before the asserts, since a failing ASSERT leaves the test at once and the folder
  // would stay behind.
  std::filesystem::remove_all(root);
  // Exactly one result also shows that the three other files were not reported.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, "src/data/Table.cpp");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].include, "player/Record.h");
}

}  // namespace
