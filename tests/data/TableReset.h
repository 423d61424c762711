#pragma once

namespace test {

// Empties every data table and marks it not loaded, so the next load reads the current
// built-in resources again.
void UnloadAllTables();

}  // namespace test
