#include "ui/UiWidgets.h"

#include "ui/ScreenRegistry.h"

void UiWidgets::Register() {}
