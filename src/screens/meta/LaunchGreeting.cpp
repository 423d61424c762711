/*
 * Chooses which popup greets the player, and falls back to attendance when the idle reward did not
 * open.
 */
#include "screens/meta/LaunchGreeting.h"

#include "frame/PopupManager.h"
#include "player/AttendanceRules.h"
#include "player/UserInfoManager.h"

void LaunchGreeting::OnFirstStageStart() {
  const UserInfo::User* user = UserInfoManager::user();
  PopupManager* popups = PopupManager::Instance();
  if (!user || !popups) return;
  if (user->nowLevel < 2) {
    OpenAttendance();
    return;
  }
  popups->OpenPopup(E_Popup::afkReward);
  // Asking after OpenPopup shows whether the idle reward really opened, so the two are not opened
  // together.
  if (!PopupManager::IsShown(E_Popup::afkReward)) OpenAttendance();
}

void LaunchGreeting::OpenAttendance() {
  if (!AttendanceRules::IsDue()) return;
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::attendance);
}
