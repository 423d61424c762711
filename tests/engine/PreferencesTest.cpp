/*
 * Covers the key-value preferences that are held in memory and written as JSON to the persistent
 * data folder. Setters change memory only, Save writes the file, and Reload drops the memory state
 * and reads the file again, so most tests follow the path set, save, reload, get. Values keep
 * their type, and a failed save must leave the old file as it was. A file that cannot be read is
 * moved aside under a dated name instead of being overwritten.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  test::Harness harness;

  fs::path file() const { return harness.dataDir() / "preferences.json"; }

  // Writes the bytes as given, without newline conversion and over any previous content, so tests
  // can plant broken files.
  void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }

  // Sorted because a directory iterator promises no order.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(harness.dataDir()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveSaveAndReload) {
  const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  // Limits, the smallest denormal, negative zero and the infinities are the values that a careless
  // conversion to text would lose.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f,
                                     3.14159265f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  // The last text contains a zero byte, so its length of 10 is passed explicitly; otherwise the
  // string would end at "nul".
  const std::vector<std::string> texts = {"", "한국어 설정", "日本語と中文",
                                          "quote \" slash \\ \n tab \t",
                                          std::string("nul\0inside", 10)};
  for (size_t i = 0; i < ints.size(); ++i) Preferences::SetInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i)
    Preferences::SetFloat("float" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < texts.size(); ++i)
    Preferences::SetString("text" + std::to_string(i), texts[i]);
  // Kept out of the list above because NaN is checked only for being NaN, not bit by bit.
  Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetInt("키", 7);

  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();

  // The default 42 is not among the stored values, so a lost key cannot pass as a stored one.
  for (size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(Preferences::GetInt("int" + std::to_string(i), 42), ints[i]) << i;
  for (size_t i = 0; i < floats.size(); ++i) {
    float read = Preferences::GetFloat("float" + std::to_string(i), 42.0f);
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i] << " read back as " << read;
  }
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(Preferences::GetString("text" + std::to_string(i), "default"), texts[i]) << i;
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 0.0f)));
  EXPECT_EQ(Preferences::GetInt("키"), 7);
}

TEST_F(PreferencesTest, KeyReadAsAnotherTypeGivesTheDefault) {
  Preferences::SetInt("count", 5);
  Preferences::SetFloat("volume", 1.0f);
  Preferences::SetString("name", "12");
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetFloat("count", 2.5f), 2.5f);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
  // A whole float stays a float: it is not read back as an int.
  EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
  // Text that looks like a number is not converted; the stored type alone decides.
  EXPECT_EQ(Preferences::GetInt("name", 3), 3);
  EXPECT_EQ(Preferences::GetInt("missing", 4), 4);
  // Without a default argument a missing int reads as 0.
  EXPECT_EQ(Preferences::GetInt("missing"), 0);

  // Setting another type replaces the key's type.
  Preferences::SetString("count", "five");
  EXPECT_EQ(Preferences::GetInt("count", -1), -1);
  EXPECT_EQ(Preferences::GetString("count"), "five");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
  Preferences::SetInt("Login", 1);
  Preferences::SetString("Server", "2");
  Preferences::SetFloat("bgmVolume", 0.5f);
  Preferences::DeleteKey("Login");
  // Deleting a key that does not exist changes nothing and does not disturb the following save.
  Preferences::DeleteKey("never-set");
  EXPECT_FALSE(Preferences::HasKey("Login"));
  // The key is already gone from memory; saving and reloading shows that it is gone from the file
  // too.
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("Login"));
  EXPECT_TRUE(Preferences::HasKey("Server"));
  EXPECT_TRUE(Preferences::HasKey("bgmVolume"));

  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("Server"));
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("Server"));
  EXPECT_FALSE(Preferences::HasKey("bgmVolume"));
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnReload) {
  Preferences::SetInt("isShakeOn", 1);
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("isShakeOn", 0);
  Preferences::SetInt("isCutinOn", 0);
  // Brings back the saved 1 and forgets the key that was set only in memory.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("isShakeOn", -1), 1);
  EXPECT_FALSE(Preferences::HasKey("isCutinOn"));
}

TEST_F(PreferencesTest, ReadsAHandWrittenFile) {
  // The file maps each key to an object with one member, named after the type. JSON has no
  // infinity, so such a float is written as a string.
  WriteFile(file(), R"({"Login": {"int": 1}, "sfxVolume": {"float": 0.25},
                        "Server": {"string": "0"}, "far": {"float": "-inf"}})");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("Login"), 1);
  EXPECT_EQ(Preferences::GetFloat("sfxVolume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("Server"), "0");
  EXPECT_EQ(Preferences::GetFloat("far"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 0);
}

TEST_F(PreferencesTest, FollowsThePersistentDataFolder) {
  Preferences::SetInt("slot", 1);
  ASSERT_TRUE(Preferences::Save());

  fs::path other = harness.dataDir() / "other";
  engine::Files::SetPersistentDataPath(other);
  // Changing the folder is enough to switch to its preferences; no Reload is needed.
  EXPECT_FALSE(Preferences::HasKey("slot"));
  Preferences::SetInt("slot", 2);
  // The new folder did not exist yet, so the save has to create it.
  ASSERT_TRUE(Preferences::Save());
  EXPECT_TRUE(fs::exists(other / "preferences.json"));

  engine::Files::SetPersistentDataPath(harness.dataDir());
  // Had the two folders shared their values, this would read 2.
  EXPECT_EQ(Preferences::GetInt("slot"), 1);
}

TEST_F(PreferencesTest, SaveLeavesOnlyTheFile) {
  Preferences::SetString("AppleUserIdKey", "abc");
  ASSERT_TRUE(Preferences::Save());
  // The second save replaces an existing file, a different case from the first, and must not leave
  // a temporary file either.
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(FileNames(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndReportsIt) {
  Preferences::SetInt("Login", 1);
  ASSERT_TRUE(Preferences::Save());
  // Keeps the exact text, so the check after the failed save covers the whole file and not just
  // one key.
  std::string before = *engine::Files::ReadText(file());

  // A directory where the temporary file would go makes the write fail,
  // for root as well.
  fs::create_directory(harness.dataDir() / "preferences.json.tmp");
  Preferences::SetInt("Login", 2);
  std::string error;
  EXPECT_FALSE(Preferences::Save(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 1);
  EXPECT_EQ(*engine::Files::ReadText(file()), before);
  // Memory still holds 2 after the failure; reloading returns to the last value that reached the
  // disk.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("Login"), 1);
}

TEST_F(PreferencesTest, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
  // Root may write despite the missing permission, so the save would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  Preferences::SetInt("Login", 1);
  ASSERT_TRUE(Preferences::Save());
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::remove);
  Preferences::SetInt("Login", 2);
  bool saved = Preferences::Save();
  // Permission comes back before any check, so a failing expectation cannot leave a folder that
  // resists cleaning up.
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(saved);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("Login"), 1);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, SaveUnderARegularFileFails) {
  WriteFile(harness.dataDir() / "blocker", "not a folder");
  // A path that runs through a regular file cannot be created as a folder, not even by root, so
  // this test needs no skip.
  engine::Files::SetPersistentDataPath(harness.dataDir() / "blocker" / "data");
  Preferences::SetInt("Login", 1);
  std::string error;
  EXPECT_FALSE(Preferences::Save(&error));
  EXPECT_NE(error.find("preferences.json"), std::string::npos) << error;
  EXPECT_TRUE(harness.LogContains("not saved"));
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideAndPreferencesStartEmpty) {
  // One bad entry rejects the whole file, as the last case shows: its Login is valid, yet it must
  // not be read. Among the others, 4294967296 is 2^32 and too large for an int, 1e300 exceeds the
  // range of a float, and the byte 0xff does not occur in UTF-8. The 50000 nested brackets check
  // that deep nesting is refused instead of exhausting the stack.
  const std::vector<std::string> contents = {
      "",
      "{not json",
      "[1, 2]",
      "\"text\"",
      R"({"Login": 1})",
      R"({"Login": {"int": "1"}})",
      R"({"Login": {"int": 1, "float": 1}})",
      R"({"Login": {"bool": true}})",
      R"({"Login": {"int": 4294967296}})",
      R"({"Login": {"float": 1e300}})",
      R"({"Login": {"int": 1}} trailing)",
      "{\"Login\": {\"string\": \"\xff\"}}",
      "{\"Login\": {\"int\": 1}, \"x\": " + std::string(50000, '[') + std::string(50000, ']') + "}",
  };
  using namespace std::chrono;
  // A fixed clock makes the dated file name predictable: 2024-03-05 01:02:03 becomes
  // 20240305T010203Z.
  const auto when = sys_days{year{2024} / 3 / 5} + hours{1} + minutes{2} + seconds{3};
  engine::Clock::Set(when);
  for (const std::string& text : contents) {
    SCOPED_TRACE(text);
    // Every case happens at the same second, so later ones get a number.
    fs::remove_all(harness.dataDir());
    fs::create_directories(harness.dataDir());
    fs::path aside = harness.dataDir() / "preferences.json.corrupt-20240305T010203Z";
    // Takes the plain dated name in advance, so the broken file has to go to the same name with
    // "-1" and must not replace this one.
    WriteFile(aside, "an earlier one");
    WriteFile(file(), text);
    harness.ClearLog();

    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("Login"));
    EXPECT_GE(harness.CountLog(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(fs::exists(file()));
    fs::path numbered = aside;
    numbered += "-1";
    // The broken file is moved with its content unchanged, so nothing a user had in it is lost.
    EXPECT_EQ(engine::Files::ReadText(numbered), text);
    EXPECT_EQ(engine::Files::ReadText(aside), "an earlier one");

    // Setting the file aside leaves the preferences fully usable: a new value can be saved and
    // read back, and the moved file stays as it was.
    Preferences::SetInt("Login", 3);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Login"), 3);
    EXPECT_EQ(engine::Files::ReadText(numbered), text);
  }
}

TEST_F(PreferencesTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  WriteFile(file(), "{broken");
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::remove);
  // The broken file cannot be renamed in a read-only folder, so it stays in place and the
  // preferences must remember that.
  Preferences::Reload();
  Preferences::SetInt("Login", 1);
  bool saved = Preferences::Save();
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(saved);
  EXPECT_EQ(engine::Files::ReadText(file()), "{broken");

  // Once the folder is writable again the next save moves it aside first.
  ASSERT_TRUE(Preferences::Save());
  // The new preferences and the broken file under its new name.
  EXPECT_EQ(FileNames().size(), 2u);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("Login"), 1);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefused) {
  Preferences::SetString("name", "ok");
  // 0xc3 opens a two-byte sequence, but 0x28 is not a continuation byte. The call is ignored with
  // a warning and the earlier value stays.
  Preferences::SetString("name", "bad \xc3\x28");
  Preferences::SetInt("bad key \xff", 1);
  EXPECT_EQ(Preferences::GetString("name"), "ok");
  EXPECT_FALSE(Preferences::HasKey("bad key \xff"));
  // One warning for the refused value and one for the refused key.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 2);
  // Refused text never enters memory, so what remains can still be written.
  EXPECT_TRUE(Preferences::Save());
}

}  // namespace
