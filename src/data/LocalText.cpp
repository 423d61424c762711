/*
 * Looks up a localised text, fills its placeholders and puts the result on the object's label.
 * Start drives it once, and Resolve gathers one value per placeholder for PlaceholderText::Fill.
 */
#include "data/LocalText.h"

#include "data/PlaceholderText.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

std::string LocalText::Resolve(TableDataManager& table) const {
  std::string text = table.GetLocalString(hasAppleIdx ? appleIdx : idx);
  if (!hasReplace) return text;
  std::vector<std::string> values;
  for (size_t i = 0; i < isStringReplace.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // Both lists are indexed by the placeholder number, so for {1} to take a fixed string,
    // replaceStr needs at least two entries.
    if (isStringReplace[i] ? i >= replaceStr.size() : i >= replaceIdx.size()) {
      engine::Log::Error("LocalText on " + gameObject()->name() + ": no value for placeholder " +
                         placeholder);
      // Keeps later values at their own index; skipping {0} would put the value of {1} in its
      // place.
      values.push_back(placeholder);  // stays as written
      continue;
    }
    values.push_back(isStringReplace[i] ? replaceStr[i] : table.GetLocalString(replaceIdx[i]));
  }
  return PlaceholderText::Fill(text, values);
}

void LocalText::Start() {
  if (idx == 0) return;
  TableDataManager* table = TableDataManager::Instance();  // logs when there is none
  if (!table) return;
  // Stored before the label is looked up, so text() returns it even when there is no label.
  text_ = Resolve(*table);
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("LocalText on " + gameObject()->name() + ": the object has no label");
    return;
  }
  label->SetText(text_);
}
