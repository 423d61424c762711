#pragma once

namespace Tabrel::QX {

// The entry point the table manager loads each row table through.
class Quadrasheet {
 public:
  static inline bool Init = false;

  // Sets up the package core with the run-time file reader, once.
  static void Initalize();

  // Loads the row table T (without forcing a reload); nothing for a type
  // that has no Load.
  template <class T>
  static void Load() {
    Initalize();
    if constexpr (requires { T::Load(false); }) T::Load(false);
  }
};

}  // namespace Tabrel::QX
