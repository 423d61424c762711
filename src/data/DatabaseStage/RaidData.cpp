#include "data/DatabaseStage/RaidData.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<RaidData>>& RaidData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<RaidData>> fields = {
      Tabrel::QX::Bind(&RaidData::idx),
      Tabrel::QX::Bind(&RaidData::name_string_idx),
      Tabrel::QX::Bind(&RaidData::name_sub_string_idx),
      Tabrel::QX::Bind(&RaidData::appear_day),
      Tabrel::QX::Bind(&RaidData::attribute),
      Tabrel::QX::Bind(&RaidData::base_atk),
      Tabrel::QX::Bind(&RaidData::atk_increase),
      Tabrel::QX::Bind(&RaidData::atk_spd),
      Tabrel::QX::Bind(&RaidData::skill_idx),
      Tabrel::QX::Bind(&RaidData::skill_increase),
      Tabrel::QX::Bind(&RaidData::character_img_name),
  };
  return fields;
}

}  // namespace DatabaseStage
