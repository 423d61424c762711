/*
 * Packs SQL statements and their bound values into one byte string, and unpacks such a string
 * again. Add appends to the bytes and the count together; Mark notes both as they stand, so
 * RollBackTo can undo later statements by cutting the string back. Decode must mirror Add field by
 * field, since the change log stores these bytes in its file and reads them back with Decode.
 */
#include "backend/ChangeRecord.h"

#include <cstring>
#include <stdexcept>

#include "backend/FixedWidth.h"
#include "base/Ascii.h"

namespace backend {

namespace {

void PutText(std::string& out, const std::string& text) {
  FixedWidth::Put(out, text.size(), 4);
  out += text;
}

// Reads what FixedWidth::Put and PutText wrote, throwing at the first byte short.
class RecordReader {
 public:
  explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}

  std::uint64_t Number(int bytes) {
    Need(static_cast<std::size_t>(bytes));
    std::uint64_t value = FixedWidth::Get(bytes_, at_, bytes);
    at_ += static_cast<std::size_t>(bytes);
    return value;
  }
  std::string Text() {
    // Need checks the length before substr, so a damaged length throws instead of yielding a
    // shorter text.
    std::size_t size = Number(4);
    Need(size);
    std::string text = bytes_.substr(at_, size);
    at_ += size;
    return text;
  }
  bool done() const { return at_ == bytes_.size(); }

 private:
  void Need(std::size_t size) const {
    // The subtraction cannot wrap, because at_ moves forward only after Need has passed.
    if (bytes_.size() - at_ < size) throw std::runtime_error("a statement is cut short");
  }

  const std::string& bytes_;
  std::size_t at_ = 0;
};

// These numbers are written into the change log file, so changing one would make existing records
// decode wrongly.
enum ValueKind : std::uint8_t { kNullValue = 0, kIntegerValue = 1, kRealValue = 2, kTextValue = 3 };

}  // namespace

// Layout: SQL length (4 bytes), SQL, value count (4), then for each value a kind byte and its
// content. "DELETE FROM t" with one integer takes 4 + 13 + 4 + 1 + 8 = 30 bytes.
void ChangeRecord::Add(const std::string& sql, const std::vector<SqlValue>& params) {
  PutText(bytes_, sql);
  FixedWidth::Put(bytes_, params.size(), 4);
  for (const SqlValue& value : params) {
    switch (value.type()) {
      case SqlValue::Type::kNull:
        bytes_.push_back(static_cast<char>(kNullValue));
        break;
      case SqlValue::Type::kInteger:
        bytes_.push_back(static_cast<char>(kIntegerValue));
        FixedWidth::Put(bytes_, static_cast<std::uint64_t>(value.integer()), 8);
        break;
      case SqlValue::Type::kReal: {
        bytes_.push_back(static_cast<char>(kRealValue));
        double real = value.real();
        std::uint64_t bits = 0;
        // Copies the bit pattern rather than printing digits, so the double comes back exactly.
        std::memcpy(&bits, &real, sizeof bits);
        FixedWidth::Put(bytes_, bits, 8);
        break;
      }
      case SqlValue::Type::kText:
        bytes_.push_back(static_cast<char>(kTextValue));
        PutText(bytes_, value.heldText());
        break;
    }
  }
  ++count_;
}

std::size_t ChangeRecord::Find(const std::string& name) const {
  std::string wanted = base::Ascii::Lower(name);
  // Searches from the newest, because savepoints may share a name and the innermost one is meant.
  for (std::size_t i = marks_.size(); i-- > 0;) {
    if (marks_[i].name == wanted) return i;
  }
  return marks_.size();
}

void ChangeRecord::Mark(const std::string& name) {
  marks_.push_back({base::Ascii::Lower(name), bytes_.size(), count_});
}

// If the mark was set at 30 bytes and 1 statement, and the record has grown to 90 bytes and 3, it
// returns to 30 and 1. An unknown name changes nothing.
void ChangeRecord::RollBackTo(const std::string& name) {
  std::size_t at = Find(name);
  if (at == marks_.size()) return;
  // The savepoint itself stays open, as in SQLite; the ones inside it end.
  bytes_.resize(marks_[at].bytes);
  count_ = marks_[at].count;
  marks_.resize(at + 1);
}

// Drops the mark and those nested inside it but keeps the statements, which an outer savepoint can
// still roll back.
void ChangeRecord::Release(const std::string& name) {
  std::size_t at = Find(name);
  if (at != marks_.size()) marks_.resize(at);
}

std::vector<ChangeRecord::Statement> ChangeRecord::Decode(const std::string& bytes,
                                                          std::uint32_t count) {
  RecordReader reader(bytes);
  std::vector<Statement> statements;
  for (std::uint32_t i = 0; i < count; ++i) {
    Statement statement;
    statement.sql = reader.Text();
    std::uint64_t params = reader.Number(4);
    // A damaged count cannot loop for long: each value uses at least one byte, and the reader
    // throws when they run out.
    for (std::uint64_t p = 0; p < params; ++p) {
      switch (reader.Number(1)) {
        case kNullValue:
          statement.params.emplace_back();
          break;
        case kIntegerValue:
          statement.params.emplace_back(static_cast<long long>(reader.Number(8)));
          break;
        case kRealValue: {
          std::uint64_t bits = reader.Number(8);
          double real = 0;
          std::memcpy(&real, &bits, sizeof real);
          statement.params.emplace_back(real);
          break;
        }
        case kTextValue:
          statement.params.emplace_back(reader.Text());
          break;
        default:
          throw std::runtime_error("a value of an unknown kind");
      }
    }
    statements.push_back(std::move(statement));
  }
  // A count lower than the real number of statements would otherwise drop the rest silently.
  if (!reader.done()) throw std::runtime_error("bytes after the last statement");
  return statements;
}

}  // namespace backend
