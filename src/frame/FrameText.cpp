/*
 * Forwards text look-ups by id, with or without fill-in values, to TextTable.
 */
#include "frame/FrameText.h"

#include "data/TextTable.h"

std::string FrameText::Get(int textIdx) { return TextTable::Get(textIdx); }

std::string FrameText::Get(int textIdx, const std::vector<std::string>& values) {
  return TextTable::Get(textIdx, values);
}
