/*
 * Turns the words of an admin command line into one call on Admin and an exit status. Parse sorts
 * the words into options, a command and plain words without knowing any command; CheckShape then
 * compares them with the table in Shapes(). Only after that does Run open the database and pick
 * the branch for the command, reading values through Options. Problems found on the way are thrown
 * and become a message and a status at the end of Run: 0 for success, 2 for wrong usage and 1 for
 * other failures.
 */
#include "backend/AdminCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/Admin.h"
#include "backend/ServiceError.h"
#include "backend/SqliteStorage.h"
#include "backend/UtcTime.h"

namespace backend {

namespace {

// A problem with the command line itself (exit status 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads typed values out of the parsed options and throws UsageError for an absent or malformed
// one. It keeps a reference to the map, not a copy, so the Parsed it came from must outlive it.
class Options {
 public:
  explicit Options(const std::map<std::string, std::vector<std::string>>& values)
      : values_(values) {}

  bool Has(const std::string& name) const { return values_.count(name) != 0; }

  std::string Text(const std::string& name) const {
    auto found = values_.find(name);
    if (found == values_.end()) throw UsageError("--" + name + " is required");
    // The last value wins when an option is repeated: "--days 3 --days 7" gives 7. Parse adds a
    // name only together with a value, so the list is never empty.
    return found->second.back();
  }

  std::string TextOr(const std::string& name, const std::string& fallback) const {
    return Has(name) ? Text(name) : fallback;
  }

  const std::vector<std::string>& All(const std::string& name) const {
    // Static, because the method returns a reference, which must stay valid after the call.
    static const std::vector<std::string> kNone;
    auto found = values_.find(name);
    return found == values_.end() ? kNone : found->second;
  }

  std::int64_t Number(const std::string& name) const { return ToNumber(name, Text(name)); }

  std::int64_t NumberOr(const std::string& name, std::int64_t fallback) const {
    return Has(name) ? Number(name) : fallback;
  }

  // Static and taking the text itself, so that make-coupon can convert each value of a repeated
  // option, where Number sees only the last.
  static std::int64_t ToNumber(const std::string& name, const std::string& text) {
    try {
      std::size_t used = 0;
      std::int64_t number = std::stoll(text, &used);
      // stoll stops at the first character it cannot use, so "12x" gives 12 with used at 2, short
      // of the size 3, and falls through to the error. Empty text and numbers beyond 64 bits make
      // it throw, and they end at the same error.
      if (used == text.size()) return number;
    } catch (const std::exception&) {
    }
    throw UsageError("--" + name + " must be a whole number, not \"" + text + "\"");
  }

  // 0 when absent.
  std::int64_t Time(const std::string& name) const {
    if (!Has(name)) return 0;
    std::optional<std::int64_t> time = ParseUtcTime(Text(name));
    if (!time) throw UsageError("--" + name + " must be YYYY-MM-DD or YYYY-MM-DDTHH:MM:SSZ");
    return *time;
  }

  // --message (every language) and --message-ko, --message-en, --message-ja.
  nlohmann::json Messages() const {
    // Starts as an object so that a command without any message passes {} and not null. The empty
    // key holds the text for every language.
    nlohmann::json messages = nlohmann::json::object();
    if (Has("message")) messages[""] = Text("message");
    for (const char* language : {"ko", "en", "ja"}) {
      std::string name = std::string("message-") + language;
      if (Has(name)) messages[language] = Text(name);
    }
    return messages;
  }

 private:
  const std::map<std::string, std::vector<std::string>>& values_;
};

// A day of the logs: eight digits, a real month and day.
bool IsDayStamp(const std::string& day) {
  if (day.size() != 8) return false;
  for (char c : day) {
    if (c < '0' || c > '9') return false;
  }
  // The loop above has let only digits through, so stoi cannot throw here. For "20251301" the
  // month is 13, and the day is refused.
  int month = std::stoi(day.substr(4, 2));
  int date = std::stoi(day.substr(6, 2));
  return month >= 1 && month <= 12 && date >= 1 && date <= 31;
}

// The options each command takes (besides --db and --create) and how many
// plain words follow its name.
struct CommandShape {
  const char* name;
  // Names without the leading dashes, as Parse stores them.
  std::vector<std::string> options;
  std::size_t words;
};

// Keep these names in step with Options::Messages: a language added only there would be refused by
// CheckShape before it is read.
const std::vector<std::string> kMessageOptions = {"message", "message-ko", "message-en",
                                                  "message-ja"};

std::vector<std::string> WithMessages(std::vector<std::string> options) {
  options.insert(options.end(), kMessageOptions.begin(), kMessageOptions.end());
  return options;
}

const std::vector<CommandShape>& Shapes() {
  // A command needs a row here as well as a branch in Run. Without the row it is refused as
  // unknown; without the branch it would end with status 0 and do nothing.
  static const std::vector<CommandShape> kShapes = {
      {"send-mail", WithMessages({"user", "item", "count", "server", "days"}), 0},
      {"make-coupon", WithMessages({"code", "item", "count", "max-uses", "expires", "mail-days"}),
       0},
      {"add-notice", {"message", "country", "from", "until"}, 0},
      {"remove-notice", {"id"}, 0},
      {"notices", {}, 0},
      {"set-min-version", {"os", "version"}, 0},
      {"maintenance", kMessageOptions, 1},
      {"block", {"user", "reason"}, 0},
      {"unblock", {"user"}, 0},
      {"start-check", {}, 0},
      {"set-config", {"key", "value"}, 0},
      {"remove-config", {"key"}, 0},
      {"config", {}, 0},
      {"logs", {"kind", "day", "user", "limit"}, 0},
  };
  return kShapes;
}

// Prints one compact JSON object per line, so the output can be read line by line; line breaks
// inside a text stay escaped. An empty list prints nothing.
void PrintLines(std::ostream& out, const nlohmann::json& list) {
  for (const nlohmann::json& item : list) out << item.dump() << "\n";
}

}  // namespace

// Written by hand and not built from Shapes(), so a new command or option has to be added in both
// places.
const char* AdminCommand::Usage() {
  return "usage: kingdoms-backend admin --db FILE [--create] COMMAND [OPTIONS]\n"
         "  --create makes FILE when it does not exist (otherwise that is refused)\n"
         "commands:\n"
         "  send-mail --user UID --item ID --count N [--server N] [--days N]\n"
         "            [--message TEXT] [--message-ko TEXT] [--message-en TEXT] [--message-ja "
         "TEXT]\n"
         "  make-coupon --code CODE --item ID --count N [--item ID --count N ...]\n"
         "              [--max-uses N] [--expires DATE] [--mail-days N] [--message TEXT ...]\n"
         "  add-notice --message TEXT [--country ko|en|ja] [--from DATE] [--until DATE]\n"
         "  remove-notice --id N\n"
         "  notices\n"
         "  set-min-version --os OS --version X.Y.Z\n"
         "  maintenance on|off [--message TEXT ...]\n"
         "  block --user UID [--reason TEXT]\n"
         "  unblock --user UID\n"
         "  start-check\n"
         "  set-config --key KEY --value VALUE\n"
         "  remove-config --key KEY\n"
         "  config\n"
         "  logs --kind play|dia|pearl|scroll|chat [--day YYYYMMDD] [--user UID] [--limit N]\n"
         "DATE is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SSZ (UTC).\n";
}

// Fills parsed and returns true, or sets error and returns false. For "--db a.db maintenance on"
// the option db holds "a.db", the command is "maintenance" and "on" is the one positional word.
// Options may stand before or after the command.
bool AdminCommand::Parse(const std::vector<std::string>& words, Parsed& parsed,
                         std::string& error) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      parsed.help = true;
    } else if (word == "--create") {
      parsed.create = true;
    } else if (word.rfind("--", 0) == 0 && word.size() > 2) {
      // The next word is taken as the value whatever it looks like. That lets a negative number
      // through, but "--reason --create" also makes "--create" the reason.
      if (i + 1 >= words.size()) {
        error = word + " needs a value";
        return false;
      }
      // The increment skips the value, so it is not read again as a word. Repeated options keep
      // their order, which make-coupon needs to pair items with counts.
      parsed.options[word.substr(2)].push_back(words[++i]);
    } else if (parsed.command.empty()) {
      parsed.command = word;
    } else {
      parsed.positional.push_back(word);
    }
  }
  return true;
}

// Returns the problem, or an empty string when the names fit. It does not look for absent options;
// Options::Text reports those when a branch asks for them.
std::string AdminCommand::CheckShape(const Parsed& parsed) {
  const CommandShape* shape = nullptr;
  for (const CommandShape& candidate : Shapes()) {
    if (parsed.command == candidate.name) shape = &candidate;
  }
  if (!shape) return "unknown command \"" + parsed.command + "\"";
  for (const auto& [name, values] : parsed.options) {
    // Every command takes --db. --create and --help need no entry, because Parse turns them into
    // flags and not options.
    bool known = name == "db";
    for (const std::string& option : shape->options) known = known || option == name;
    if (!known) return parsed.command + " takes no --" + name;
  }
  if (parsed.positional.size() > shape->words) {
    // The index equals the number of words allowed, so it names the first one too many: for
    // "maintenance on now" that is positional[1], "now".
    return parsed.command + " takes no \"" + parsed.positional[shape->words] + "\"";
  }
  return std::string();
}

int AdminCommand::Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                      std::function<std::int64_t()> now) {
  Parsed parsed;
  std::string problem;
  if (!Parse(words, parsed, problem)) {
    err << "kingdoms-backend admin: " << problem << "\n" << Usage();
    return 2;
  }
  // Comes before the other checks, so --help works without a database or a command.
  if (parsed.help) {
    out << Usage();
    return 0;
  }
  Options options(parsed.options);
  if (!options.Has("db") || parsed.command.empty()) {
    err << "kingdoms-backend admin: "
        << (options.Has("db") ? "name a command" : "--db FILE is required") << "\n"
        << Usage();
    return 2;
  }
  problem = CheckShape(parsed);
  if (!problem.empty()) {
    err << "kingdoms-backend admin: " << problem << "\n" << Usage();
    return 2;
  }
  std::string file = options.Text("db");
  std::error_code missing;
  // With the error code, exists() returns false on a failure such as an unreadable directory and
  // does not throw; this code runs outside the try block below. --create skips the check
  // altogether.
  if (!parsed.create && !std::filesystem::exists(file, missing)) {
    err << "kingdoms-backend admin: there is no database file " << file
        << " (add --create to make a new one)\n";
    return 1;
  }
  // An empty function would throw when called, so the system clock takes its place.
  if (!now) now = SystemNowMillis;
  try {
    // Opened inside the try block, so an exception from opening the file becomes a message and a
    // status. Admin keeps a reference to the storage, which is therefore declared first and
    // destroyed last.
    SqliteStorage storage(file);
    Admin admin(storage, now);
    const std::string& command = parsed.command;
    if (command == "send-mail") {
      std::int64_t id = admin.SendMail(options.Text("user"), options.NumberOr("server", 1),
                                       options.Number("item"), options.Number("count"),
                                       options.Messages(), options.NumberOr("days", 30));
      out << "mail " << id << " sent\n";
    } else if (command == "make-coupon") {
      const std::vector<std::string>& items = options.All("item");
      const std::vector<std::string>& counts = options.All("count");
      // Items and counts are paired by position: "--item 5 --count 1 --item 7 --count 2" gives 5
      // with 1 and 7 with 2. Unequal numbers of them leave no clear pairing and are refused.
      if (items.empty() || items.size() != counts.size()) {
        throw UsageError("give each --item with its --count");
      }
      Coupons::Definition coupon;
      coupon.code = options.Text("code");
      coupon.rewards = nlohmann::json::array();
      for (std::size_t i = 0; i < items.size(); ++i) {
        coupon.rewards.push_back({{"item_id", Options::ToNumber("item", items[i])},
                                  {"count", Options::ToNumber("count", counts[i])}});
      }
      coupon.messages = options.Messages();
      coupon.maxUses = options.NumberOr("max-uses", 0);
      coupon.expires = options.Time("expires");
      coupon.mailDays = options.NumberOr("mail-days", 30);
      admin.CreateCoupon(coupon);
      out << "coupon " << coupon.code << " made\n";
    } else if (command == "add-notice") {
      std::int64_t id = admin.AddNotice(options.TextOr("country", ""), options.Text("message"),
                                        options.Time("from"), options.Time("until"));
      out << "notice " << id << " added\n";
    } else if (command == "remove-notice") {
      admin.RemoveNotice(options.Number("id"));
      out << "notice removed\n";
    } else if (command == "notices") {
      PrintLines(out, admin.Notices());
    } else if (command == "set-min-version") {
      admin.SetMinimumVersion(options.Text("os"), options.Text("version"));
      out << "minimum version set\n";
    } else if (command == "maintenance") {
      // CheckShape refuses only surplus words, so a missing on or off has to be caught here.
      if (parsed.positional.size() != 1 ||
          (parsed.positional[0] != "on" && parsed.positional[0] != "off")) {
        throw UsageError("maintenance takes on or off");
      }
      admin.SetMaintenance(parsed.positional[0] == "on", options.Messages());
      out << "maintenance " << parsed.positional[0] << "\n";
    } else if (command == "block") {
      admin.BlockUser(options.Text("user"), options.TextOr("reason", ""));
      out << "user blocked\n";
    } else if (command == "unblock") {
      admin.UnblockUser(options.Text("user"));
      out << "user unblocked\n";
    } else if (command == "start-check") {
      out << admin.StartCheckSettings().dump(2) << "\n";
    } else if (command == "set-config") {
      admin.SetConfig(options.Text("key"), options.Text("value"));
      out << "configuration set\n";
    } else if (command == "remove-config") {
      admin.RemoveConfig(options.Text("key"));
      out << "configuration removed\n";
    } else if (command == "config") {
      out << admin.Config().dump(2) << "\n";
    } else if (command == "logs") {
      std::string day = options.TextOr("day", "");
      // An empty day stands for no --day at all and goes on to the listing as it is.
      if (!day.empty() && !IsDayStamp(day)) {
        throw UsageError("--day must be a day as YYYYMMDD, not \"" + day + "\"");
      }
      std::int64_t limit = options.NumberOr("limit", 100);
      if (limit < 1 || limit > 1000000) throw UsageError("--limit must be from 1 to 1000000");
      PrintLines(out, admin.ListLogs(options.Text("kind"), day, options.TextOr("user", ""), limit));
    }
    return 0;
  } catch (const UsageError& error) {
    // This handler must stay ahead of the one for std::exception, from which UsageError derives;
    // otherwise wrong usage would end with status 1 and no usage text.
    err << "kingdoms-backend admin: " << error.what() << "\n" << Usage();
    return 2;
  } catch (const ServiceError& error) {
    // A value out of its range is bad usage; the rest is a refusal.
    bool usage = error.httpStatus() == 400;
    err << "kingdoms-backend admin: " << error.what() << "\n" << (usage ? Usage() : "");
    return usage ? 2 : 1;
  } catch (const std::exception& error) {
    // Takes what is left, such as errors from the JSON library or the standard library.
    err << "kingdoms-backend admin: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace backend
