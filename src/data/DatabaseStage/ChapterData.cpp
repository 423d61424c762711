#include "data/DatabaseStage/ChapterData.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<ChapterData>>& ChapterData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<ChapterData>> fields = {
      Tabrel::QX::Bind(&ChapterData::idx),
      Tabrel::QX::Bind(&ChapterData::name_string_idx),
      Tabrel::QX::Bind(&ChapterData::name_sub_string_idx),
      Tabrel::QX::Bind(&ChapterData::map_number),
      Tabrel::QX::Bind(&ChapterData::character_img_name),
      Tabrel::QX::Bind(&ChapterData::start_webtoon),
      Tabrel::QX::Bind(&ChapterData::end_webtoon),
      Tabrel::QX::Bind(&ChapterData::bgcolor),
  };
  return fields;
}

}  // namespace DatabaseStage
