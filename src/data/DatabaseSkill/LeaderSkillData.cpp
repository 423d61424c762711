// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseSkill/LeaderSkillData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseSkill {

// Owns the leader-skill rows for the whole program and describes how a row's members line up with
// the sheet's columns. The load and live-reload calls hand the same map and list to the shared row
// templates, so code reading either container sees the table those calls work on. Write-back takes
// a single row instead and is not given the containers.
bool LeaderSkillData::isLoaded = false;
// The key packs leader and skill slot: 203 is leader slot 1 x 100 + 103, the third skill of the
// second leader.
std::map<LeaderSkillData::Key, std::shared_ptr<LeaderSkillData>>
LeaderSkillData::LeaderSkillDataMap;
std::vector<std::shared_ptr<LeaderSkillData>> LeaderSkillData::LeaderSkillDataList;

const std::vector<Tabrel::QX::FieldBinding<LeaderSkillData>>& LeaderSkillData::Fields() {
  // Numbers, strings and lists all become the same FieldBinding type, so one vector can describe
  // the whole row. Keep buff_idx, skill_coefficient and levelup_coefficient matched entry by entry
  // in the sheet: with 1.5 and 0.5 at the same position, that buff's value at level 3 is 1.5 + 3 x
  // 0.5 = 3.
  static const std::vector<Tabrel::QX::FieldBinding<LeaderSkillData>> fields = {
      Tabrel::QX::Bind(&LeaderSkillData::idx),
      Tabrel::QX::Bind(&LeaderSkillData::level_up_number),
      Tabrel::QX::Bind(&LeaderSkillData::type),
      Tabrel::QX::Bind(&LeaderSkillData::name_string_idx),
      Tabrel::QX::Bind(&LeaderSkillData::level_limit_by_tier_idxs),
      Tabrel::QX::Bind(&LeaderSkillData::tooltip_string_idx),
      Tabrel::QX::Bind(&LeaderSkillData::cooltime_second),
      Tabrel::QX::Bind(&LeaderSkillData::probability_10000),
      Tabrel::QX::Bind(&LeaderSkillData::skill_effect_type),
      Tabrel::QX::Bind(&LeaderSkillData::target_type),
      Tabrel::QX::Bind(&LeaderSkillData::attribute_type),
      Tabrel::QX::Bind(&LeaderSkillData::condition_range),
      Tabrel::QX::Bind(&LeaderSkillData::effect_range),
      Tabrel::QX::Bind(&LeaderSkillData::repeat_count),
      Tabrel::QX::Bind(&LeaderSkillData::repeat_interval),
      Tabrel::QX::Bind(&LeaderSkillData::buff_duration_time),
      Tabrel::QX::Bind(&LeaderSkillData::buff_idx),
      Tabrel::QX::Bind(&LeaderSkillData::skill_coefficient),
      Tabrel::QX::Bind(&LeaderSkillData::levelup_coefficient),
      Tabrel::QX::Bind(&LeaderSkillData::levelup_buff_duration_time),
      Tabrel::QX::Bind(&LeaderSkillData::levelup_buff_duration_max),
      Tabrel::QX::Bind(&LeaderSkillData::skill_filename),
      Tabrel::QX::Bind(&LeaderSkillData::effect_number),
      Tabrel::QX::Bind(&LeaderSkillData::effect_parent),
      Tabrel::QX::Bind(&LeaderSkillData::skill_icon),
      Tabrel::QX::Bind(&LeaderSkillData::sound_name),
  };
  return fields;
}

void LeaderSkillData::Load(bool forceReload) {
  // The flag and forceReload go to the template together; the wrapper itself does not check
  // whether the table is already loaded.
  Tabrel::QX::LoadRowTable<LeaderSkillData>(LeaderSkillDataMap, LeaderSkillDataList, isLoaded,
                                            forceReload);
}

void LeaderSkillData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<LeaderSkillData>(LeaderSkillDataMap, LeaderSkillDataList,
                                              std::move(onLoaded), updateCurrentData);
}

void LeaderSkillData::Write(const LeaderSkillData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<LeaderSkillData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseSkill
