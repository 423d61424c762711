#include "ui/UiWidgets.h"

#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_StyleSheet.h"

void UiWidgets::Register() {
  ScreenRegistry::Add({"UI_StyleSheet", ScreenRegistry::Kind::Screen,
                       [](engine::GameObject* canvas) {
                         return ScreenBuilder::Make<UI_StyleSheet>(canvas, "UI_StyleSheet")
                             ->gameObject();
                       },
                       {"textTitle"}});
}
