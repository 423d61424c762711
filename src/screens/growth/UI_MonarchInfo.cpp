/*
 * Shows a table of leader stats, one row per stat and one column per kind of source. kMonarchRows
 * drives it: a row's index there is also the index of its item in the window, its label and its
 * stat. Show opens the window, collects the items and has SetBase label them; the values come
 * separately from ShowSources, which works on the items Show collected. SourceValues and ShowRow
 * are static and read StatusManager, so they also serve a row item outside the window.
 */
#include "screens/growth/UI_MonarchInfo.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "player/StatusManager.h"
#include "screens/growth/UI_MonarchInfoItem.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// The suffix also decides the number format: a "%" row has its values multiplied by 100 when
// written, so its stat must be a fraction or factor, not a ready percentage.
struct MonarchRow {
  int titleIdx;  // text id of the row's title
  const char* prefix;
  const char* suffix;
  E_Status stat;  // the stat its values are read from; NONE where no source serves it
};

// The panel's own labels, read from the text table.
constexpr MonarchRow kMonarchRows[UI_MonarchInfo::kRows] = {
    {125101, "*", "%", E_Status::healthPowerMultiplier},
    {125102, "*", "%", E_Status::attackDamageMultiplier},
    {125103, "+", "", E_Status::healthPowerIncrease},
    {125104, "+", "", E_Status::attackDamageIncrease},
    {125105, "+", "%", E_Status::criticalRateIncrease},
    {125106, "+", "%", E_Status::criticalDamageIncrease},
    {125107, "+", "%", E_Status::NONE},
    {125108, "-", "%", E_Status::normalEnemyHealthPowerReduce},
    {125109, "-", "%", E_Status::bossEnemyHealthPowerReduce},
    {125110, "+", "%", E_Status::normalAttackDamageIncrease},
    {125111, "+", "%", E_Status::fatalDamageIncrease},
    {125112, "+", "%", E_Status::NONE},
    {125113, "+", "%", E_Status::goldGainIncrease},
    {125114, "+", "%", E_Status::itemDropIncrease},
    {125115, "+", "%", E_Status::weaknessDamageIncrease},
    {125116, "+", "%", E_Status::attackDamageIncreaseFire},
    {125117, "+", "%", E_Status::attackDamageIncreaseWater},
    {125118, "+", "%", E_Status::attackDamageIncreaseNature},
    {125119, "+", "%", E_Status::NONE},
    {125120, "+", "%", E_Status::NONE},
    {125121, "-", "%", E_Status::NONE},
    {125122, "-", "%", E_Status::NONE},
    {125123, "-", "%", E_Status::NONE},
    {125124, "-", "%", E_Status::NONE},
    {125125, "-", "%", E_Status::NONE},
    {125126, "-", "%", E_Status::attackDamageReduce},
};

// The five value columns: where the player's stats come from, grouped as the growth screens are.
constexpr int kColumnTitles[UI_MonarchInfo::kColumns] = {125303, 125304, 125305, 125306, 125307};
constexpr int kPanelTitle = 125308;  // "Leader Stats"

// These two stats are factors around 1, not additions around 0, and need the other way of
// combining. A new factor stat has to be added here, or its sources would be summed.
bool IsMultiplier(E_Status stat) {
  return stat == E_Status::attackDamageMultiplier || stat == E_Status::healthPowerMultiplier;
}

// One column's sources combined as the stat formulas combine them: multipliers multiply (a source
// that does not serve the stat gives 0 and counts as 1), everything else adds.
float Combine(std::initializer_list<float> sources, bool multiplier) {
  // Starts from the value that changes nothing. A weapon factor of 1.5 with a horse giving 0
  // yields 1.5, and a factor column with no serving source yields 1, shown as "*100.00%"; additive
  // sources of 0.1 and 0.05 yield 0.15.
  float value = multiplier ? 1.0f : 0.0f;
  for (float v : sources) {
    if (multiplier)
      value *= v == 0 ? 1.0f : v;
    else
      value += v;
  }
  return value;
}

}  // namespace

// The window starts hidden and waits for Show.
void UI_MonarchInfo::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(960, 700).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).Icon("icon_close", 28)
        .At(UiAlign::TopRight, -8, -8).Size(48, 44).OnClick([this] { OnClickCloseBtn(); });
    // The heading row: the panel's name over the titles, the sources over the value columns.
    ui.Object("Heading").At(UiAlign::Top, 0, -18).Size(900, 34).Children([&] {
      ui.Label("Title", TextTable::Get(kPanelTitle), 20)
          .Span(0, 0, UI_MonarchInfoItem::kTitleWidth, 1)
          .Bold().Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Gold());
      // The headings use the same ColumnStart fractions and the same width of 900 as the row
      // items, which keeps each title over its values.
      for (int k = 0; k < kColumns; ++k)
        ui.Label("Column" + std::to_string(k), TextTable::Get(kColumnTitles[k]), 16)
            .Span(UI_MonarchInfoItem::ColumnStart(k), 0, UI_MonarchInfoItem::ColumnStart(k + 1), 1)
            .Bold().NoWrap().BestFit(12, 16).TextColor(Palette::Muted());
    });
    // Rows are 30 high and overlap by 6, so 26 of them take 26 * 30 - 25 * 6 = 630, exactly this
    // height. Changing the row count, row height or spacing means working this out again.
    ui.Column("Rows").At(UiAlign::Top, 0, -56).Size(900, 630).Spacing(-6).Children([&] {
      for (int i = 0; i < kRows; ++i)
        ui.Widget<UI_MonarchInfoItem>("Item" + std::to_string(i));
    });
  });
}

void UI_MonarchInfo::Show() {
  gameObject()->SetActive(true);
  items = gameObject()->GetComponentsInChildren<UI_MonarchInfoItem>(true);
  // Item indices are used directly on the kRows-long tables in SetBase and ShowSources, so surplus
  // items are dropped here before either runs.
  if (static_cast<int>(items.size()) > kRows) {
    engine::Log::Error("UI_MonarchInfo: " + std::to_string(items.size()) +
                       " rows, only the first 26 are labelled");
    items.resize(kRows);
  }
  SetBase();
}

// Copies the labels of all rows first, then hands them to however many items were collected, so
// fewer items than rows is fine.
void UI_MonarchInfo::SetBase() {
  for (int i = 0; i < kRows; ++i) {
    titleName[i] = TextTable::Get(kMonarchRows[i].titleIdx);
    prefix[i] = kMonarchRows[i].prefix;
    suffix[i] = kMonarchRows[i].suffix;
  }
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    items[i]->SetTitle(i, titleName[i], prefix[i], suffix[i]);
}

// Gives all zeros when the row is out of range, has no stat, or no StatusManager exists yet; that
// includes multiplier rows, which otherwise show 1 for an unserved column.
std::array<float, UI_MonarchInfo::kColumns> UI_MonarchInfo::SourceValues(int row) {
  std::array<float, kColumns> values{};
  if (row < 0 || row >= kRows || !StatusManager::Exists()) return values;
  const E_Status stat = kMonarchRows[row].stat;
  if (stat == E_Status::NONE) return values;
  StatusManager& status = *StatusManager::Instance();
  const bool multiplier = IsMultiplier(stat);
  // The index into values is the column on screen, so this order has to match kColumnTitles.
  // Single sources go through Combine too, which turns a multiplier's 0 into 1.
  values[0] = Combine({status.GetWeaponBuff(stat), status.GetHorseBuff(stat)}, multiplier);
  values[1] = Combine({status.GetTreasureBuff(stat)}, multiplier);
  values[2] = Combine({status.GetTrainingBuff(stat), status.GetGrowthBuff(stat)}, multiplier);
  values[3] = Combine({status.GetCardHoldBuff(stat), status.GetRelationshipBuff(stat)}, multiplier);
  values[4] = Combine({status.GetStampBuff(stat), status.GetCardStampBuff(stat)}, multiplier);
  return values;
}

// SetTitle comes first because it stores the sign that SetText puts before each value. A row out
// of range leaves the item untouched.
void UI_MonarchInfo::ShowRow(UI_MonarchInfoItem& item, int row) {
  if (row < 0 || row >= kRows) return;
  const MonarchRow& r = kMonarchRows[row];
  item.SetTitle(row, TextTable::Get(r.titleIdx), r.prefix, r.suffix);
  const std::array<float, kColumns> values = SourceValues(row);
  item.SetText(std::vector<float>(values.begin(), values.end()), std::string(r.suffix) == "%");
}

// Does nothing before Show, as items is still empty then; after it, the items already hold the
// signs from SetBase.
void UI_MonarchInfo::ShowSources() {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const std::array<float, kColumns> values = SourceValues(i);
    items[i]->SetText(std::vector<float>(values.begin(), values.end()),
                      std::string(kMonarchRows[i].suffix) == "%");
  }
}

void UI_MonarchInfo::OnClickCloseBtn() {
  gameObject()->SetActive(false);
}
