// Writes the seed corpus of every fuzz target, made by the project's own
// writers: the shipped table sets (cut to a few rows), saves the record
// writer wrote, big integers in their byte, Base64 and decimal forms, the
// requests the game's client sends, and chat lines.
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
  return 0;
}
