#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/E_DisplayType.h"
#include "core/KoreanCalendar.h"
#include "core/Singleton.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "player/IBattleHost.h"

class CardManager;
class ICameraManager;
class IStageBattleGate;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The application-wide service manager: frames the screen for any aspect
// ratio, holds the display options and the speed factors battle code
// multiplies durations and movements by, formats stat numbers by display
// type, holds the waits of the hold-to-repeat buttons, answers the Korean
// calendar questions, runs the connection watchdog of the stage battle and
// the save-and-quit sequence, shakes and kicks the battle camera and blends
// it between its walking and standing framings. It keeps the display awake.
// The battle references (active battle, card and stage managers) are filled
// by the battle once it exists.
class SystemManager : public Singleton<SystemManager>, public IBattleHost {
 public:
  static constexpr float rgbConvertMultiplier = 0.00392f;
  static constexpr float checkInterval = 5.0f;
  static constexpr int kFailedChecksBeforeQuestion = 3;
  static constexpr double kUploadWaitSeconds = 10;
  static constexpr double kQuitDelaySeconds = 1;

  // Screen framing: nowOrthSize is the cameras' orthographic size, so that
  // 2 x targetXPos world units of width are visible on every screen.
  float nowOrthSize = 0;
  float nowBackgroundScaleSize = 0;
  float targetXPos = 10;
  float backgroundYSize = 3.2f;

  bool isAutoBattle = false;
  bool isShakeOn = false;
  bool isCutinOn = false;
  bool isHpDamageOn = false;
  // Hand-over from the tier battle to the leader-skill cards: 0 none, 1 after
  // reaching tier 6, 2 after tier 18.
  int afterTierBattleActivate = 0;
  bool isLeftNaviOn = false;
  // The hold-to-repeat waits of the growth screens' buttons, in seconds: the
  // first repeat after 0.5 s, then each next entry, then the last one.
  std::array<float, 8> waitTimes = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f, 0.03f, 0.02f};
  // Speed factor of movements and its reciprocal for durations.
  float nowTimeScale = 1;
  float nowTimeMultiplier = 1;
  float xAddValue = 0;

  // Connection watchdog (switched on by the stage battle).
  bool shouldCheckInternetConnection = false;
  float lastCheckTime = 0;
  int nonConnectionCount = 0;

  // Camera shake and walk settings.
  float shakeCameraAmount = 0.1f;
  float shakeCameraTime = 0.3f;
  float shakeCameraTimeInterval = 0.02f;
  float cameraPosForMove = 0;
  float cameraMoveTime = 0;
  float cameraMoveDelay = 0;
  float cameraPosForIdle = 0;
  float cameraIdleTime = 0;
  float cameraIdleDelay = 0;
  float cameraOrthMultiplier = 1;
  // Rest position of the battle camera, set before each shake.
  engine::Vec3 oriCamPos{0, 0, -10};

  // Outcome of the upload before quitting: 0 waiting, 1 uploaded, 2 failed.
  // Shared with the upload's callbacks, which may run on another thread.
  std::shared_ptr<std::atomic<int>> resultNum = std::make_shared<std::atomic<int>>(0);

  // The battle's card pools: the card manager stores itself here when it is
  // made and takes itself out when it goes; its own Instance reads it back.
  CardManager* cardManager = nullptr;

  static bool isApple() { return _isApple; }
  // The platform layer of Apple devices (and tests) says the game runs on
  // one; it holds for every later Awake until set back.
  static void SetAppleDevice(bool apple);
  // The stage battle, only while the scene loader's current scene is the
  // stage scene; null elsewhere or before the battle is set up.
  IStageBattleGate* stageManager() const;
  // False only while the stage scene runs a boss fight. Nothing asks it yet:
  // the menus ask the input manager's stricter gate.
  bool CanOpenPopup() const;
  float centerX() const { return xAddValue + 3.88f; }

  // The battle's camera rig; not owned, null when there is none. The
  // cameras take nowOrthSize when it is installed.
  void SetCameraManager(ICameraManager* cameras);
  ICameraManager* cameraManager() const { return cameraManager_; }
  engine::Camera* mainCam() const;
  engine::Camera* uiCam() const;
  engine::Transform* trMainParent() const;

  // A continuous shake of the battle camera for shakeCameraTime x
  // timeMultiplier seconds (when shaking is switched on).
  void ShakeCamera(float magnitude, float timeMultiplier);
  // One kick of the battle camera when a card hits or fires a skill.
  void ShakeCameraOnce(bool isMyCard, bool isSkill);
  // Blends the camera to the walking (or standing) position and zoom.
  void SetCameraForMoving();
  void SetCameraForStop();
  bool isShaking() const;
  bool isCameraMoving() const;

  // Frames the drawing surface (engine::Screen) and sets both cameras'
  // orthographic size.
  void SetScreen();
  // Also the tweens' global time scale. A scale of 0 or less is refused (its
  // reciprocal has no meaning).
  void SetTimeScale(float scale);

  static std::string GetDisplayNumber(float num, E_DisplayType type);
  static engine::Color GetColorByRGB(float r, float g, float b);
  // The device's language (not the game's setting): "ko", "ja", else "en".
  static std::string GetLanagugeCode();
  static bool IsAndroid() { return true; }

  static DateTime GetInitTime() { return KoreanCalendar::GetInitTime(); }
  static bool IsSameDay(const DateTime& a, const DateTime& b, double addedHours) {
    return KoreanCalendar::IsSameDay(a, b, addedHours);
  }
  static bool IsSameWeek(const DateTime& a, const DateTime& b, double addedHours) {
    return KoreanCalendar::IsSameWeek(a, b, addedHours);
  }
  static bool IsSameMonth(const DateTime& a, const DateTime& b, double addedHours) {
    return KoreanCalendar::IsSameMonth(a, b, addedHours);
  }
  static bool IsSameDayInKorea(const DateTime& a, const DateTime& b) {
    return KoreanCalendar::IsSameDayInKorea(a, b);
  }
  static bool IsSameWeekInKorea(const DateTime& a, const DateTime& b) {
    return KoreanCalendar::IsSameWeekInKorea(a, b);
  }
  static bool IsSameMonthInKorea(const DateTime& a, const DateTime& b) {
    return KoreanCalendar::IsSameMonthInKorea(a, b);
  }

  // One watchdog check: after three checks in a row without network the
  // game stands still, the record is saved and the player is asked to
  // reconnect.
  void CheckConnection();
  // Uploads the record and quits, after at most about 11 s of real time.
  void SaveAndQuit();

  // IBattleHost
  float TimeMultiplier() const override { return nowTimeMultiplier; }
  float TimeScale() const override { return nowTimeScale; }
  bool IsCutinOn() const override { return isCutinOn; }
  bool IsAutoBattle() const override { return isAutoBattle; }
  void SetAutoBattle(bool isOn) override { isAutoBattle = isOn; }
  int AfterTierBattleActivate() const override { return afterTierBattleActivate; }
  void SetAfterTierBattleActivate(int button) override { afterTierBattleActivate = button; }
  CardManager* RunningCardManager() const override { return cardManager; }
  void SetRunningCardManager(CardManager* cards) override { cardManager = cards; }

 protected:
  void Awake() override;
  void Initialize() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowConnectionQuestion();
  void OnConfirmConnection();
  engine::Routine IEAskAgain();
  engine::Routine IESaveAndQuit();
  void StopShake();
  engine::Routine IEShake(float magnitude, float timeMultiplier);
  engine::Routine IEMoveCamera(bool moving);

  ICameraManager* cameraManager_ = nullptr;
  engine::RoutineHandle shakeRoutine;
  engine::RoutineHandle moveRoutine;

  static inline bool _isApple = false;
  static inline bool appleDevice_ = false;
};
