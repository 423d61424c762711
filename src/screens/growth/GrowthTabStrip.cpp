/*
 * Builds two tab buttons with their marks and badges, and hands the objects back through the
 * caller's arrays; switching marks and badges later is the caller's job.
 */
#include "screens/growth/GrowthTabStrip.h"

#include <string>

#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void GrowthTabStrip::Build(ScreenBuilder& ui, int firstTextId,
                           const std::function<void(int)>& onTab, Objects& btnTabs,
                           Objects& goButtonBackgrounds, Objects& goTabAlarms) {
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i);
    // Tabs start at x 24 and 214, leaving 10 between them. The click handler copies onTab and i
    // because it outlives this call.
    ui.Button("Tab" + n, FrameText::Get(firstTextId + i), ButtonStyle::Grey)
        .At(UiAlign::TopLeft, 24 + 190 * i, -6).Size(180, 52)
        .OnClick([onTab, i] { onTab(i); }).Bind("btnTabs" + n, btnTabs[i])
        .Children([&] {
          ui.Image("Mark", "").At(UiAlign::Bottom, 0, 2).Size(150, 5)
              .Color(Palette::Gold()).Raycast(false)
              .Bind("goButtonBackgrounds" + n, goButtonBackgrounds[i]);
          ui.Image("Alarm", "badge").At(UiAlign::TopRight, 4, 4).Size(22, 22)
              .Raycast(false).Active(false).Bind("goTabAlarms" + n, goTabAlarms[i]);
        });
  }
}
