/*
 * Holds game-wide settings and services: camera size and shake, the stage camera's slide, speed
 * scale, number formatting, connection checks and the save before quitting. Camera work goes
 * through the installed ICameraManager, and the camera accessors return null without one, so
 * routines fetch the camera again after each wait. The shake and move routines each have a handle,
 * and a new start stops the previous one first. Connection checks run from Update until enough
 * fail in a row; then they pause, with the game clock stopped, until the player confirms with a
 * connection back.
 */
#include "app/SystemManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/ExtensionMethods.h"
#include "core/LanguageCode.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/Random.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "app/ICameraManager.h"
#include "player/IStageBattleGate.h"
#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "engine/render/Screen.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"

namespace {

// A float with at most `decimals` fraction digits, trailing zeros dropped,
// like the number pattern "0.##": the float's seven significant digits,
// rounded half away from zero.
std::string FormatDecimals(float value, int decimals) {
  // NaN and infinities have no digits for the parsing below, so they leave here.
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[32];
  // Six decimals in scientific form give seven significant digits, so 12.345 becomes
  // "1.234500e+01".
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  // buffer: [-]d.dddddde[+-]xx
  std::string text(buffer);
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 7 digits
  // The value is 0.digits x 10^(exponent + 1); place the decimal point.
  int pointAt = exponent + 1;  // digits before the point
  // Small values need zeros after the point: 0.05 has exponent -2, so pointAt is -1 and one zero
  // is put in front, making the fraction "05000000".
  if (pointAt <= 0) {
    digits.insert(0, static_cast<size_t>(-pointAt), '0');
    pointAt = 0;
  } else if (pointAt > static_cast<int>(digits.size())) {
    // Large values need zeros before the point: 1e9 has pointAt 10 but seven digits, so three
    // zeros are added.
    digits.append(static_cast<size_t>(pointAt) - digits.size(), '0');
  }
  std::string whole = pointAt == 0 ? "0" : digits.substr(0, pointAt);
  std::string fraction = digits.substr(pointAt);
  if (static_cast<int>(fraction.size()) > decimals) {
    // The first dropped digit decides the rounding. With two decimals, 12.345 has fraction
    // "34500", whose third digit is 5, so it gives 12.35.
    bool up = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (up) {
      // Whole and fraction are joined so a carry can cross the point. With two decimals 9.996
      // gives "999", which rolls over to "000", gets a leading 1 and is split again into "10" and
      // "00", ending as "10".
      std::string number = whole + fraction;
      int i = static_cast<int>(number.size()) - 1;
      for (; i >= 0; --i) {
        if (number[i] == '9') {
          number[i] = '0';
        } else {
          number[i] += 1;
          break;
        }
      }
      if (i < 0) number.insert(0, "1");
      whole = number.substr(0, number.size() - fraction.size());
      fraction = number.substr(number.size() - fraction.size());
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // Strips leading zeros but keeps a single "0" when nothing else is left.
  size_t nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
  std::string out = fraction.empty() ? whole : whole + "." + fraction;
  // The sign is dropped when rounding leaves zero, so -0.001 with two decimals shows "0" and not
  // "-0".
  if (negative && out != "0") out = "-" + out;
  return out;
}

}  // namespace

void SystemManager::SetAppleDevice(bool apple) {
  appleDevice_ = apple;
  _isApple = apple;
}

void SystemManager::Awake() {
  _isApple = appleDevice_;
  Singleton<SystemManager>::Awake();
  SetScreen();
  // The three switches are on by default; a stored value other than 1 turns one off.
  isCutinOn = engine::Preferences::GetInt("isCutinOn", 1) == 1;
  isHpDamageOn = engine::Preferences::GetInt("isHpDamageOn", 1) == 1;
  isShakeOn = engine::Preferences::GetInt("isShakeOn", 1) == 1;
  // The battle runs unattended for long stretches.
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
}

void SystemManager::Initialize() {
  // The battle rules reach the speed factors and switches through this.
  NeighbourServices::SetBattleHost(this);
}

void SystemManager::OnDestroy() {
  // Only this object's own registration is withdrawn, so a host set later stays in place.
  if (NeighbourServices::battleHost() == this) NeighbourServices::SetBattleHost(nullptr);
}

void SystemManager::SetScreen() {
  int width = engine::Screen::width();
  int height = engine::Screen::height();
  // Guards the division by width below; the previous sizes are kept.
  if (width <= 0 || height <= 0) {
    engine::Log::Error("SetScreen: no screen of " + std::to_string(width) + " x " +
                       std::to_string(height));
    return;
  }
  // The size grows with height over width, so size times width over height stays targetXPos and
  // the visible width is the same on each screen shape. With a targetXPos of 5, a 1080 x 1920
  // screen gives about 8.89.
  nowOrthSize = targetXPos * static_cast<float>(height) / static_cast<float>(width);
  nowBackgroundScaleSize = nowOrthSize / backgroundYSize;
  if (engine::Camera* camera = mainCam()) camera->SetOrthographicSize(nowOrthSize);
  if (engine::Camera* camera = uiCam()) camera->SetOrthographicSize(nowOrthSize);
}

IStageBattleGate* SystemManager::stageManager() const {
  // The gate is handed out only in the stage scene, so callers treat null as no stage battle.
  if (!SceneLoader::InStageScene()) return nullptr;
  return InputManager::StageBattleGate();
}

bool SystemManager::CanOpenPopup() const {
  const IStageBattleGate* stage = stageManager();
  // Popups are blocked only during a boss fight; without a stage they may open.
  return !(stage && stage->IsBoss());
}

void SystemManager::SetCameraManager(ICameraManager* cameras) {
  // Must run before the pointer changes: StopShake finds the camera through cameraManager_, so the
  // kick is ended on the old camera, not the new one.
  if (cameras != cameraManager_) {
    StopShake();
    StopRoutine(moveRoutine);
  }
  cameraManager_ = cameras;
  // New cameras get the orthographic size for the current screen straight away.
  if (cameras) SetScreen();
}

engine::Camera* SystemManager::mainCam() const {
  return cameraManager_ ? cameraManager_->mainCamera() : nullptr;
}

engine::Camera* SystemManager::uiCam() const {
  return cameraManager_ ? cameraManager_->uiCamera() : nullptr;
}

engine::Transform* SystemManager::trMainParent() const {
  return cameraManager_ ? cameraManager_->mainParent() : nullptr;
}

bool SystemManager::isShaking() const {
  return engine::RoutineScheduler::IsRunning(shakeRoutine);
}

bool SystemManager::isCameraMoving() const {
  return engine::RoutineScheduler::IsRunning(moveRoutine);
}

// Stops the shake routine and a kick in flight (two kicks would fight over
// the camera).
void SystemManager::StopShake() {
  StopRoutine(shakeRoutine);
  if (engine::Camera* camera = mainCam()) engine::TweenManager::Kill(camera->gameObject());
}

void SystemManager::ShakeCamera(float magnitude, float timeMultiplier) {
  if (!isShakeOn) return;
  oriCamPos = {0, 0, -10};
  // Stopped before the camera check, so an older shake ends even if no new one can start.
  StopShake();
  if (!mainCam()) return;
  shakeRoutine = StartRoutine(IEShake(magnitude, timeMultiplier));
}

engine::Routine SystemManager::IEShake(float magnitude, float timeMultiplier) {
  // nowTimeMultiplier is 1 over the speed scale, so at double speed the shake lasts half as long.
  double endTime =
      engine::Time::timeAsDouble() + shakeCameraTime * timeMultiplier * nowTimeMultiplier;
  float amount = shakeCameraAmount * magnitude;
  while (true) {
    engine::Camera* camera = mainCam();
    if (!camera) co_return;
    engine::Vec3 offset{engine::Random::Range(-amount, amount),
                        engine::Random::Range(-amount, amount), 0};
    // Each offset is taken from the resting position, so the random steps do not add up and drift.
    camera->transform().SetPosition(oriCamPos + offset);
    co_await engine::WaitForSeconds{shakeCameraTimeInterval};
    // Checked after the wait, so even a zero duration shows one offset for one interval.
    if (engine::Time::timeAsDouble() > endTime) break;
  }
  // Puts the camera back at rest, since the last random offset would otherwise remain.
  if (engine::Camera* camera = mainCam()) camera->transform().SetPosition(oriCamPos);
}

void SystemManager::ShakeCameraOnce(bool isMyCard, bool isSkill) {
  if (!isShakeOn) return;
  oriCamPos = {0, 0, -10};
  StopShake();
  engine::Camera* camera = mainCam();
  if (!camera) return;
  float x = isSkill ? 1.8f : 0.12f;
  float y = isSkill ? -0.72f : -0.12f;
  // The player's own cards kick to the opposite side: a skill by one of them uses (-1.8, -0.72).
  if (isMyCard) x = -x;
  engine::Transform& transform = camera->transform();
  engine::Tweens::DOLocalMove(transform, {x, y, -10}, 0.15f)
      ->From()
      ->SetEase(engine::Ease::OutBounce)
      ->OnComplete([this] {
        // The camera is looked up again because it may have changed by the time the tween
        // completes.
        if (engine::Camera* cam = mainCam()) cam->transform().SetPosition(oriCamPos);
      });
}

void SystemManager::SetCameraForMoving() {
  StopShake();
  // Stops a slide still waiting or running, so two routines do not pull the parent to different
  // goals.
  StopRoutine(moveRoutine);
  moveRoutine = StartRoutine(IEMoveCamera(true));
}

void SystemManager::SetCameraForStop() {
  StopShake();
  StopRoutine(moveRoutine);
  moveRoutine = StartRoutine(IEMoveCamera(false));
}

engine::Routine SystemManager::IEMoveCamera(bool moving) {
  co_await engine::WaitForSeconds{moving ? cameraMoveDelay : cameraIdleDelay};
  engine::Transform* parent = trMainParent();
  if (!parent) co_return;
  float goalX = moving ? cameraPosForMove : cameraPosForIdle;
  float duration = moving ? cameraMoveTime : cameraIdleTime;
  float startX = parent->localPosition().x;
  float zoomed = nowOrthSize * cameraOrthMultiplier;
  // Moving goes from the normal size to the zoomed one, and stopping goes the other way.
  float fromSize = moving ? nowOrthSize : zoomed;
  float toSize = moving ? zoomed : nowOrthSize;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // Capped at 1 so a long frame cannot overshoot: with a duration of 0.5, an elapsed time of
    // 0.125 gives 0.25 and 0.6 gives 1.
    float t = std::min(elapsed / duration, 1.0f);
    if (engine::Camera* camera = mainCam())
      camera->SetOrthographicSize(fromSize + (toSize - fromSize) * t);
    // Read again on each pass, because the parent can be gone after the frame wait.
    if ((parent = trMainParent()) == nullptr) co_return;
    parent->SetLocalPosition({startX + (goalX - startX) * t, 0, 0});
    co_await engine::NextFrame{};
  }
  // Sets the exact end state, which also covers a zero duration, where the loop does not run.
  if (engine::Camera* camera = mainCam()) camera->SetOrthographicSize(toSize);
  if ((parent = trMainParent()) != nullptr) parent->SetLocalPosition({goalX, 0, 0});
}

void SystemManager::SetTimeScale(float scale) {
  // Written as a negated test so that NaN is refused along with zero and negative scales, keeping
  // the reciprocal below finite for ordinary speeds.
  if (!(scale > 0)) {
    engine::Log::Error("SetTimeScale: scale " + std::to_string(scale) + " refused");
    return;
  }
  engine::TweenManager::timeScale = scale;
  nowTimeScale = scale;
  nowTimeMultiplier = 1 / scale;
}

std::string SystemManager::GetDisplayNumber(float num, E_DisplayType type) {
  switch (type) {
    case E_DisplayType::integer: {
      // Drops the fraction toward zero, so 1234.9 is grouped as 1234 and -3.7 as -3. NaN and
      // infinity show "0", since they cannot be converted to an integer.
      double truncated = std::trunc(static_cast<double>(num));
      if (!std::isfinite(truncated)) return "0";
      return ExtensionMethods::GroupThousands(std::to_string(static_cast<long long>(truncated)));
    }
    case E_DisplayType::percentage:
    case E_DisplayType::percentageFloat2:
      // Percent types take a ratio, so 0.125 shows "12.5%" here, while the integer type rounds it
      // to "13%".
      return FormatDecimals(num * 100.0f, 2) + "%";
    case E_DisplayType::float1:
      return FormatDecimals(num, 1);
    case E_DisplayType::float2:
      return FormatDecimals(num, 2);
    case E_DisplayType::percentageInteger:
      return FormatDecimals(num * 100.0f, 0) + "%";
    case E_DisplayType::percentageFloat1:
      return FormatDecimals(num * 100.0f, 1) + "%";
    case E_DisplayType::percentageFloat3:
      return FormatDecimals(num * 100.0f, 3) + "%";
    default:
      return FormatDecimals(num, 3);
  }
}

engine::Color SystemManager::GetColorByRGB(float r, float g, float b) {
  return engine::Color(r * rgbConvertMultiplier, g * rgbConvertMultiplier, b * rgbConvertMultiplier,
                       1);
}

std::string SystemManager::GetLanagugeCode() {
  return LanguageCode::OfDevice();
}

void SystemManager::Update() {
  if (shouldCheckInternetConnection && engine::Time::time() > lastCheckTime + checkInterval)
    CheckConnection();
}

void SystemManager::CheckConnection() {
  lastCheckTime = engine::Time::time();
  if (engine::Device::internetReachability() != engine::NetworkReachability::NotReachable) {
    // One successful check clears the count, so only failures in a row lead to the question.
    nonConnectionCount = 0;
    return;
  }
  if (++nonConnectionCount < kFailedChecksBeforeQuestion) return;
  // Turned off first, so Update does not raise a second question while this one is open.
  shouldCheckInternetConnection = false;
  engine::Time::SetTimeScale(0);
  // Progress is saved before asking, because the player may choose to quit.
  UserInfoManager::SaveNow();
  ShowConnectionQuestion();
}

void SystemManager::ShowConnectionQuestion() {
  NeighbourServices::frame().ShowConnectionQuestion([this] { OnConfirmConnection(); },
                                                    [] { engine::Device::RequestQuit(); });
}

void SystemManager::OnConfirmConnection() {
  if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
    // Still offline, so the checks stay off and the game clock stays stopped until a later
    // confirmation succeeds.
    StartRoutine(IEAskAgain());
    return;
  }
  shouldCheckInternetConnection = true;
  nonConnectionCount = 0;
  engine::Time::SetTimeScale(1);
}

engine::Routine SystemManager::IEAskAgain() {
  // Real time is needed here because the game clock is at scale 0 while the question is pending.
  co_await engine::WaitForSecondsRealtime{0.5f};
  ShowConnectionQuestion();
}

void SystemManager::SaveAndQuit() {
  StartRoutine(IESaveAndQuit());
}

engine::Routine SystemManager::IESaveAndQuit() {
  NeighbourServices::frame().StopStageBattleRoutines();
  // Cleared so that an answer from an earlier attempt is not taken for this one; 0 means no answer
  // yet.
  resultNum->store(0);
  NeighbourServices::frame().ShowNetworkSpinner();
  // The callbacks hold their own share of the flag, so an answer arriving after the deadline, or
  // after this object is gone, still has a valid place to write.
  std::shared_ptr<std::atomic<int>> result = resultNum;
  UserInfoManager* records = UserInfoManager::Instance();
  // Success stores 1 and failure 2; with no record to save, 2 is stored directly. Any nonzero
  // value ends the wait, so the quit follows in each case.
  if (records && records->userInfo())
    records->SaveToServerWithAction([result] { result->store(1); }, [result] { result->store(2); });
  else
    result->store(2);
  // Real time: the exit question stops the game clock, and the quit must
  // not wait for it.
  // (A named awaitable: g++ 12 destroys a temporary one with captures twice.)
  double deadline = engine::Time::unscaledTimeAsDouble() + kUploadWaitSeconds;
  engine::WaitUntil answered{[result, deadline] {
    // The deadline bounds the wait, so a server that does not answer cannot keep the game from
    // closing.
    return result->load() != 0 || engine::Time::unscaledTimeAsDouble() >= deadline;
  }};
  co_await answered;
  co_await engine::WaitForSecondsRealtime{static_cast<float>(kQuitDelaySeconds)};
  engine::Device::RequestQuit();
}
