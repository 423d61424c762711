/*
 * Lines children up by calling the base's line layout horizontally.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::SetLayout() { LayOutInLine(true, spacing_); }

}  // namespace engine
