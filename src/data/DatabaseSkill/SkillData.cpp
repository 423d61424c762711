// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseSkill/SkillData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseSkill {

// Keeps the skills of hero cards and raid bosses in one program-wide table, reachable by skill id
// or by walking the list. Its column list ties the sheet to the members, while loading, live
// reload and write-back go through the shared row templates.
bool SkillData::isLoaded = false;
std::map<SkillData::Key, std::shared_ptr<SkillData>> SkillData::SkillDataMap;
// Map and list hold shared pointers, so code that keeps a row's pointer keeps that row alive even
// after the containers drop it, and may then be reading old values.
std::vector<std::shared_ptr<SkillData>> SkillData::SkillDataList;

const std::vector<Tabrel::QX::FieldBinding<SkillData>>& SkillData::Fields() {
  // The order differs from LeaderSkillData, where the buff columns come before the coefficients,
  // so do not copy a run of lines between the two. The coefficients here are single numbers, not
  // lists: 2.0 with a levelup_coefficient of 0.1 gives 2.5 at card level 5.
  static const std::vector<Tabrel::QX::FieldBinding<SkillData>> fields = {
      Tabrel::QX::Bind(&SkillData::idx),
      Tabrel::QX::Bind(&SkillData::name_string_idx),
      Tabrel::QX::Bind(&SkillData::tooltip_string_idx),
      Tabrel::QX::Bind(&SkillData::skill_effect_type),
      Tabrel::QX::Bind(&SkillData::target_type),
      Tabrel::QX::Bind(&SkillData::attribute_type),
      Tabrel::QX::Bind(&SkillData::condition_range),
      Tabrel::QX::Bind(&SkillData::effect_range),
      Tabrel::QX::Bind(&SkillData::collision_count),
      Tabrel::QX::Bind(&SkillData::projectile_count),
      Tabrel::QX::Bind(&SkillData::projectile_interval),
      Tabrel::QX::Bind(&SkillData::repeat_count),
      Tabrel::QX::Bind(&SkillData::repeat_interval),
      Tabrel::QX::Bind(&SkillData::skill_coefficient),
      Tabrel::QX::Bind(&SkillData::levelup_coefficient),
      Tabrel::QX::Bind(&SkillData::buff_idx),
      Tabrel::QX::Bind(&SkillData::buff_duration_time),
      Tabrel::QX::Bind(&SkillData::cooltime_second),
      Tabrel::QX::Bind(&SkillData::effect_number),
      Tabrel::QX::Bind(&SkillData::effect_parent),
      Tabrel::QX::Bind(&SkillData::skill_icon),
      Tabrel::QX::Bind(&SkillData::sound_name),
  };
  return fields;
}

void SkillData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<SkillData>(SkillDataMap, SkillDataList, isLoaded, forceReload);
}

void SkillData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<SkillData>(SkillDataMap, SkillDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void SkillData::Write(const SkillData& data, std::function<void()> onWriteCallback) {
  // Only the one row is passed on, without the map or the list; the callback may be null, which is
  // its default in the header.
  Tabrel::QX::WriteRow<SkillData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseSkill
