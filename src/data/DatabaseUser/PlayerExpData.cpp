#include "data/DatabaseUser/PlayerExpData.h"

#include "data/RowTable.h"

namespace DatabaseUser {

bool PlayerExpData::isLoaded = false;
std::map<PlayerExpData::Key, std::shared_ptr<PlayerExpData>> PlayerExpData::PlayerExpDataMap;
std::vector<std::shared_ptr<PlayerExpData>> PlayerExpData::PlayerExpDataList;

const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>>& PlayerExpData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>> fields = {
      Tabrel::QX::Bind(&PlayerExpData::idx),
      Tabrel::QX::Bind(&PlayerExpData::exp_accumalated),
      Tabrel::QX::Bind(&PlayerExpData::exp_need),
      Tabrel::QX::Bind(&PlayerExpData::level_up_reward),
  };
  return fields;
}

void PlayerExpData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<PlayerExpData>(PlayerExpDataMap, PlayerExpDataList, isLoaded,
                                          forceReload);
}

}  // namespace DatabaseUser
