/*
 * Checks what Device reports about language, identity, network, web addresses and quitting by
 * controlling the inputs those answers depend on. EnvGuard empties the locale and display
 * variables for each fixture test, and the harness supplies a data folder, a log and a list of
 * opened addresses. Device keeps its overrides, providers and callbacks in state shared by the
 * whole process. Loop::Reset drops these, and several tests end by proving it.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Loop.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Device;
using engine::SystemLanguage;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  // Saves and clears in one pass, so a test starts with none of these variables set, whatever the
  // host's settings are.
  EnvGuard() {
    for (const char* name :
         {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept apart from one set to empty text, so that the destructor can
      // restore either state exactly.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
  }
  ~EnvGuard() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  // Replaces the former values instead of adding to them, so cases run in a loop do not mix. Only
  // the names listed in the constructor are cleared and restored, so a test that needs another
  // variable must add it there.
  void Set(const std::map<std::string, std::string>& values) {
    for (const auto& [name, _] : saved_) ::unsetenv(name.c_str());
    for (const auto& [name, value] : values) ::setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Members are built in order and destroyed in reverse: the harness exists before the variables are
// cleared, and they are put back before it goes.
class DeviceTest : public ::testing::Test {
 protected:
  test::Harness harness;
  EnvGuard env;

  fs::path WriteFile(const std::string& name, const std::string& text) {
    fs::path path = harness.dataDir() / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// Empty text passes too, so callers check the length as well.
bool IsLowerHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceLanguageTest, LocaleNamesMapToLanguages) {
  // Both separators work, and the encoding after a dot or the modifier after an at sign is
  // ignored. For Chinese a script tag outranks the region: zh_HK is Traditional but zh-Hans-HK is
  // Simplified. C, POSIX and an empty name count as English, whereas a language without an entry
  // gives Unknown.
  const std::vector<std::pair<std::string, SystemLanguage>> cases = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"ko", SystemLanguage::Korean},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"zh", SystemLanguage::ChineseSimplified},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_MO", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::English},
      {"en_GB", SystemLanguage::English},
      {"C", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"", SystemLanguage::English},
      {"fr_FR.UTF-8", SystemLanguage::French},
      {"de_DE@euro", SystemLanguage::German},
      {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"eo", SystemLanguage::Unknown},
      {"tlh_XX", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
}

TEST_F(DeviceTest, SystemLanguageReadsTheFirstLocaleVariableSet) {
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
  };
  // LC_ALL comes before LC_MESSAGES, which comes before LANG, and an empty value is passed over.
  // LANGUAGE is a list that counts only when none of those is set, and its first entry with text
  // wins: ":zh_CN:en" gives zh_CN. LC_ALL set to C does count as set, so the Korean in LANGUAGE is
  // not reached.
  const std::vector<Case> cases = {
      {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}},
       SystemLanguage::Korean},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_TW"}, {"LANG", "en_US"}},
       SystemLanguage::ChineseTraditional},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ko"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", "ko:en"}}, SystemLanguage::Korean},
      {{{"LANGUAGE", ":zh_CN:en"}}, SystemLanguage::ChineseSimplified},
      {{{"LC_ALL", "C"}, {"LANGUAGE", "ko"}}, SystemLanguage::English},
      {{}, SystemLanguage::English},
  };
  for (const Case& c : cases) {
    env.Set(c.env);
    EXPECT_EQ(Device::systemLanguage(), c.expected) << ::testing::PrintToString(c.env);
  }
}

TEST_F(DeviceTest, LanguageOverrideWinsUntilCleared) {
  env.Set({{"LANG", "ko_KR.UTF-8"}});
  Device::SetSystemLanguageOverride(SystemLanguage::Japanese);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
  Device::ClearSystemLanguageOverride();
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
  Device::SetSystemLanguageOverride(SystemLanguage::French);
  // A reset drops the override just as the clear call does, so the answer falls back to the Korean
  // in LANG.
  engine::Loop::Reset();
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
}

TEST_F(DeviceTest, DeviceIdComesFromTheMachineIdButIsNotIt) {
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  // The paths are tried in order, and one that does not exist is passed over for the next.
  Device::SetMachineIdPaths(
      {harness.dataDir() / "absent", WriteFile("machine-id", machineId + "\n")});
  std::string id = Device::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(IsLowerHex(id)) << id;
  // The id has the same length and alphabet as the machine id, so only a direct comparison shows
  // that it was not simply handed on.
  EXPECT_NE(id, machineId);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  // A machine id was found, so no id file is written to the data folder.
  EXPECT_FALSE(fs::exists(harness.dataDir() / "device-id"));

  // New paths take effect at once: the id made from the first file must not be given again for the
  // second.
  Device::SetMachineIdPaths({WriteFile("other-machine-id", "fedcba9876543210fedcba9876543210")});
  EXPECT_NE(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, AKnownMachineKeepsItsDeviceId) {
  // Ids already handed out must not change with the code that makes them.
  Device::SetMachineIdPaths({WriteFile("machine-id", "0123456789abcdef0123456789abcdef\n")});
  // The exact value is pinned here, since checks of length and alphabet would still pass if the
  // derivation changed.
  EXPECT_EQ(Device::deviceUniqueIdentifier(), "c907618f8743cf79a3ca70895bbd88c0");
}

TEST_F(DeviceTest, DeviceIdIsNotTheRealMachineId) {
  std::optional<std::string> machineId = engine::Files::ReadText("/etc/machine-id");
  std::string id = Device::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  // The host may have no such file, in which case only the length and the repeat are checked. The
  // search looks inside the whole text because the file normally ends in a line break.
  if (machineId) {
    EXPECT_EQ(machineId->find(id), std::string::npos);
  }
}

TEST_F(DeviceTest, WithoutMachineIdARandomIdIsKeptInTheDataFolder) {
  // An empty or unset-up machine id counts as none.
  Device::SetMachineIdPaths({harness.dataDir() / "absent", WriteFile("empty", "\n"),
                             WriteFile("fresh", "uninitialized\n")});
  std::string id = Device::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(IsLowerHex(id)) << id;
  // The file keeps something other than the id itself, so its text must not contain the id.
  std::optional<std::string> kept = engine::Files::ReadText(harness.dataDir() / "device-id");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->find(id), std::string::npos);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  // Asking again leaves the file as it was. Rewriting it with new random data would change the id.
  EXPECT_EQ(engine::Files::ReadText(harness.dataDir() / "device-id"), kept);

  // Another data folder is another install with its own id.
  engine::Files::SetPersistentDataPath(harness.dataDir() / "other");
  EXPECT_NE(Device::deviceUniqueIdentifier(), id);
  // Going back to the first folder brings back the first id, so the id belongs to the folder and
  // not to the run.
  engine::Files::SetPersistentDataPath(harness.dataDir());
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, DescribesTheMachineAndApplication) {
  EXPECT_FALSE(Device::deviceModel().empty());
  EXPECT_EQ(Device::applicationVersion(), KINGDOMS_VERSION);
  EXPECT_EQ(Device::platform(), "Linux");
  EXPECT_FALSE(Device::isMobilePlatform());
}

TEST_F(DeviceTest, ReachabilityFollowsTheProvider) {
  using engine::NetworkReachability;
  // With no provider set, the network counts as reachable.
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  bool online = false;
  // The flag is captured by reference, so flipping it shows that the provider is asked anew at
  // each call.
  Device::SetReachabilityProvider([&online] { return online; });
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  online = true;
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // Left at false so that a provider surviving the reset would answer NotReachable. It must not
  // survive, as it refers to a local variable of this test.
  online = false;
  engine::Loop::Reset();
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeviceTest, OpenUrlOpensOnlyWebAndMailAddresses) {
  // Without a display each address would be refused, and the cases below would prove nothing about
  // the address itself.
  env.Set({{"DISPLAY", ":0"}});
  ASSERT_TRUE(Device::hasDisplay());
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/store?id=1&x=2", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:help@example.com", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"", false},
      {"--help https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n; rm -rf ~", false},
  };
  std::vector<std::string> expected;
  for (const auto& [url, opens] : cases) {
    EXPECT_EQ(Device::OpenURL(url), opens) << url;
    // Refused addresses are logged too, so a log entry does not mean that anything was opened.
    EXPECT_TRUE(harness.LogContains("open url: " + url)) << url;
    if (opens) expected.push_back(url);
  }
  // Accepted addresses arrive in call order and unchanged, with the upper-case one left as it was
  // written.
  EXPECT_EQ(harness.openedUrls(), expected);
}

TEST_F(DeviceTest, OpenUrlWithoutDisplayOnlyLogs) {
  env.Set({});
  EXPECT_FALSE(Device::hasDisplay());
  EXPECT_FALSE(Device::OpenURL("https://example.com"));
  EXPECT_TRUE(harness.LogContains("open url: https://example.com"));
  EXPECT_TRUE(harness.openedUrls().empty());

  // Either display variable is enough. The count of one below also shows that the address refused
  // earlier was not held back and opened now.
  env.Set({{"WAYLAND_DISPLAY", "wayland-0"}});
  EXPECT_TRUE(Device::hasDisplay());
  EXPECT_TRUE(Device::OpenURL("https://example.com"));
  EXPECT_EQ(harness.openedUrls().size(), 1u);
}

TEST_F(DeviceTest, QuitRequestRunsCallbacksOnce) {
  std::vector<std::string> calls;
  Device::AddQuitCallback([&calls] { calls.push_back("save"); });
  int removed = Device::AddQuitCallback([&calls] { calls.push_back("removed"); });
  Device::AddQuitCallback([&calls] { calls.push_back("close"); });
  // Removal goes by the number AddQuitCallback returned and leaves the other callbacks in their
  // order.
  Device::RemoveQuitCallback(removed);
  EXPECT_FALSE(Device::quitRequested());

  Device::RequestQuit();
  // The second request must not run the callbacks again, so the list stays at two entries.
  Device::RequestQuit();
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_EQ(calls, (std::vector<std::string>{"save", "close"}));

  engine::Loop::Reset();
  EXPECT_FALSE(Device::quitRequested());
  // The reset dropped the callbacks along with the flag, so a new request adds no calls. They
  // refer to the local list and must not outlive it.
  Device::RequestQuit();
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
