#include "data/DatabaseTraining/StampData.h"

namespace DatabaseTraining {

const std::vector<Tabrel::QX::FieldBinding<StampData>>& StampData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampData>> fields = {
      Tabrel::QX::Bind(&StampData::managed_idx),
      Tabrel::QX::Bind(&StampData::stamp_idx),
      Tabrel::QX::Bind(&StampData::status_slot),
      Tabrel::QX::Bind(&StampData::usertier_condition),
      Tabrel::QX::Bind(&StampData::stamp_group_idx),
  };
  return fields;
}

}  // namespace DatabaseTraining
