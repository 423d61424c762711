#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tabrel::QX {

class IFIleWriter;
class IParser;
class IQXRequester;

// The entry point the table manager loads each row table through, and the
// sheet tooling's way to a row table's live reload and write-back.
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

  // Loads every table (without forcing a reload), or those whose table set's
  // name contains text ("DatabaseCard": that set; "Database": all of them).
  static void LoadAllData();
  static void LoadByNamespaceContains(const std::string& text);

  // The sheet client that live reload and write-back send through. The sheet
  // tooling installs one; the game has none, so there they send nothing.
  // Not owned; null removes it.
  static IQXRequester* Requester();
  static void SetRequester(IQXRequester* requester);

  // Reloads row table Value from its sheet (Value::LoadFromGoogle); nothing
  // for a type without one. Throws std::invalid_argument for an empty callback.
  template <class Key, class Value>
  static void LoadFromGoogle(
      std::function<void(std::vector<std::shared_ptr<Value>>&,
                         std::map<Key, std::shared_ptr<Value>>&)>
          callback,
      bool updateData = false) {
    if (!callback) throw std::invalid_argument("callback");
    Initalize();
    if constexpr (requires { Value::LoadFromGoogle(callback, updateData); })
      Value::LoadFromGoogle(std::move(callback), updateData);
  }

  // Generates from the workbook of row table T (T::spreadSheetID); see below.
  template <class T>
  static void Generate(bool code, bool data) {
    Initalize();
    Generate(T::spreadSheetID, code, data);
  }
  // Fetches the workbook with this id through the installed sheet client and
  // hands the reply text to the installed data parser (QuadraCore), which
  // writes the table-set file (data) and the row-class sources (code) through
  // a QuadraFileWriter. The game has neither client nor parser, so there it
  // only logs that nothing was generated.
  static void Generate(const std::string& spreadSheetId, bool code, bool data);
  // The same through the given client, parser and writer: the sheet tooling's
  // one road from a workbook to files. A parser failure goes back to the
  // client, which reports it as a failed callback.
  static void Generate(const std::string& spreadSheetId, bool code, bool data,
                       IQXRequester& requester, std::shared_ptr<IParser> parser,
                       std::shared_ptr<IFIleWriter> writer);

  // Sends one row of row table T back to its sheet (T::Write); nothing for a
  // type without one.
  template <class T>
  static void Write(const T& value, std::function<void()> writeCallback) {
    Initalize();
    if constexpr (requires { T::Write(value, writeCallback); })
      T::Write(value, std::move(writeCallback));
  }
};

}  // namespace Tabrel::QX
