#include "data/LocalText.h"

#include "data/PlaceholderText.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

LocalText::LabelWriter& Writer() {
  static LocalText::LabelWriter writer;
  return writer;
}

}  // namespace

void LocalText::SetLabelWriter(LabelWriter writer) {
  Writer() = std::move(writer);
}

std::string LocalText::Resolve() const {
  TableDataManager* table = TableDataManager::Instance();
  if (!table) return "";
  std::string text = table->GetLocalString(hasAppleIdx ? appleIdx : idx);
  if (!hasReplace) return text;
  std::vector<std::string> values;
  for (size_t i = 0; i < isStringReplace.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    if (isStringReplace[i] ? i >= replaceStr.size() : i >= replaceIdx.size()) {
      engine::Log::Error("LocalText on " + gameObject()->name() + ": no value for placeholder " +
                         placeholder);
      values.push_back(placeholder);  // stays as written
      continue;
    }
    values.push_back(isStringReplace[i] ? replaceStr[i] : table->GetLocalString(replaceIdx[i]));
  }
  return PlaceholderText::Fill(text, values);
}

void LocalText::Start() {
  if (idx == 0) return;
  text_ = Resolve();
  if (Writer() && !Writer()(*gameObject(), text_))
    engine::Log::Error("LocalText on " + gameObject()->name() + ": the object has no label");
}
