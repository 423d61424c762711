// Writes the seed corpus of every fuzz target, made by the project's own
// writers: the shipped table sets (cut to a few rows), saves the record
// writer wrote, big integers in their byte, Base64 and decimal forms, the
// requests the game's client sends, chat lines, the back end's replies as
// the game reads them, command lines, and the sheet service's replies.
//
//   fuzz_seeds DIR   writes DIR/<target>/seed-N

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "GrownRecord.h"
#include "core/BigInteger.h"
#include "data/AllTables.h"
#include "engine/Files.h"
#include "player/UserInfo.h"
#include "services/BackendRequest.h"
#include "services/ChatData.h"
#include "services/HttpTransport.h"
#include "SheetService.h"
#include "WorkbookStore.h"

namespace {

namespace fs = std::filesystem;
namespace http = boost::beast::http;

class Corpus {
 public:
  Corpus(const fs::path& root, const std::string& target) : folder_(root / target) {
    fs::create_directories(folder_);
  }
  void Add(const std::string& bytes) {
    std::ofstream(folder_ / ("seed-" + std::to_string(++count_)), std::ios::binary) << bytes;
  }

 private:
  fs::path folder_;
  int count_ = 0;
};

// Each sheet's columns cut to their first rows, written as the tables are.
std::string CutTableSet(const std::string& text, std::size_t rows) {
  nlohmann::ordered_json file = nlohmann::ordered_json::parse(text);
  for (auto& [sheet, columns] : file["tableResult"].items()) {
    for (auto& [header, cells] : columns.items()) {
      if (cells.is_array() && cells.size() > rows) cells.erase(cells.begin() + rows, cells.end());
    }
  }
  return file.dump();
}

void TableSets(const fs::path& root) {
  Corpus corpus(root, "table_set");
  std::set<std::string> names;
  for (const AllTables::Entry& table : AllTables::List()) names.insert(table.tableSet);
  // The fuzz target picks the set by the first byte, in this order.
  std::size_t index = 0;
  for (const std::string& name : names) {
    std::optional<std::string> text =
        engine::Files::ReadText(fs::path(KINGDOMS_SOURCE_ASSETS) / "QXS.Data" / (name + ".json"));
    if (text) {
      for (std::size_t rows : {1, 4}) {
        corpus.Add(std::string(1, static_cast<char>(index)) + CutTableSet(*text, rows));
      }
    }
    ++index;
  }
}

void Saves(const fs::path& root) {
  Corpus corpus(root, "save_record");
  corpus.Add(UserInfo().ToJsonText());
  corpus.Add(playertest::GrownRecord().ToJsonText());
}

void BigIntegers(const fs::path& root) {
  Corpus corpus(root, "big_integer");
  for (const char* value : {"0", "1", "-1", "255", "-129", "65536", "1000000000000000000000000000000",
                            "-18446744073709551616"}) {
    BigInteger number = BigInteger::Parse(value);
    std::vector<std::uint8_t> bytes = number.ToByteArray();
    corpus.Add(std::string(bytes.begin(), bytes.end()));
    corpus.Add(number.ToBase64());
    corpus.Add(number.ToString());
  }
}

// The requests the game's client sends, in the client's routes; TOKEN and
// UID stand for the fuzz target's player.
void Requests(const fs::path& root) {
  Corpus corpus(root, "backend_request");
  using Op = BackendRequest::Op;
  struct Seed {
    Op op;
    std::string target;
    nlohmann::json body;
  };
  const std::vector<Seed> seeds = {
      {Op::SignInAnonymously, "", nlohmann::json::object()},
      {Op::CurrentUser, "", nullptr},
      {Op::ReadValue, "user_data/UID", nullptr},
      {Op::WriteValue, "user_data/UID", {{"user", {{"nowLevel", 3}, {"goldCountBytes", "AQ=="}}}}},
      {Op::WriteValue, "device_id/UID", "phone-1"},
      {Op::WriteValue, "nickname/UID/displayName", "관우"},
      {Op::RemoveValue, "device_id/UID", nullptr},
      {Op::WatchValue, "device_id/UID", nullptr},
      {Op::CallFunction, "fun_getUserMailBox",
       {{"data", {{"userID", "UID"}, {"country", "ko"}, {"server", 1}}}}},
      {Op::CallFunction, "fun_getStageRanking",
       {{"data",
         {{"userID", "UID"},
          {"stage", 40},
          {"displayName", "Keeper"},
          {"profileImagePath", "face_01"},
          {"server", 2}}}}},
      {Op::CallFunction, "fun_useCoupon",
       {{"data", {{"userID", "UID"}, {"coupon_id", "HELLO"}, {"country", "en"}, {"server", 1}}}}},
      {Op::CallFunction, "fun_startCheck",
       {{"data", {{"userID", "UID"}, {"os", "aos"}, {"version", "1.2.10"}, {"country", "ja"},
                  {"server", 1}}}}},
      {Op::AppendLog, "dia", {{"type", 1}, {"type_id", 3}, {"count", "120"}, {"user_id", "UID"}}},
      {Op::AppendLog, "play", {{"battle_type", 1}, {"is_win", 1}, {"server", 1}}},
      {Op::LogEvent, "", {{"name", "menu"}, {"params", {{"menu_action", "랭킹"}}}}},
      {Op::GetRemoteConfig, "", nullptr},
      {Op::PublishChat, "orvendel1", {{"name", "Bo"}, {"rank", 3}, {"face_path", ""}, {"msg", "hi"}}},
      {Op::SubscribeChat, "orvendel1", nullptr},
  };
  for (const Seed& seed : seeds) {
    BackendRequest request;
    request.op = seed.op;
    request.target = seed.target;
    auto [method, target] = HttpTransport::Route(request);
    http::request<http::string_body> message{http::string_to_verb(method), target, 11};
    message.set(http::field::host, "127.0.0.1");
    message.set(http::field::authorization, "Bearer TOKEN");
    if (!seed.body.is_null()) {
      message.set(http::field::content_type, "application/json");
      message.body() = seed.body.dump();
    }
    message.prepare_payload();
    std::ostringstream text;
    text << message;
    corpus.Add(text.str());
  }
}

void ChatLines(const fs::path& root) {
  Corpus corpus(root, "chat_line");
  ChatData plain;
  plain.uid = "3f0c9a1b2d4e5f607182";
  plain.name = "관우";
  plain.rank = 12;
  plain.face_path = "face_03";
  plain.msg = "안녕하세요 <color=red>!</color>";
  corpus.Add(plain.ToJson());
  ChatData clear;
  clear.rank = ChatData::kClearMarker;
  corpus.Add(clear.ToJson());
}

// Replies in the shapes the back end answers them; the first byte picks the
// reader in the fuzz target's order (mail list, one receipt, receive-all,
// stage ranking, troop summary, first value, event stream).
void Replies(const fs::path& root) {
  Corpus corpus(root, "backend_reply");
  nlohmann::json mail = {{"mail_id", "m1"},   {"title", "Hello"}, {"item_id", 1},
                         {"count", "500"},   {"is_received", 0}, {"send_date", "2026-03-01"}};
  nlohmann::json entry = {{"userID", "u1"}, {"rank", 1},         {"stage", 40},
                          {"displayName", "Keeper"}, {"profileImagePath", "face_01"},
                          {"info", "{\"troop\":[1001,1002],\"power\":\"12345\"}"}};
  const std::vector<std::pair<int, std::string>> seeds = {
      {0, nlohmann::json::array({mail, mail}).dump()},
      {0, "[]"},
      {1, nlohmann::json::array({{{"result", "OK"}}}).dump()},
      {2, nlohmann::json::array({{{"item_id", 2}, {"count", "30"}}}).dump()},
      {3, nlohmann::json::array({{{"myRanking", 3}, {"topRanklist", {entry, entry}}}}).dump()},
      {4, entry["info"].get<std::string>()},
      {5, nlohmann::json::array({{{"noticeType", 3}, {"message", "hi"}, {"version", "1.2"}}}).dump()},
      {6, "event: put\ndata: {\"path\":\"/\",\"data\":\"phone-1\"}\n\n: keep-alive\n\n"},
      {6, "data: {\"name\":\"Bo\",\"rank\":3,\"msg\":\"hi\"}\nid: 7\n\n"},
  };
  for (const auto& [reader, text] : seeds) corpus.Add(std::string{static_cast<char>(reader), 7} + text);
}

// Command lines, the arguments split by zero bytes.
void CommandLines(const fs::path& root) {
  Corpus corpus(root, "launch_options");
  const std::vector<std::vector<std::string>> lines = {
      {"--headless", "--frames", "600", "--screenshot", "out.png"},
      {"--autoplay", "--minutes", "2.5", "--seed", "7", "--clock", "2026-03-01T06:00:00Z",
       "--report", "r.json", "--screenshot-every", "20", "shots"},
      {"--backend", "http://127.0.0.1:8787", "--data-dir", "d", "--assets", "a"},
      {"--headless", "--sample-record", "--open", "Popup_Store", "--screenshot", "s.png"},
      {"--list-screens"},
      {"--help"},
  };
  for (const std::vector<std::string>& line : lines) {
    std::string bytes;
    for (const std::string& arg : line) bytes += (bytes.empty() ? "" : std::string(1, '\0')) + arg;
    corpus.Add(bytes);
  }
}

// The local sheet service's own replies over the demo data's workbooks; the
// first byte picks the reader (envelope, folder listing, table, table with
// its row classes).
void SheetReplies(const fs::path& root) {
  Corpus corpus(root, "sheet_reply");
  fs::path workbooks = fs::path(KINGDOMS_SOURCE_ASSETS).parent_path() / "tools" / "demo-data";
  sheets::SheetService service(workbooks, "fuzz");
  sheets::WorkbookStore store(workbooks);
  auto ask = [&](const std::string& instruction, const char* key, const std::string& id) {
    nlohmann::ordered_json parameters = {{"password", "fuzz"}, {key, id}};
    return service.Answer(instruction, parameters).dump();
  };
  corpus.Add(std::string(1, 0) + ask("nothing", "sheetID", ""));
  corpus.Add(std::string(1, 1) + ask("getFolderInfo", "folderID", store.RootFolder().id));
  // A few workbooks, from the top folder or the folders in it.
  std::vector<sheets::WorkbookStore::Entry> entries = store.List(store.RootFolder());
  int tables = 0;
  for (std::size_t i = 0; i < entries.size() && tables < 3; ++i) {
    if (entries[i].kind == sheets::WorkbookStore::Kind::Folder) {
      for (const sheets::WorkbookStore::Entry& inner : store.List(entries[i]))
        entries.push_back(inner);
      continue;
    }
    std::string table = ask("getTable", "sheetID", entries[i].id);
    corpus.Add(std::string(1, 2) + table);
    corpus.Add(std::string(1, 3) + table);
    ++tables;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return argc == 2 ? 0 : 2;
  }
  fs::path root = argv[1];
  TableSets(root);
  Saves(root);
  BigIntegers(root);
  Requests(root);
  ChatLines(root);
  Replies(root);
  CommandLines(root);
  SheetReplies(root);
  return 0;
}
