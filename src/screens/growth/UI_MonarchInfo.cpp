#include "screens/growth/UI_MonarchInfo.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "screens/growth/UI_MonarchInfoItem.h"
#include "ui/ScreenBuilder.h"

namespace {

struct MonarchRow {
  const char* title;
  const char* prefix;
  const char* suffix;
};

// The panel's own fixed labels.
constexpr MonarchRow kMonarchRows[UI_MonarchInfo::kRows] = {
    {"체력계수", "*", "%"},
    {"공격력계수", "*", "%"},
    {"체력증가", "+", ""},
    {"공격력증가", "+", ""},
    {"치명타 확률 증가", "+", "%"},
    {"치명타 대미지 증가", "+", "%"},
    {"치명타 저항 증가", "+", "%"},
    {"일반 적 체력 감소", "-", "%"},
    {"보스 적 체력 감소", "-", "%"},
    {"일반공격 대미지 증가", "+", "%"},
    {"강타공격 대미지 증가", "+", "%"},
    {"스페셜 스킬 대미지 증가", "+", "%"},
    {"골드 획득량 증가", "+", "%"},
    {"아이템 드랍률 증가", "+", "%"},
    {"상성 대미지 증가", "+", "%"},
    {"불속성 대미지 증가", "+", "%"},
    {"물속성 대미지 증가", "+", "%"},
    {"나무속성 대미지 증가", "+", "%"},
    {"빛속성 대미지 증가", "+", "%"},
    {"어둠속성 대미지 증가", "+", "%"},
    {"불속성 대미지 감소", "-", "%"},
    {"물속성 대미지 감소", "-", "%"},
    {"나무속성 대미지 감소", "-", "%"},
    {"빛속성 대미지 감소", "-", "%"},
    {"어둠속성 대미지 감소", "-", "%"},
    {"받는 피해 감소", "-", "%"},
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
    titleName[i] = kMonarchRows[i].title;
    prefix[i] = kMonarchRows[i].prefix;
    suffix[i] = kMonarchRows[i].suffix;
  }
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    items[i]->SetTitle(i, titleName[i], prefix[i], suffix[i]);
}

void UI_MonarchInfo::OnClickCloseBtn() {
  gameObject()->SetActive(false);
}
