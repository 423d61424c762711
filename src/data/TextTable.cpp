/*
 * Asks the table manager anew on each call and caches nothing here; the second form fills what the
 * first returns.
 */
#include "data/TextTable.h"

#include "data/PlaceholderText.h"
#include "data/TableDataManager.h"

std::string TextTable::Get(int textIdx) {
  TableDataManager* table = TableDataManager::Instance();
  return table ? table->GetLocalString(textIdx) : "";
}

std::string TextTable::Get(int textIdx, const std::vector<std::string>& values) {
  return PlaceholderText::Fill(Get(textIdx), values);
}
