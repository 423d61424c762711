#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "data/E_InventoryItem.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "frame/E_Alarm.h"
#include "frame/E_UiDisplayType.h"
#include "player/E_Currency.h"
#include "player/LimitationManager.h"

class ScreenBuilder;
class UI_BuffBox;
class UI_CurrencyCell;
class UI_NaviIcon;
namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The top bar of the navigation frame: the player (face, name, level,
// experience bar, tier and stage rank), the two or three currency cells the
// open screen asks for, the equipped weapon and horse, the timed-buff
// indicator, the automatic-play, level-up and sweep buttons, and the menu:
// one button per main screen, each behind the same gate (feature unlock,
// whether a popup may open now, an analytics record), with red badges kept
// up to date. Player names are shown as typed, never read as markup.
class Navigation_TopCanvas : public engine::Component {
 public:
  static constexpr int kCurrencyCells = 3;
  static constexpr int kNotYet = 21;
  static constexpr int kTopLevelReached = 20019;
  static constexpr int kNotEnoughExp = 20018;
  static constexpr int kNoAutoBuff = 87;
  static constexpr int kTierFormat = 97;
  static constexpr int kRankFormat = 9009;
  static constexpr const char* kDefaultFace = "char_69_1_s";
  // Above the full-screen popups.
  static constexpr int kOverlaySortingOrder = 900;

  // Members bound to the built tree.
  engine::Transform* originalCurrencyParent = nullptr;
  engine::Transform* overlayCurrencyParent = nullptr;
  engine::Text* textName = nullptr;
  engine::Image* imgFace = nullptr;
  engine::Text* textLevel = nullptr;
  UI_BuffBox* buffBox = nullptr;
  engine::Animator* aniAuto = nullptr;
  engine::Image* imgAuto = nullptr;
  std::array<engine::GameObject*, 2> goEquipments{};
  std::array<engine::Image*, 2> imgEquipmentBackgrounds{};
  std::array<engine::Image*, 2> imgEquipments{};
  engine::Text* textTier = nullptr;
  engine::Text* textRank = nullptr;
  engine::Image* imgExpFilled = nullptr;
  std::array<UI_CurrencyCell*, kCurrencyCells> currency{};
  engine::GameObject* goSweepBtn = nullptr;
  std::array<engine::GameObject*, 3> rightTopPanels{};
  std::array<std::shared_ptr<const engine::Sprite>, 5> sprBackgrounds{};
  engine::GameObject* goLevelUpBtn = nullptr;
  engine::Animator* aniLevelUpBtn = nullptr;
  engine::GameObject* mainQuestMini = nullptr;
  engine::Transform* rtProfileParent = nullptr;
  engine::Animator* aniUserProfile = nullptr;
  engine::GameObject* goMenuAlarm = nullptr;
  engine::GameObject* goProfileAlarm = nullptr;
  UI_NaviIcon* mailIcon = nullptr;
  UI_NaviIcon* trainingIcon = nullptr;
  UI_NaviIcon* trainingIcon2 = nullptr;
  UI_NaviIcon* troopIcon = nullptr;
  UI_NaviIcon* troopIcon2 = nullptr;
  UI_NaviIcon* treasureIcon = nullptr;
  UI_NaviIcon* treasureIcon2 = nullptr;
  UI_NaviIcon* equipIcon = nullptr;
  UI_NaviIcon* equipIcon2 = nullptr;
  UI_NaviIcon* raidIcon = nullptr;
  UI_NaviIcon* raidIcon2 = nullptr;
  UI_NaviIcon* gachaIcon = nullptr;
  UI_NaviIcon* collectionIcon = nullptr;
  UI_NaviIcon* questIcon = nullptr;
  UI_NaviIcon* battlePassIcon = nullptr;

  E_UiDisplayType displayType = E_UiDisplayType::none;
  std::vector<int> newCards;
  std::vector<int> newEquipments;
  engine::RoutineHandle checkMailRoutine;
  engine::RoutineHandle rRoutine;

  void Build(ScreenBuilder& ui);

  // Layout and player display.
  void SetDisplayType(E_UiDisplayType type);
  void SetCurrencyParent(bool isOverlay);
  void SetNormalBattle();
  void Refresh();
  void RefreshExp(float rate);
  void RefreshAdBuff();
  void SetFace();
  void RefreshAutoBtn();
  void RefreshEquipment();
  void RefreshTier();
  void RefreshRank();
  void SetRank();
  void RefreshMainQuest();
  void SetMainQuest(bool isOn);
  void LevelUpAni();
  engine::Transform* trLevelupBtn() const;
  engine::Vec3 GetItemGoalPos(E_InventoryItem item) const;
  // The icon of a menu by its field name ("trainingIcon"), or null.
  UI_NaviIcon* IconByName(const std::string& name) const;
  // The item a currency cell shows, or none when it is hidden.
  std::vector<E_Currency> shownCurrencies() const;
  // Background index of an equipment id: its rank band, 0 to 4.
  static int EquipmentBackgroundIndex(int itemIdx);

  // Menu buttons.
  void OnClickTroopBtn();
  void OnClickBottomTroopBtn();
  void OnClickTrainingBtn();
  void OnClickTreasureBtn();
  void OnClickCollectionBtn();
  void OnClickGachaBtn();
  void OnClickBattleBtn();
  void OnClickShopBtn();
  void OnClickAddBtn(E_InventoryItem type);
  void OnClickMailBtn();
  void OnClickAcheievementBtn();
  void OnClickAdvertisementBtn();
  void OnClickProfileBtn();
  void OnClickRankingBtn();
  void OnClickSettingBtn();
  void OnClickEquipBtn(int num);
  void OnClickBattlePassBtn();
  void OnClickProfileBtnForTierBattle();
  void SetAfterTierBattle(bool isClear);
  void SetMenu(bool isOpen);
  void OnClickLevelUp();
  void OnClickAutoBtn();
  void OnClickSweepBtn();

  // Badges.
  void RefreshAlarm(E_Alarm alram);
  void RefreshAlarms();

 protected:
  void Awake() override;
  void Start() override;

 private:
  using Flag = bool LimitationManager::*;
  // The unlock gate, then the popup gate, then the analytics record; true
  // when the menu may open.
  bool PassMenuGate(Flag flag, int gateNumber, const char* menuName);
  bool PassMenuGate(const std::vector<Flag>& flags, int gateNumber, const char* menuName);
  bool PassPopupGate(const char* menuName);
  void OpenScreen(int popup);
  void SetCell(int index, E_Currency item);
  void MoveProfile(engine::Transform* parent);
  void BuildProfile(ScreenBuilder& ui);
  void BuildMenu(ScreenBuilder& ui);
  void BuildButtons(ScreenBuilder& ui);
  void BuildOpenMenu(ScreenBuilder& ui);
  engine::Routine IEWaitRank();
  engine::Routine IEWaitMail();
  // The player's name, face, equipment, level, tier and rank, for a bar
  // whose first scene is not the stage.
  void ShowPlayer();

  std::array<E_Currency, kCurrencyCells> cellItems_{};
  engine::Transform* profile_ = nullptr;
  engine::Transform* overlayProfileParent_ = nullptr;
  // The left column of menus, which belongs to the stage layout.
  engine::GameObject* quickMenu_ = nullptr;
};
