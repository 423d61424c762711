#pragma once

namespace test {

// What the screen catalog's registration leaves behind that the engine's reset does not take:
// the registry itself (which the catalog fills only when empty), and the scene commands a
// scene installed. A test world clears them at its start and end, so a test sees only what
// it installed itself, whatever ran before it.
class CatalogHooks {
 public:
  static void Clear();
};

}  // namespace test
