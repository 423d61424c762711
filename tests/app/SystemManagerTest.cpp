/*
 * Checks number and colour formatting, screen framing, time scale, the connection watchdog and the
 * save-then-quit path of SystemManager. The fixture builds a scene holding one SystemManager and
 * one UserInfoManager, and routes the device's reachability to a flag that a test can flip while
 * frames are being stepped. Timed behaviour is checked by stepping to just before and just after
 * the expected moment, at 60 frames to the second. The popups and the upload are replaced by small
 * fakes, or counted by RecordedCalls where a test installs none.
 */
#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/render/Screen.h"
#include "player/NeighbourServices.h"
#include "support/RecordedCalls.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// Integer cuts toward zero (1234.9 gives 1,234 and -2.7 gives -2), while the other types round and
// drop trailing zeros, so 0.9999 as float3 is "1". Halves go up: 12.5 as percentageInteger is 13%.
// The float 1.005f is stored slightly below 1.005 yet must give 1.01, so rounding its exact binary
// value would fail here. A tiny negative that rounds to zero loses its minus sign, and a type
// outside the enum prints the plain number.
TEST(SystemManagerDisplayTest, NumberFormatsByDisplayType) {
  struct Case {
    float num;
    E_DisplayType type;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0.125f, E_DisplayType::percentage, "12.5%"},
           {1234.9f, E_DisplayType::integer, "1,234"},
           {-2.7f, E_DisplayType::integer, "-2"},
           {1234567.0f, E_DisplayType::integer, "1,234,567"},
           {0.5f, E_DisplayType::integer, "0"},
           {0.15f, E_DisplayType::float1, "0.2"},
           {2.0f, E_DisplayType::float1, "2"},
           {1.005f, E_DisplayType::float2, "1.01"},
           {0.1f, E_DisplayType::float2, "0.1"},
           {3.14159f, E_DisplayType::float3, "3.142"},
           {0.9999f, E_DisplayType::float3, "1"},
           {0.12345f, E_DisplayType::percentageInteger, "12%"},
           {0.125f, E_DisplayType::percentageInteger, "13%"},
           {0.12345f, E_DisplayType::percentageFloat1, "12.3%"},
           {0.12345f, E_DisplayType::percentageFloat2, "12.35%"},
           {0.123456f, E_DisplayType::percentageFloat3, "12.346%"},
           {0.0f, E_DisplayType::percentage, "0%"},
           {-0.25f, E_DisplayType::percentage, "-25%"},
           {-0.0001f, E_DisplayType::float2, "0"},
           {7.25f, static_cast<E_DisplayType>(99), "7.25"},
       }) {
    EXPECT_EQ(SystemManager::GetDisplayNumber(c.num, c.type), c.text)
        << c.num << " as " << static_cast<int>(c.type);
  }
}

// The factor is slightly less than 1/255, so a full 255 gives 0.9996 and not 1; alpha is not
// scaled and comes out as 1.
TEST(SystemManagerDisplayTest, ColourComponentsScaleBy00392) {
  engine::Color c = SystemManager::GetColorByRGB(255, 0, 100);
  EXPECT_FLOAT_EQ(c.r, 255 * 0.00392f);
  EXPECT_FLOAT_EQ(c.b, 100 * 0.00392f);
  EXPECT_FLOAT_EQ(c.a, 1);
}

// Stands in for the popup manager: keeps the connection question's actions.
class QuestionScreens : public IFrameScreens {
 public:
  int questions = 0;
  std::function<void()> confirm, cancel;
  // The actions are stored and not run, so the test chooses when the player answers. A later
  // question overwrites both.
  void ShowConnectionQuestion(std::function<void()> onConfirm,
                              std::function<void()> onCancel) override {
    ++questions;
    confirm = std::move(onConfirm);
    cancel = std::move(onCancel);
  }
  void ShowNetworkSpinner() override {}
  void StopStageBattleRoutines() override {}
};

// Answers uploads at once.
class AnsweringUploader : public IRecordUploader {
 public:
  bool succeed = true;
  int uploads = 0;
  // The callback runs before this returns, so a caller already has its result on the next line.
  // Either callback may be empty.
  void SaveUserData(const std::string&, std::function<void()> onSuccess,
                    std::function<void()> onFailure) override {
    ++uploads;
    if (succeed && onSuccess) onSuccess();
    if (!succeed && onFailure) onFailure();
  }
};

class SystemManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.BuildScene("Stage_v1", [this](engine::Scene&) {
      system = GameObject::Create("SystemManager")->AddComponent<SystemManager>();
      records = GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
    });
    // Slot 1 is the record whose file the watchdog test looks for on disk.
    records->Init(1);
    engine::Device::SetReachabilityProvider([this] { return online; });
  }
  // The provider captures this fixture and is set through a static call, so it must be cleared
  // before the fixture is destroyed.
  void TearDown() override { engine::Device::SetReachabilityProvider(nullptr); }

  // Steps whole seconds of game time at time scale 1.
  void StepSeconds(double s) { harness.Step(static_cast<int>(s * 60 + 0.5)); }

  test::Harness harness;
  SystemManager* system = nullptr;
  UserInfoManager* records = nullptr;
  bool online = true;
};

TEST_F(SystemManagerTest, CreationFramesTheScreenAndReadsDisplayOptions) {
  EXPECT_EQ(SystemManager::Instance(), system);
  // The expected size is 10 times height over width: 5.625 at 1280x720, 4.615 at 2340x1080 and 7.5
  // at 1024x768.
  EXPECT_NEAR(system->nowOrthSize, 10.0f * 720 / 1280, 1e-5);
  EXPECT_TRUE(system->isShakeOn);
  engine::Screen::SetSize(2340, 1080);
  system->SetScreen();
  EXPECT_NEAR(system->nowOrthSize, 4.615f, 0.001f);
  EXPECT_NEAR(system->nowBackgroundScaleSize, 4.615f / 3.2f, 0.001f);
  engine::Screen::SetSize(1024, 768);
  system->SetScreen();
  EXPECT_FLOAT_EQ(system->nowOrthSize, 7.5f);
  // The screen size is set statically, so the default is put back before other tests rely on it.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  EXPECT_FALSE(SystemManager::isApple());
}

TEST_F(SystemManagerTest, AnOptionIsOnOnlyWhenItsPreferenceIsExactlyOne) {
  engine::Preferences::SetInt("isShakeOn", 2);
  engine::Preferences::SetInt("isCutinOn", 0);
  SystemManager* other = nullptr;
  // The preferences are written before this second manager is built, because it takes its options
  // at creation. isHpDamageOn is not written here and still comes out on.
  harness.BuildScene("Other", [&](engine::Scene&) {
    other = GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  });
  EXPECT_FALSE(other->isShakeOn);
  EXPECT_FALSE(other->isCutinOn);
  EXPECT_TRUE(other->isHpDamageOn);
}

TEST_F(SystemManagerTest, TimeFactorsAreReciprocalAndAZeroScaleIsRefused) {
  EXPECT_FLOAT_EQ(system->nowTimeScale, 1);
  EXPECT_FLOAT_EQ(system->nowTimeMultiplier, 1);
  system->SetTimeScale(2);
  EXPECT_FLOAT_EQ(system->nowTimeScale, 2);
  EXPECT_FLOAT_EQ(system->nowTimeMultiplier, 0.5f);
  EXPECT_FLOAT_EQ(engine::TweenManager::timeScale, 2);
  // Zero has no reciprocal, so the call is refused with a log line and the multiplier stays at 0.5
  // from the scale of 2.
  system->SetTimeScale(0);
  EXPECT_FLOAT_EQ(system->nowTimeMultiplier, 0.5f);
  EXPECT_TRUE(harness.LogContains("SetTimeScale"));
}

TEST_F(SystemManagerTest, LanguageCodeFollowsTheDevice) {
  struct Case {
    engine::SystemLanguage language;
    const char* code;
  };
  // Only Korean and Japanese among these have a code of their own; French and Simplified Chinese
  // fall back to "en".
  for (const Case& c :
       std::initializer_list<Case>{{engine::SystemLanguage::Korean, "ko"},
                                   {engine::SystemLanguage::Japanese, "ja"},
                                   {engine::SystemLanguage::French, "en"},
                                   {engine::SystemLanguage::ChineseSimplified, "en"}}) {
    engine::Device::SetSystemLanguageOverride(c.language);
    EXPECT_EQ(SystemManager::GetLanagugeCode(), c.code);
  }
  engine::Device::ClearSystemLanguageOverride();
}

TEST_F(SystemManagerTest, WatchdogIsOffUntilTheStageSwitchesItOn) {
  // Thirty seconds offline would hold several checks if the watchdog were on, so a count of 0
  // shows that none was made.
  online = false;
  StepSeconds(30);
  EXPECT_EQ(system->nonConnectionCount, 0);
}

TEST_F(SystemManagerTest, TwoFailedChecksThenNetworkRestartsTheCount) {
  QuestionScreens screens;
  NeighbourServices::SetFrame(&screens);
  system->shouldCheckInternetConnection = true;
  online = false;
  // Checks come about five seconds apart, so the steps end at 5.5, 10.6 and 15.7 seconds, each
  // just past one more check. The third would have raised the question had the network not come
  // back.
  StepSeconds(5.5);
  EXPECT_EQ(system->nonConnectionCount, 1);
  StepSeconds(5.1);
  EXPECT_EQ(system->nonConnectionCount, 2);
  online = true;
  StepSeconds(5.1);
  EXPECT_EQ(system->nonConnectionCount, 0);
  EXPECT_EQ(screens.questions, 0);
  EXPECT_TRUE(system->shouldCheckInternetConnection);
}

TEST_F(SystemManagerTest, ThreeFailedChecksStopTheGameSaveAndAsk) {
  QuestionScreens screens;
  NeighbourServices::SetFrame(&screens);
  system->shouldCheckInternetConnection = true;
  online = false;
  // The file is removed first, so finding it afterwards proves that the watchdog itself saved.
  std::filesystem::remove(UserInfoManager::GetFullFilePath(1));
  StepSeconds(16);
  EXPECT_EQ(screens.questions, 1);
  EXPECT_FALSE(system->shouldCheckInternetConnection);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(std::filesystem::exists(UserInfoManager::GetFullFilePath(1)));

  // Confirming while still offline asks again half a second of real time later.
  screens.confirm();
  // Game time stands still here, so the delay must run on real time: 20 frames are 0.33 seconds,
  // too early, and 35 frames are 0.58 seconds, past the half second.
  harness.Step(20);
  EXPECT_EQ(screens.questions, 1);
  harness.Step(15);
  EXPECT_EQ(screens.questions, 2);

  online = true;
  screens.confirm();
  EXPECT_TRUE(system->shouldCheckInternetConnection);
  EXPECT_EQ(system->nonConnectionCount, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // The fake still holds the second question's cancel action, so it can be run even though that
  // question was confirmed.
  screens.cancel();
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(SystemManagerTest, SaveAndQuitUploadsThenQuits) {
  AnsweringUploader uploader;
  NeighbourServices::SetUploader(&uploader);
  system->SaveAndQuit();
  EXPECT_EQ(uploader.uploads, 1);
  // The uploader answers inside SaveAndQuit, so the result is already 1, the value for success,
  // with no frame stepped.
  EXPECT_EQ(system->resultNum->load(), 1);
  EXPECT_EQ(RecordedCalls::Instance().Count("StopStageBattleRoutines"), 1);
  EXPECT_EQ(RecordedCalls::Instance().Count("ShowNetworkSpinner"), 1);
  // The quit follows about a second after the answer: not yet at 50 frames (0.83 seconds), but
  // done by 65 (1.08 seconds).
  harness.Step(50);
  EXPECT_FALSE(engine::Device::quitRequested());
  harness.Step(15);
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(SystemManagerTest, SaveAndQuitQuitsWithoutAnAnswerEvenWhenTheGameStandsStill) {
  // No back-end client yet: the upload is recorded and never answers.
  engine::Time::SetTimeScale(0);
  system->SaveAndQuit();
  EXPECT_EQ(RecordedCalls::Instance().Count("SaveUserData"), 1);
  // Without an answer the wait lasts past 600 frames (10 seconds) and ends by 670 (about 11.2
  // seconds). It has to count unscaled time, or a time scale of 0 would hold the quit back
  // forever.
  harness.Step(60 * 10);
  EXPECT_FALSE(engine::Device::quitRequested());
  harness.Step(70);
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_EQ(system->resultNum->load(), 0);
}

}  // namespace
