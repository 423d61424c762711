/*
 * Answers from the loaded record, or from the base class's values while there is none, so callers
 * need not check first.
 */
#include "player/UserInfoRecordView.h"

#include "player/UserInfoManager.h"

int UserInfoRecordView::userTier() const {
  const UserInfo::User* user = UserInfoManager::user();
  return user ? user->userTier : PlayerRecordView::userTier();
}

E_Leader UserInfoRecordView::nowTroopLeader() const {
  if (!UserInfoManager::user()) return PlayerRecordView::nowTroopLeader();
  return static_cast<E_Leader>(UserInfoManager::inventory().GetNowTroop().leader);
}
