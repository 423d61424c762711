#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"

class NavalBattleManager;
class ScreenBuilder;
class UI_CardFace;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The naval field's top bar: the troop's cards that flinch when the player's ship is hit, the
// two-digit clock, the stage banner, the leave button (which pauses the game behind its
// question) and the automatic retry and challenge switches.
class Naval_TopCanvas : public engine::Component {
 public:
  static constexpr int kCardCount = 5;
  static constexpr float kBannerSeconds = 1.5f;

  NavalBattleManager* battleManager = nullptr;
  std::vector<UI_CardFace*> cards;
  // When each card last flinched ("Hit"), in game seconds.
  std::vector<float> aniCards;
  // Entry 0 the ones, entry 1 the tens.
  std::array<engine::Image*, 2> imgTimes{};
  std::array<engine::Text*, 2> textTimes{};
  engine::GameObject* autoRetryOn = nullptr;
  engine::GameObject* autoRetryOff = nullptr;
  engine::GameObject* autoChallengeOn = nullptr;
  engine::GameObject* autoChallengeOff = nullptr;
  engine::GameObject* popupStageStart = nullptr;
  engine::Text* popupStageStartText = nullptr;
  engine::GameObject* btnExit = nullptr;

  void Build(ScreenBuilder& ui);

  void ShowNewStage(const std::string& text);
  void SetStage();
  void SetTime(int second);
  void GetDamageCards();
  void SetArrowCount() {}
  void OnClickExitBtn();
  void OnClickConfirm();
  void OnClickAutoRetryToggle();
  void OnClickAutoChallengeToggle();
  void RefreshAutoRetry();
  // The troop's cards from the record (hidden slots where the troop has none).
  void SetCards();

  // The natural width of a digit's picture.
  static float DigitWidth(int digit);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float bannerHideAt_ = -1;
  float exitTimeScale_ = 1;
  bool exitAsked_ = false;
};
