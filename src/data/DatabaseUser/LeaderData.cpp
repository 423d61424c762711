#include "data/DatabaseUser/LeaderData.h"

namespace DatabaseUser {

const std::vector<Tabrel::QX::FieldBinding<LeaderData>>& LeaderData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<LeaderData>> fields = {
      Tabrel::QX::Bind(&LeaderData::idx),
      Tabrel::QX::Bind(&LeaderData::type),
      Tabrel::QX::Bind(&LeaderData::grade),
      Tabrel::QX::Bind(&LeaderData::name),
      Tabrel::QX::Bind(&LeaderData::attribute),
      Tabrel::QX::Bind(&LeaderData::skill1_idx),
      Tabrel::QX::Bind(&LeaderData::skill2_idx),
      Tabrel::QX::Bind(&LeaderData::skill3_idx),
      Tabrel::QX::Bind(&LeaderData::skill4_idx),
      Tabrel::QX::Bind(&LeaderData::skill5_idx),
      Tabrel::QX::Bind(&LeaderData::character_img_name),
      Tabrel::QX::Bind(&LeaderData::character_small_img_name),
  };
  return fields;
}

}  // namespace DatabaseUser
