/*
 * Binds parameters to a connection's cached statements, steps them to their end and turns SQLite's
 * error codes into exceptions. Execute and Query both go through Start, a stepping loop and
 * Finish: Start prepares, checks and binds, while Finish resets the statement, throws on failure
 * and then updates the change record if there is one. The word helpers read just enough of the SQL
 * to recognise transaction control, which SQLite does not report as a write. Run puts a whole
 * piece of work between BEGIN and COMMIT and gives its transaction no record.
 */
#include "backend/SqliteTransaction.h"

#include <sqlite3.h>

#include <cctype>
#include <stdexcept>

#include "backend/ChangeRecord.h"
#include "backend/SqliteConnection.h"

namespace backend {

namespace {

std::runtime_error StatementFailure(sqlite3* db, const std::string& what) {
  return std::runtime_error("storage: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// Where the statement's first word starts, past white space and comments:
// a comment before COMMIT must not hide it.
std::size_t StartOfWords(const std::string& sql) {
  // For "-- x", a line break and "COMMIT", the comment ends at index 4, so the word starts at 5. A
  // comment that is not closed runs to the end of the text and leaves no word.
  std::size_t at = 0;
  while (at < sql.size()) {
    if (std::isspace(static_cast<unsigned char>(sql[at]))) {
      ++at;
    } else if (sql.compare(at, 2, "--") == 0) {
      std::size_t end = sql.find('\n', at);
      at = end == std::string::npos ? sql.size() : end + 1;
    } else if (sql.compare(at, 2, "/*") == 0) {
      std::size_t end = sql.find("*/", at + 2);
      at = end == std::string::npos ? sql.size() : end + 2;
    } else {
      break;
    }
  }
  return at;
}

// The statement's first word in lower case ("select", "savepoint", ...).
std::string FirstWord(const std::string& sql) {
  std::string word;
  for (std::size_t i = StartOfWords(sql); i < sql.size(); ++i) {
    char c = sql[i];
    // Ten letters are enough: the longest word compared, "savepoint", has nine, so a longer word
    // cut short here matches none of them.
    if (!std::isalpha(static_cast<unsigned char>(c)) || word.size() == 10) break;
    word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return word;
}

bool IsTransactionControl(const std::string& first) {
  return first == "begin" || first == "commit" || first == "end" || first == "rollback" ||
         first == "savepoint" || first == "release";
}

// The statement's first words in lower case, enough to tell transaction
// control apart: "ROLLBACK TO SAVEPOINT x" -> {"rollback", "to", "savepoint", "x"}.
std::vector<std::string> LeadingWords(const std::string& sql) {
  std::vector<std::string> words;
  std::string word;
  // Goes one position past the end, where a space stands in, so a last word without a semicolon is
  // still added. Five words reach the name in the longest form, ROLLBACK TRANSACTION TO SAVEPOINT
  // x.
  for (std::size_t i = StartOfWords(sql); i <= sql.size() && words.size() < 5; ++i) {
    char c = i < sql.size() ? sql[i] : ' ';
    if (std::isspace(static_cast<unsigned char>(c)) || c == ';') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  return words;
}

// The savepoint name after the leading words, skipping the optional ones.
std::string NameAfter(const std::vector<std::string>& words, std::size_t at) {
  // From index 1, {"release", "savepoint", "x"} gives "x". The name is in lower case, and SQLite
  // too ignores case in savepoint names.
  while (at < words.size() && (words[at] == "to" || words[at] == "savepoint" ||
                               words[at] == "transaction")) {
    ++at;
  }
  return at < words.size() ? words[at] : std::string();
}

// "ROLLBACK TRANSACTION TO x" is checked at index 2, finds "to" and gives false; a bare ROLLBACK
// has no word at index 1 and gives true.
bool EndsTransaction(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  const std::string& first = words[0];
  if (first == "begin" || first == "commit" || first == "end") return true;
  if (first != "rollback") return false;
  // ROLLBACK [TRANSACTION] TO ... only undoes to a savepoint.
  std::size_t at = words.size() > 1 && words[1] == "transaction" ? 2 : 1;
  return at >= words.size() || words[at] != "to";
}

}  // namespace

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, ChangeRecord* record)
    : connection_(connection), record_(record) {}

std::int64_t SqliteTransaction::Execute(const std::string& sql,
                                        const std::vector<SqlValue>& params) {
  sqlite3_stmt* statement = Start(sql, params);
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  Finish(statement, code, sql, params);
  // SQLite counts the rows of the latest INSERT, UPDATE or DELETE on the connection; a statement
  // of another kind, such as CREATE TABLE, leaves that count as it was.
  return sqlite3_changes(connection_.handle());
}

std::vector<SqlRow> SqliteTransaction::Query(const std::string& sql,
                                             const std::vector<SqlValue>& params) {
  sqlite3_stmt* statement = Start(sql, params);
  std::vector<SqlRow> rows;
  int code;
  try {
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      int columns = sqlite3_column_count(statement);
      SqlRow row;
      row.reserve(columns);
      for (int i = 0; i < columns; ++i) row.push_back(Column(statement, i));
      rows.push_back(std::move(row));
    }
  } catch (...) {
    // Building a row can throw. The statement stays in the connection's cache, so it must not keep
    // its cursor open or point at the caller's texts.
    Unbind(statement);
    throw;
  }
  Finish(statement, code, sql, params);
  return rows;
}

void SqliteTransaction::Run(SqliteConnection& connection, const char* begin,
                            const std::function<void(SqlTransaction&)>& work) {
  if (!connection.Step(begin)) throw StatementFailure(connection.handle(), begin);
  SqliteTransaction transaction(connection);
  try {
    work(transaction);
  } catch (...) {
    // The result is ignored so that the caller gets the work's own exception.
    connection.Step("ROLLBACK");
    throw;
  }
  if (!connection.Step("COMMIT")) {
    // The message is taken before ROLLBACK runs, as that replaces the connection's last error.
    std::runtime_error error = StatementFailure(connection.handle(), "commit");
    connection.Step("ROLLBACK");
    throw error;
  }
}

sqlite3_stmt* SqliteTransaction::Start(const std::string& sql,
                                       const std::vector<SqlValue>& params) {
  sqlite3_stmt* statement = connection_.Prepare(sql);
  // Staged changes share one open transaction: one that ended it would
  // commit or drop the others' with it.
  if (record_ && sqlite3_stmt_readonly(statement) && IsTransactionControl(FirstWord(sql)) &&
      EndsTransaction(LeadingWords(sql))) {
    throw std::runtime_error("storage: a change may not begin or end a transaction: " + sql);
  }
  // SQLite reads a parameter that was not bound as null, so without this check a missing value
  // would be stored silently.
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) {
    throw std::runtime_error("storage: wrong number of parameters for: " + sql);
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1: params[0] is bound at index 1.
    int index = static_cast<int>(i + 1);
    const SqlValue& value = params[i];
    int code = SQLITE_OK;
    switch (value.type()) {
      case SqlValue::Type::kNull:
        code = sqlite3_bind_null(statement, index);
        break;
      case SqlValue::Type::kInteger:
        code = sqlite3_bind_int64(statement, index, value.integer());
        break;
      case SqlValue::Type::kReal:
        code = sqlite3_bind_double(statement, index, value.real());
        break;
      case SqlValue::Type::kText: {
        // The parameters outlive the statement's run (it is reset and its
        // bindings cleared before they go), so SQLite needs no copy.
        const std::string& text = value.heldText();
        code = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_STATIC);
        break;
      }
    }
    if (code != SQLITE_OK) {
      std::runtime_error error = StatementFailure(connection_.handle(), "binding a parameter");
      Unbind(statement);
      throw error;
    }
  }
  return statement;
}

// Both calls are needed: a reset keeps the bindings, and a statement that is still running refuses
// new ones.
void SqliteTransaction::Unbind(sqlite3_stmt* statement) {
  // The bound texts are the caller's, gone once it returns.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void SqliteTransaction::Finish(sqlite3_stmt* statement, int code, const std::string& sql,
                               const std::vector<SqlValue>& params) {
  bool readOnly = sqlite3_stmt_readonly(statement);
  Unbind(statement);
  // The reset repeats the failed step's error, so the message can still be read after Unbind.
  if (code != SQLITE_DONE) throw StatementFailure(connection_.handle(), "running " + sql);
  if (!record_) return;
  if (!readOnly) {
    // Reached only after success, so a statement that failed is not run again later, even if the
    // work catches the exception and goes on. A write that matched no row is noted too.
    record_->Add(sql, params);
    return;
  }
  // Transaction control counts as read-only; savepoints shape the record.
  if (!IsTransactionControl(FirstWord(sql))) return;
  std::vector<std::string> words = LeadingWords(sql);
  if (words[0] == "savepoint") {
    record_->Mark(NameAfter(words, 1));
  } else if (words[0] == "release") {
    record_->Release(NameAfter(words, 1));
  } else if (words[0] == "rollback") {
    record_->RollBackTo(NameAfter(words, 1));
  }
}

SqlValue SqliteTransaction::Column(sqlite3_stmt* statement, int i) {
  switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER:
      return SqlValue(static_cast<long long>(sqlite3_column_int64(statement, i)));
    case SQLITE_FLOAT:
      return SqlValue(sqlite3_column_double(statement, i));
    case SQLITE_NULL:
      return SqlValue();
    default: {
      // The text is fetched before its size, since fetching may convert the value and change its
      // length. The string copies it by size, which keeps zero bytes inside; SQLite's buffer is
      // valid only until the next step or reset.
      const unsigned char* text = sqlite3_column_text(statement, i);
      int size = sqlite3_column_bytes(statement, i);
      return SqlValue(std::string(reinterpret_cast<const char*>(text), size));
    }
  }
}

}  // namespace backend
