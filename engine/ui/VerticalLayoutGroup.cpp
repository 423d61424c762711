/*
 * Leaves the placing to LayOutInLine, passing the current spacing each time.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::SetLayout() { LayOutInLine(false, spacing_); }

}  // namespace engine
