/*
 * Reads one help page per visit: NextPage picks it, Act opens its screen, presses the question
 * button, closes the help and then the screen. page_ is the index that ties together the table of
 * pages, the switch in ShownScreen and the read_ flags, so the three must keep the same order. A
 * page counts as read only once its help was seen, so a failed visit leaves it to be tried again.
 */
#include "autoplay/AutoPlay_Help.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/UI_TempInfo.h"
#include "player/LimitationManager.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/Popup_TroopFormationNew.h"

namespace {

struct HelpPage {
  const char* screen;
  const char* quickIcon;  // the quick menu's copy, or null
  const char* menuIcon;
  // Points to the bool in LimitationManager that tells whether the menu is unlocked, so NextPage
  // can test every row the same way.
  bool LimitationManager::*flag;
  const char* questionButton;
};

// A new row also needs a larger kPageCount and a case in ShownScreen.
const HelpPage kHelpPages[AutoPlay_Help::kPageCount] = {
    {"Popup_Training", "trainingIcon2", "trainingIcon", &LimitationManager::training, "QuestionBtn"},
    {"Popup_TroopFormationNew", "troopIcon2", "troopIcon", &LimitationManager::troopFormation,
     "InfoBtn"},
    {"Popup_EquipmentNew", "equipIcon2", "equipIcon", &LimitationManager::equipWeapon,
     "QuestionBtn"},
    {"Popup_Collection", nullptr, "collectionIcon", &LimitationManager::collection, "QuestionBtn"},
};

// Gives the different screen types one common result, so that Act can handle them alike.
template <class T>
engine::GameObject* ShownObject() {
  T* screen = AutoPlayer::ShownOne<T>();
  return screen ? screen->gameObject() : nullptr;
}

bool HelpShown() {
  UI_TempInfo* help = UI_TempInfo::Instance();
  return help && help->isShown();
}

}  // namespace

engine::GameObject* AutoPlay_Help::ShownScreen(int page) {
  switch (page) {
    case 0: return ShownObject<Popup_Training>();
    case 1: return ShownObject<Popup_TroopFormationNew>();
    case 2: return ShownObject<Popup_EquipmentNew>();
    case 3: return ShownObject<Popup_Collection>();
    default: return nullptr;
  }
}

// Returns the lowest unread page whose menu is unlocked. With page 0 read and the troop formation
// still locked, an unlocked equipment menu gives 2. Without a LimitationManager the loop never
// runs and the result is -1.
int AutoPlay_Help::NextPage() const {
  LimitationManager* limits = LimitationManager::Instance();
  for (int page = 0; limits && page < kPageCount; ++page)
    if (!read_[page] && limits->*kHelpPages[page].flag) return page;
  return -1;
}

void AutoPlay_Help::Rest() {
  step_ = Step::rest;
  nextStart_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Help::Act(AutoPlayer& player) {
  if (step_ == Step::rest) {
    if (engine::Time::time() < nextStart_) return false;
    page_ = NextPage();
    if (page_ < 0) {
      // Looks again after the rest, as another menu may have been unlocked by then.
      nextStart_ = engine::Time::time() + kRestSeconds;
      return false;
    }
    step_ = Step::open;
    waits_ = 0;
  }
  const HelpPage& page = kHelpPages[page_];
  engine::GameObject* screen = ShownScreen(page_);
  switch (step_) {
    case Step::open:
      if (screen) {
        step_ = Step::question;
        return true;
      }
      // While a boss fight bans the screens the attempt waits rather than counting as refused.
      if (!InputManager::CanOpenPopup()) return false;
      // Six presses of the icon are allowed; the seventh try rests instead.
      if (++waits_ > kMaxWaits) {
        Rest();
        return false;
      }
      return player.TapMenuIcon(page.quickIcon, page.menuIcon);
    case Step::question:
      // Set ahead of the press, so the question button gets a single try; if it fails, the step
      // becomes leave.
      step_ = Step::close;
      if (screen && player.Tap(AutoPlayControls::Find(screen, page.questionButton), page.screen))
        return true;
      step_ = Step::leave;
      return false;
    case Step::close:
      step_ = Step::leave;
      // Without the help on screen the page stays unread, and the next call goes on to close the
      // screen.
      if (!HelpShown()) return false;
      read_[page_] = true;
      AutoPlayCounters::Count("actions", "helpPages");
      return player.Tap(AutoPlayControls::Find(UI_TempInfo::Instance()->gameObject(), "CloseBtn"),
                        "UI_TempInfo");
    default:
      // Resting comes first, so the visit ends here whether or not a screen is left to close.
      Rest();
      if (!screen) return false;
      // The back key closes the screen the help was read on.
      player.BackKey();
      return true;
  }
}
