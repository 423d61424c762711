/*
 * Works out the element match-up afresh on each call, from the acting card's side first, so
 * swapping the cards asks the opposite question.
 */
#include "player/ActionData.h"

#include "player/IBattleCard.h"
#include "player/StatusManager.h"

E_Advantage ActionData::advantage() const {
  if (!actionCard || !targetCard) return E_Advantage::none;
  StatusManager* status = StatusManager::Instance();
  if (!status) return E_Advantage::none;
  return status->GetAttributeAdvantage(actionCard->cardBaseData().attribute,
                                       targetCard->cardBaseData().attribute);
}
