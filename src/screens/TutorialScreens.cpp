/*
 * Tells the tutorial which controls its arrow can point at, by name. Register runs one installer
 * per screen, and each hands TutorialTargets a name with a function that is run later. That
 * function looks the screen up anew and returns a target, or nullopt while the screen is not
 * showing. No screen pointer is kept between calls, so screens may be built, hidden or destroyed
 * after registration.
 */
#include "screens/TutorialScreens.h"

#include <optional>
#include <string>

#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/modes/UI_DestructionBox.h"
#include "battle/views/modes/UI_DestructionPanel.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/TutorialTargets.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/UI_StampPanel.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "frame/UI_BigCard.h"
#include "screens/growth/Popup_UserProfile.h"
#include "screens/meta/Popup_Advertisement.h"
#include "screens/meta/UI_AdvertisementBox.h"

namespace {

using Target = std::optional<TutorialTarget>;

// The one showing screen of a kind, or null.
template <class T>
T* Shown() {
  // Finding an object is not enough: a popup that exists but is hidden counts as absent, so the
  // arrow is never given a control of a hidden screen by the lookups that go through here.
  T* screen = engine::FindObjectOfType<T>();
  return screen && screen->isShown() ? screen : nullptr;
}

// Installs the screen's own root object as a target under the plain screen name; the controls
// inside it get dotted names of their own in the installers below.
template <class T>
void InstallScreen(const std::string& name) {
  TutorialTargets::Install(name, []() -> Target {
    T* screen = Shown<T>();
    return screen ? TutorialTargets::Of(screen->gameObject()) : std::nullopt;
  });
}

// Builds the names of repeated controls, so "Popup_Training.tabs" with 2 becomes
// "Popup_Training.tabs[2]". The tutorial side must ask for exactly this spelling.
std::string IndexedName(const std::string& name, int index) {
  return name + "[" + std::to_string(index) + "]";
}

void InstallTraining() {
  InstallScreen<Popup_Training>("Popup_Training");
  // The names are plain strings that merely look like member paths; nothing resolves them, so
  // renaming a member does not change the name and a changed name must be changed wherever it is
  // asked for.
  TutorialTargets::Install("Popup_Training.attackBtn", []() -> Target {
    Popup_Training* screen = Shown<Popup_Training>();
    return screen ? TutorialTargets::Of(screen->attackBtn()) : std::nullopt;
  });
  // Three targets, tabs[0] to tabs[2]. The index is captured by value, since the functions run
  // after the loop variable is gone, and the bound must stay within the number of tabs.
  for (int i = 0; i < 3; ++i)
    TutorialTargets::Install(IndexedName("Popup_Training.tabs", i), [i]() -> Target {
      Popup_Training* screen = Shown<Popup_Training>();
      return screen ? TutorialTargets::Of(screen->tabs[i]) : std::nullopt;
    });
  TutorialTargets::Install("Popup_Training.stampPanel.goChangeBtns[1]", []() -> Target {
    Popup_Training* screen = Shown<Popup_Training>();
    // The panel is a separate object that may not be there yet, so it is tested before its button
    // is read.
    if (!screen || !screen->stampPanel) return std::nullopt;
    return TutorialTargets::Of(screen->stampPanel->goChangeBtns[1]);
  });
}

void InstallGacha() {
  InstallScreen<Popup_Gacha>("Popup_Gacha");
  TutorialTargets::Install("Popup_Gacha.resultPanel", []() -> Target {
    Popup_Gacha* screen = Shown<Popup_Gacha>();
    return screen ? TutorialTargets::Of(screen->resultPanel) : std::nullopt;
  });
  // One target for each of the indices 0 to 3; as with the training tabs, the bound must match the
  // buttons the screen has.
  for (int i = 0; i < 4; ++i)
    TutorialTargets::Install(IndexedName("Popup_Gacha.gachaBtns", i), [i]() -> Target {
      Popup_Gacha* screen = Shown<Popup_Gacha>();
      return screen ? TutorialTargets::Of(screen->gachaBtns[i]) : std::nullopt;
    });
}

void InstallEquipment() {
  InstallScreen<Popup_EquipmentNew>("Popup_EquipmentNew");
  TutorialTargets::Install("Popup_EquipmentNew.goBtnEquipOn", []() -> Target {
    Popup_EquipmentNew* screen = Shown<Popup_EquipmentNew>();
    return screen ? TutorialTargets::Of(screen->goBtnEquipOn) : std::nullopt;
  });
  TutorialTargets::Install("Popup_EquipmentNew.goButtonBackgrounds[1]", []() -> Target {
    Popup_EquipmentNew* screen = Shown<Popup_EquipmentNew>();
    return screen ? TutorialTargets::Of(screen->goButtonBackgrounds[1]) : std::nullopt;
  });
  TutorialTargets::Install("Popup_EquipmentNew.imgLevelUpBtnBackground", []() -> Target {
    Popup_EquipmentNew* screen = Shown<Popup_EquipmentNew>();
    // The image is tested here because its game object is read from it on the next line; a null
    // image would be dereferenced otherwise.
    if (!screen || !screen->imgLevelUpBtnBackground) return std::nullopt;
    return TutorialTargets::Of(screen->imgLevelUpBtnBackground->gameObject());
  });
  TutorialTargets::Install("Popup_EquipmentNew.listsWeapons", []() -> Target {
    Popup_EquipmentNew* screen = Shown<Popup_EquipmentNew>();
    if (!screen) return std::nullopt;
    // This target names no control: the first member is left at its default and the second carries
    // a yes or no, whether the screen's type is weapon. A shown screen of another type therefore
    // still returns a target, with false in it, while nullopt means that no such screen is
    // showing.
    return TutorialTarget{{}, screen->type == E_InventoryItemType::weapon};
  });
}

void InstallTroop() {
  InstallScreen<Popup_TroopFormationNew>("Popup_TroopFormationNew");
  // A step is an action, not a place to point at: when it is run it calls the screen's own
  // tutorial setup, and it does nothing while the screen is not showing.
  TutorialTargets::InstallStep("Popup_TroopFormationNew", [] {
    if (Popup_TroopFormationNew* screen = Shown<Popup_TroopFormationNew>()) screen->SetTutorial();
  });
  TutorialTargets::Install("Popup_TroopFormationNew.leaderBigCards[1]", []() -> Target {
    Popup_TroopFormationNew* screen = Shown<Popup_TroopFormationNew>();
    // The card may be missing while the screen is shown, and its game object can only be read from
    // a card that exists.
    if (!screen || !screen->leaderBigCards[1]) return std::nullopt;
    return TutorialTargets::Of(screen->leaderBigCards[1]->gameObject());
  });
  TutorialTargets::Install("Popup_TroopFormationNew.rtInfoBtn", []() -> Target {
    Popup_TroopFormationNew* screen = Shown<Popup_TroopFormationNew>();
    return screen ? TutorialTargets::Of(screen->rtInfoBtn) : std::nullopt;
  });
}

void InstallProfile() {
  InstallScreen<Popup_UserProfile>("Popup_UserProfile");
  TutorialTargets::Install("Popup_UserProfile.goTierBattlePanel", []() -> Target {
    Popup_UserProfile* screen = Shown<Popup_UserProfile>();
    return screen ? TutorialTargets::Of(screen->goTierBattlePanel) : std::nullopt;
  });
  TutorialTargets::Install("Popup_UserProfile.goCheck[1]", []() -> Target {
    Popup_UserProfile* screen = Shown<Popup_UserProfile>();
    return screen ? TutorialTargets::Of(screen->goCheck[1]) : std::nullopt;
  });
  TutorialTargets::Install("Popup_UserProfile.imgTierRewardBtn", []() -> Target {
    Popup_UserProfile* screen = Shown<Popup_UserProfile>();
    if (!screen || !screen->imgTierRewardBtn) return std::nullopt;
    return TutorialTargets::Of(screen->imgTierRewardBtn->gameObject());
  });
}

void InstallAdvertisement() {
  InstallScreen<Popup_Advertisement>("Popup_Advertisement");
  // The names are fixed at four, while the boxes are made by the screen and may be fewer. A name
  // without a box yields nullopt: with two boxes, indices 2 and 3 have no target.
  for (int i = 0; i < 4; ++i)
    TutorialTargets::Install(IndexedName("Popup_Advertisement.boxes", i) + ".goBtns[1]",
                             [i]() -> Target {
                               Popup_Advertisement* screen = Shown<Popup_Advertisement>();
                               // The order of the tests matters: the screen before its list, the
                               // list's size before the entry, and the entry before its button.
                               if (!screen || i >= static_cast<int>(screen->boxes.size()) ||
                                   !screen->boxes[i])
                                 return std::nullopt;
                               return TutorialTargets::Of(screen->boxes[i]->goBtns[1]);
                             });
}

void InstallRaid() {
  InstallScreen<Popup_Raid>("Popup_Raid");
  for (int i = 0; i < 3; ++i)
    TutorialTargets::Install(IndexedName("Popup_Raid.destructionPanel.boxes", i) + ".goEnterBtn",
                             [i]() -> Target {
                               // The panel is found by its type and not through the popup, so the
                               // popup's own shown test is still needed: without it a panel left
                               // in the scene could give a target while the raid popup is closed.
                               auto* panel = engine::FindObjectOfType<UI_DestructionPanel>();
                               if (!Shown<Popup_Raid>() || !panel ||
                                   i >= static_cast<int>(panel->boxes.size()) || !panel->boxes[i])
                                 return std::nullopt;
                               return TutorialTargets::Of(panel->boxes[i]->goEnterBtn);
                             });
  TutorialTargets::Install("Popup_Raid.raidSLobby", []() -> Target {
    Popup_Raid* screen = Shown<Popup_Raid>();
    // Only the popup is tested for being shown; the lobby inside it needs merely to exist to give
    // a target.
    return screen && screen->raidSLobby ? TutorialTargets::Of(screen->raidSLobby->gameObject())
                                        : std::nullopt;
  });
  TutorialTargets::Install("Popup_Raid.raidSLobby.textEnterBtn", []() -> Target {
    Popup_Raid* screen = Shown<Popup_Raid>();
    // Three links are followed to reach the label, popup, lobby and text, and each is tested
    // before the next is read.
    if (!screen || !screen->raidSLobby || !screen->raidSLobby->textEnterBtn) return std::nullopt;
    return TutorialTargets::Of(screen->raidSLobby->textEnterBtn->gameObject());
  });
  TutorialTargets::Install("Popup_Raid.goTabs[0]", []() -> Target {
    Popup_Raid* screen = Shown<Popup_Raid>();
    return screen ? TutorialTargets::Of(screen->goTabs[0]) : std::nullopt;
  });
}

}  // namespace

// Needs no screen to exist yet, since the installers only store functions. The installers don't
// depend on one another's order.
void TutorialScreens::Register() {
  InstallTraining();
  InstallGacha();
  InstallEquipment();
  InstallTroop();
  InstallProfile();
  InstallAdvertisement();
  InstallRaid();
}
