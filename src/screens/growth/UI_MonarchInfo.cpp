#include "screens/growth/UI_MonarchInfo.h"

#include <algorithm>

#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "screens/growth/UI_MonarchInfoItem.h"
#include "ui/ScreenBuilder.h"

namespace {

struct MonarchRow {
  int titleIdx;  // text id of the row's title
  const char* prefix;
  const char* suffix;
};

// The panel's own labels, read from the text table.
constexpr MonarchRow kMonarchRows[UI_MonarchInfo::kRows] = {
    {125101, "*", "%"},
    {125102, "*", "%"},
    {125103, "+", ""},
    {125104, "+", ""},
    {125105, "+", "%"},
    {125106, "+", "%"},
    {125107, "+", "%"},
    {125108, "-", "%"},
    {125109, "-", "%"},
    {125110, "+", "%"},
    {125111, "+", "%"},
    {125112, "+", "%"},
    {125113, "+", "%"},
    {125114, "+", "%"},
    {125115, "+", "%"},
    {125116, "+", "%"},
    {125117, "+", "%"},
    {125118, "+", "%"},
    {125119, "+", "%"},
    {125120, "+", "%"},
    {125121, "-", "%"},
    {125122, "-", "%"},
    {125123, "-", "%"},
    {125124, "-", "%"},
    {125125, "-", "%"},
    {125126, "-", "%"},
};

}  // namespace

void UI_MonarchInfo::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(960, 700).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).Icon("icon_close", 28)
        .At(UiAlign::TopRight, -8, -8).Size(48, 44).OnClick([this] { OnClickCloseBtn(); });
    ui.Column("Rows").At(UiAlign::Top, 0, -56).Size(900, 630).Spacing(-6).Children([&] {
      for (int i = 0; i < kRows; ++i)
        ui.Widget<UI_MonarchInfoItem>("Item" + std::to_string(i));
    });
  });
}

void UI_MonarchInfo::Show() {
  gameObject()->SetActive(true);
  items = gameObject()->GetComponentsInChildren<UI_MonarchInfoItem>(true);
  if (static_cast<int>(items.size()) > kRows) {
    engine::Log::Error("UI_MonarchInfo: " + std::to_string(items.size()) +
                       " rows, only the first 26 are labelled");
    items.resize(kRows);
  }
  SetBase();
}

void UI_MonarchInfo::SetBase() {
  for (int i = 0; i < kRows; ++i) {
    titleName[i] = TextTable::Get(kMonarchRows[i].titleIdx);
    prefix[i] = kMonarchRows[i].prefix;
    suffix[i] = kMonarchRows[i].suffix;
  }
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    items[i]->SetTitle(i, titleName[i], prefix[i], suffix[i]);
}

void UI_MonarchInfo::OnClickCloseBtn() {
  gameObject()->SetActive(false);
}
