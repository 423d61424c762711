/*
 * Runs an HTTP server on the loopback address that answers the sheet protocol from a folder of
 * workbooks. Every request passes through one handler: it is recorded, may be given a planned
 * fault, has its query or JSON body turned into parameters, and goes to Answer, which checks the
 * password and calls the store. Handlers run on the server's worker threads, so the recorded
 * requests, the fault and the store's changes are guarded by one mutex. Start must come before
 * address() is of use, and Stop ends the listening thread before the server is destroyed.
 */
#include "SheetService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "CopyExampleResult.h"
#include "CreateDefaultTableResult.h"
#include "DataGenerator.h"
#include "SheetReplies.h"
#include "WriteObjectResult.h"

namespace sheets {

using nlohmann::ordered_json;
using Tabrel::QX::ReceivedData;
using Tabrel::QX::ReceivedResult;

namespace {

ordered_json Outcome(const std::string& instruction, ReceivedResult result) {
  ReceivedData data;
  data.instruction = instruction;
  data.result = result;
  return SheetReplies::EnvelopeToJson(data);
}

// A missing key and a value that is not a string both read as "", so a numeric id counts as no id.
std::string Text(const ordered_json& parameters, const char* key) {
  auto it = parameters.find(key);
  return it != parameters.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

SheetService::SheetService(std::filesystem::path workbooks, std::string password)
    : store_(std::move(workbooks)), password_(std::move(password)) {
  // PasswordMatches also relies on this: it takes an index modulo the password's size, which must
  // not be zero.
  if (password_.empty()) throw std::runtime_error("the sheet service needs a password");
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here.
SheetService::~SheetService() {
  Stop();
}

int SheetService::Start(int port) {
  server_ = std::make_unique<httplib::Server>();
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Seen seen{request.method, request.path, {}};
      // Only the names of the headers are kept, not their values.
      for (const auto& [name, value] : request.headers) seen.headerNames.push_back(name);
      seen_.push_back(std::move(seen));
    }
    Fault fault = TakeFault();
    // A delay is not an ending of its own: after the wait the switch takes its default branch and
    // the request is answered as usual.
    if (fault.kind == Fault::Kind::Delay) Sleep(fault.seconds);
    switch (fault.kind) {
      case Fault::Kind::Status:
        response.status = fault.status;
        response.set_content("failed on purpose", "text/plain");
        return;
      case Fault::Kind::Empty:
        response.set_content("", "application/json");
        return;
      case Fault::Kind::NotJson:
        response.set_content("<html>not the sheet service</html>", "text/html");
        return;
      case Fault::Kind::Drop:
        // Promise a body, then close the connection before it.
        response.set_content_provider(
            64, "application/json",
            [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
      default:
        break;
    }
    ordered_json parameters = ordered_json::object();
    std::string instruction;
    if (request.method == "POST") {
      std::optional<ordered_json> body = SheetReplies::Object(request.body);
      // A body that is not a JSON object leaves the parameters empty, so the request is answered
      // with Auth for want of a password.
      if (body) parameters = std::move(*body);
      instruction = Text(parameters, "instruction");
    } else {
      // Query values arrive as texts; when a key is repeated, the last one wins.
      for (const auto& [key, value] : request.params) parameters[key] = value;
      instruction = Text(parameters, "instruction");
    }
    ordered_json reply = Answer(instruction, parameters);
    response.set_content(reply.dump(), "application/json");
  };
  // Any path is accepted, since the instruction alone decides what is done.
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  // The library's default would add SO_REUSEPORT, which lets a second
  // server listen on a port another one holds and share its clients. Reusing
  // the address alone lets a restarted service take its port while old
  // connections linger, but never a port someone listens on.
  server_->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // Cleared so that a value found after a failed bind does not stem from an earlier call.
  errno = 0;
  // Port 0 lets the system choose a free port; port_ then holds the real number, which is also
  // returned.
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ <= 0) {
    // Saved before the reset, because closing the server may overwrite errno.
    int why = errno;
    server_.reset();
    if (why == EADDRINUSE) throw std::runtime_error("port " + std::to_string(port) + " is in use");
    throw std::runtime_error("the sheet service cannot listen on 127.0.0.1:" +
                             std::to_string(port));
  }
  // A Stop before this Start left the flag set, which would cut every delay short.
  stopping_ = false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be lost, and the loop would never end.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void SheetService::Stop() {
  // The order matters. The flag ends a running delay within about 10 ms, stop() ends the loop, and
  // join waits for the thread, which still uses the server until then. A second call finds no
  // server and no joinable thread and changes nothing.
  stopping_ = true;
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::string SheetService::address() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/exec";
}

void SheetService::SetFault(Fault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  fault_ = fault;
}

// "delay:2.5" gives a wait of 2.5 seconds, "status:503" that status, and "empty", "not-json" and
// "drop" take no value. On false the fault may be half filled ("status:700" leaves 700 in it), so
// use it only after true.
bool SheetService::ParseFault(const std::string& text, Fault& fault) {
  fault = Fault{};
  size_t colon = text.find(':');
  std::string kind = text.substr(0, colon);
  std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
  try {
    if (kind == "delay" && !value.empty()) {
      fault.kind = Fault::Kind::Delay;
      fault.seconds = std::stod(value);
      return fault.seconds >= 0;
    }
    if (kind == "status" && !value.empty()) {
      fault.kind = Fault::Kind::Status;
      fault.status = std::stoi(value);
      return fault.status >= 100 && fault.status <= 599;
    }
  } catch (const std::exception&) {
    return false;
  }
  if (!value.empty()) return false;
  if (kind == "empty") fault.kind = Fault::Kind::Empty;
  if (kind == "not-json") fault.kind = Fault::Kind::NotJson;
  if (kind == "drop") fault.kind = Fault::Kind::Drop;
  return fault.kind != Fault::Kind::None;
}

std::vector<SheetService::Seen> SheetService::seen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

// The fault is copied before the count drops, so with a count of 2 the next two requests get it
// and the third does not. A count of 0 is never lowered, and that fault stays until SetFault
// replaces it.
SheetService::Fault SheetService::TakeFault() {
  std::lock_guard<std::mutex> lock(mutex_);
  Fault fault = fault_;
  if (fault_.count > 0 && --fault_.count == 0) fault_ = Fault{};
  return fault;
}

// Waits in short slices so that Stop need not sit out a long delay.
void SheetService::Sleep(double seconds) const {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool SheetService::PasswordMatches(const std::string& given) const {
  // Compared in full whatever differs first, so the time says nothing of the password.
  unsigned char differ = given.size() == password_.size() ? 0 : 1;
  for (size_t i = 0; i < given.size(); ++i) {
    differ |= static_cast<unsigned char>(given[i] ^ password_[i % password_.size()]);
  }
  return differ == 0;
}

// The password is checked before the instruction is looked at, so even an unknown instruction gets
// Auth without it. After that, every path returns a reply with a result, whether the store
// succeeds, finds nothing or throws.
ordered_json SheetService::Answer(const std::string& instruction,
                                  const ordered_json& parameters) {
  std::string what = instruction.empty() ? "(no instruction)" : instruction;
  auto log = [&](const std::string& id, ReceivedResult result, const std::string& note = "") {
    if (log_) log_(what + " " + id + ": " + SheetReplies::ResultName(result) + note);
  };
  if (!PasswordMatches(Text(parameters, "password"))) {
    log("", ReceivedResult::Auth);
    return Outcome(instruction, ReceivedResult::Auth);
  }
  try {
    if (instruction == "getTable") {
      std::string id = Text(parameters, "sheetID");
      std::optional<WorkbookStore::Entry> workbook = store_.FindWorkbook(id);
      if (!workbook) {
        log(id, ReceivedResult::Error, " (no such workbook)");
        return Outcome(instruction, ReceivedResult::Error);
      }
      WorkbookStore::Workbook book = store_.Read(*workbook);
      log(workbook->name, ReceivedResult::Success);
      return Tabrel::QX::DataGenerator::Json(std::move(book.table));
    }
    // These three share the folder lookup; they part ways once the folder is known to exist.
    if (instruction == "getFolderInfo" || instruction == "copyExampleSheets" ||
        instruction == "createDefaultTable") {
      std::string id = Text(parameters, "folderID");
      std::optional<WorkbookStore::Entry> folder = store_.FindFolder(id);
      if (!folder) {
        log(id, ReceivedResult::Error, " (no such folder)");
        return Outcome(instruction, ReceivedResult::Error);
      }
      if (instruction == "getFolderInfo") {
        Tabrel::QX::GetFolderInfo info;
        info.instruction = instruction;
        for (const WorkbookStore::Entry& entry : store_.List(*folder)) {
          info.fileID.push_back(entry.id);
          info.fileName.push_back(entry.name);
          info.fileType.push_back(static_cast<int>(entry.kind));
          info.url.push_back(address() + "?sheetID=" + entry.id);
        }
        log(folder->name, ReceivedResult::Success);
        return SheetReplies::FolderToJson(info);
      }
      // Held to the end of this block, so two requests cannot copy or create at once. The log
      // callback runs under this lock here and in writeData, so it must not call seen() or
      // SetFault(), which take the same mutex.
      std::lock_guard<std::mutex> lock(mutex_);
      if (instruction == "copyExampleSheets") {
        Tabrel::QX::CopyExampleResult result;
        result.instruction = instruction;
        result.createdFolderId = store_.CopyExamples(*folder).id;
        log(folder->name, ReceivedResult::Success);
        return result.ToJson();
      }
      WorkbookStore::Entry created = store_.CreateWorkbook(*folder, Text(parameters, "fileName"));
      Tabrel::QX::CreateDefaultTableResult result;
      result.instruction = instruction;
      result.fileID = created.id;
      result.fileName = created.name;
      result.fileType = static_cast<int>(created.kind);
      result.url = address() + "?sheetID=" + created.id;
      log(folder->name, ReceivedResult::Success);
      return result.ToJson();
    }
    if (instruction == "writeData") {
      std::string id = Text(parameters, "spreadSheetID");
      std::optional<WorkbookStore::Entry> workbook = store_.FindWorkbook(id);
      auto values = parameters.find("value");
      std::vector<std::string> cells;
      bool shaped = values != parameters.end() && values->is_array();
      if (shaped) {
        for (const auto& cell : *values) {
          // One cell that is not a text spoils the whole row: ["a", 5] is refused rather than
          // written as "a" alone.
          shaped = shaped && cell.is_string();
          if (cell.is_string()) cells.push_back(cell.get<std::string>());
        }
      }
      // Tested before *workbook is used below. An empty array is refused too, and a missing
      // workbook is the reason logged even when the row is also bad.
      if (!workbook || !shaped || cells.empty()) {
        log(id, ReceivedResult::Error, workbook ? " (no row of texts)" : " (no such workbook)");
        return Outcome(instruction, ReceivedResult::Error);
      }
      std::lock_guard<std::mutex> lock(mutex_);
      WorkbookStore::WriteOutcome outcome = store_.WriteRow(
          *workbook, Text(parameters, "sheetID"), Text(parameters, "key"), cells);
      Tabrel::QX::WriteObjectResult result;
      result.instruction = instruction;
      // Any outcome other than Created is reported as an update.
      result.writeResult = outcome == WorkbookStore::WriteOutcome::Created
                               ? Tabrel::QX::WriteResult::Create
                               : Tabrel::QX::WriteResult::Update;
      log(workbook->name, ReceivedResult::Success);
      return result.ToJson();
    }
  } catch (const std::exception& e) {
    // The exception's text goes to the log alone; the client sees a plain Error.
    log("", ReceivedResult::Error, std::string(" (") + e.what() + ")");
    return Outcome(instruction, ReceivedResult::Error);
  }
  log("", ReceivedResult::Error, " (unknown instruction)");
  return Outcome(instruction, ReceivedResult::Error);
}

}  // namespace sheets
