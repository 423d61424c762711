/*
 * Runs one command of the sheet tool: it parses the arguments, applies the settings, then either
 * serves a folder of workbooks or sends requests to a sheet service. Run must call ApplySettings
 * before the command, because Serve and BlockingClient read the address and password from
 * QXSetting. A command that sends requests finds the outcome in its client's last field, which
 * ExitCode turns into the process's exit code. The stop flag is shared between RequestStop and the
 * polling loop of Serve.
 */
#include "SheetsCommand.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "FileWriter.h"
#include "GoogleDriveWebRequester.h"
#include "QuadraWebRequest.h"
#include "RowClassNotes.h"
#include "SheetService.h"
#include "TableGeneration.h"
#include "data/QXSetting.h"
#include "data/QXSettingObject.h"
#include "data/Quadrasheet.h"
#include "SheetReplies.h"
#include "data/SheetTables.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace sheets {

namespace {

// Atomic because it is set from outside the thread that polls it. Nothing here sets it back to
// false, so a serve started after a stop in the same process ends at its first check.
std::atomic<bool> stopRequested{false};

// The command line after the command word: --name value options and the rest.
struct Options {
  // Keyed by the name without its dashes; an option given twice keeps the later value.
  std::map<std::string, std::string> values;
  // Run inserts the command word at the front, so a command's own arguments start at index 1 and
  // the size checks count the command too: "write SHEET KEY" has size 3.
  std::vector<std::string> positional;
  // Empty when parsing went well. Parsing goes on after an error, so of several errors the last is
  // reported.
  std::string error;

  // Keeps an option that was not given (nullopt) apart from one given with an empty value.
  std::optional<std::string> Get(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
};

// Parsing starts at from, which skips the command word: "serve --port 8080 x" with from 1 gives
// values port=8080 and the positional x.
Options ParseOptions(const std::vector<std::string>& args, size_t from,
                     const std::set<std::string>& known) {
  Options options;
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An argument with a single dash counts as positional.
    if (arg.rfind("--", 0) == 0) {
      std::string name = arg.substr(2);
      if (!known.count(name)) {
        options.error = "unknown option " + arg;
      } else if (i + 1 >= args.size()) {
        options.error = arg + " needs a value";
      } else {
        // Takes the next argument whatever it looks like, so "--out --code" stores "--code" as the
        // value of out. The increment also keeps the loop from reading the value again.
        options.values[name] = args[++i];
      }
    } else {
      options.positional.push_back(arg);
    }
  }
  return options;
}

// Reads the local settings from the data folder given (or the default one);
// --url wins over the setting.
void ApplySettings(const Options& options) {
  // The order matters: the folders are set before the settings are reset, and the address after
  // it, so that --url is laid over the settings.
  if (auto dataDir = options.Get("data-dir")) engine::Files::SetPersistentDataPath(*dataDir);
  if (auto assets = options.Get("assets")) engine::Files::SetResourcesPath(*assets);
  Tabrel::QX::QXSetting::Reset();
  if (auto url = options.Get("url")) Tabrel::QX::QXSetting::SetScriptURL(*url);
}

// Points the shared client at the settings now in force. It keeps the address of err, so the
// stream must outlive the client's use.
Tabrel::QX::GoogleDriveWebRequester& BlockingClient(std::ostream& err) {
  Tabrel::QX::GoogleDriveWebRequester& client = Tabrel::QX::GoogleDriveWebRequester::Instance();
  client.baseURL = Tabrel::QX::QXSetting::ScriptURL();
  client.password = Tabrel::QX::QXSetting::ScriptPassword();
  client.out = &err;
  // A failure left from an earlier command would end Generate, which tests last even when
  // WorkbookIds made no request.
  client.last = {};
  return client;
}

// Checks the folder, password, port and fault before it listens, then blocks until RequestStop is
// called.
int Serve(const Options& options, std::ostream& err) {
  auto folder = options.Get("workbooks");
  if (!folder) {
    err << "kingdoms-sheets serve: --workbooks DIR is needed\n";
    return SheetsCommand::kExitUsage;
  }
  std::string password = Tabrel::QX::QXSetting::ScriptPassword();
  // The password of a default-constructed settings object counts as no password, so serve runs
  // only with one that was set on purpose.
  if (password.empty() || password == Tabrel::QX::QXSettingObject().ScriptPassword) {
    err << "kingdoms-sheets serve: no usable password: set "
        << Tabrel::QX::QXSettingObject::kPasswordVariable
        << " or \"ScriptPassword\" in the local settings file\n";
    return SheetsCommand::kExitRefused;
  }
  // Stays 0 without --port, which lets the service take a free port; the message after Start shows
  // the one it got.
  int port = 0;
  if (auto text = options.Get("port")) {
    try {
      port = std::stoi(*text);
    } catch (const std::exception&) {
      // std::stoi throws both for text with no leading number and for a number too large for int.
      // Either becomes -1, which the range check refuses just as it refuses 70000.
      port = -1;
    }
    if (port < 0 || port > 65535) {
      err << "kingdoms-sheets serve: --port must be a number from 0 to 65535\n";
      return SheetsCommand::kExitUsage;
    }
  }
  try {
    SheetService service(*folder, password);
    if (auto fault = options.Get("fault")) {
      SheetService::Fault parsed;
      if (!SheetService::ParseFault(*fault, parsed)) {
        err << "kingdoms-sheets serve: --fault takes delay:SECONDS, status:CODE, empty, "
               "not-json or drop\n";
        return SheetsCommand::kExitUsage;
      }
      service.SetFault(parsed);
    }
    // Requests are answered on several threads: one whole line per write.
    std::mutex logMutex;
    // Set before Start, so the first request is already logged and the callback is not replaced
    // while requests are being answered.
    service.SetLog([&err, &logMutex](const std::string& line) {
      std::lock_guard<std::mutex> lock(logMutex);
      err << ("serve: " + line + "\n") << std::flush;
    });
    service.Start(port);
    size_t workbooks = 0;
    for (const auto& entry : service.store().List(service.store().RootFolder()))
      workbooks += entry.kind == WorkbookStore::Kind::Workbook ? 1 : 0;
    err << "serving " << workbooks << " workbooks of " << *folder << " at " << service.address()
        << " (top folder id " << service.store().RootFolder().id << ")\n";
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached within about 100 ms of RequestStop, the interval at which the loop above looks at
    // the flag.
    service.Stop();
  } catch (const std::exception& e) {
    err << "kingdoms-sheets serve: " << e.what() << "\n";
    return SheetsCommand::kExitLocal;
  }
  return SheetsCommand::kExitOk;
}

// The workbooks generate fetches: one by table-set name or id, or every one
// (of the folder given, else of the game's tables).
std::vector<std::string> WorkbookIds(const Options& options,
                                     Tabrel::QX::GoogleDriveWebRequester& client, bool& every) {
  // The command word is positional 0, so "generate" alone has size 1 and means every workbook,
  // while "generate NAME" has size 2 and means one.
  every = options.positional.size() < 2;
  std::vector<std::string> ids;
  if (!every) {
    const std::string& name = options.positional[1];
    for (const SheetTables::Entry& table : SheetTables::List()) {
      // Returns at the first table of the set, which takes all tables of a set to live in one
      // workbook.
      if (name == table.tableSet) return {table.spreadSheetID};
    }
    // A name that matches no table set is taken as a workbook id. It is not checked here; a wrong
    // one shows when it is fetched.
    return {name};
  }
  // An empty --folder still wins over the setting, and so selects the game's own tables below.
  std::string folder = options.Get("folder").value_or(Tabrel::QX::QXSetting::GoogleFolderID());
  if (!folder.empty()) {
    // The callback fills the local list, which is returned right after the call, so this needs a
    // client that calls back before it returns. On a null info the list stays empty, and the
    // caller must look at client.last to tell a failure from an empty folder.
    client.SearchGoogleDriveDirectory(folder, [&ids](const Tabrel::QX::GetFolderInfo* info) {
      if (!info) return;
      for (size_t i = 0; i < info->fileID.size() && i < info->fileType.size(); ++i)
        if (info->fileType[i] == 1) ids.push_back(info->fileID[i]);
    });
    return ids;
  }
  for (const SheetTables::Entry& table : SheetTables::List()) {
    // Several tables can name the same workbook; it is listed once, at its first appearance, so
    // that it is fetched once.
    if (std::find(ids.begin(), ids.end(), table.spreadSheetID) == ids.end())
      ids.push_back(table.spreadSheetID);
  }
  return ids;
}

int Generate(const Options& options, std::ostream& out, std::ostream& err) {
  auto outDir = options.Get("out");
  if (!outDir || options.positional.size() > 2) {
    err << "kingdoms-sheets generate: usage: generate [WORKBOOK] --out DIR [--code DIR]\n";
    return SheetsCommand::kExitUsage;
  }
  Tabrel::QX::GoogleDriveWebRequester& client = BlockingClient(err);
  bool every = false;
  TableGeneration::Options generation;
  generation.workbookIds = WorkbookIds(options, client, every);
  // WorkbookIds returns no error of its own. Without this check a failed folder listing would pass
  // for an empty one and be reported as 0 workbooks generated.
  if (!client.last.ok()) return SheetsCommand::ExitCode(client.last);
  std::optional<std::string> code = options.Get("code");
  RowClassNotes notes;
  try {
    // Read before any workbook is fetched, so notes that cannot be read stop the command early.
    if (code) notes = RowClassNotes::Read(*code);
  } catch (const std::exception& e) {
    err << "kingdoms-sheets generate: " << e.what() << "\n";
    return SheetsCommand::kExitLocal;
  }
  if (code && !std::filesystem::exists(std::filesystem::path(*code) / RowClassNotes::kFileName)) {
    err << "kingdoms-sheets generate: warning: " << *code << " has no "
        << RowClassNotes::kFileName
        << ": the row classes are written without their comments (the tables keep the game's "
           "load order)\n";
  }
  generation.code = code.has_value();
  // A registry spans the tables of all workbooks in the run, so one made from a single workbook
  // would lack the rest. Fetching a whole folder counts as every workbook.
  generation.registries = every;
  generation.notes = &notes;
  generation.progress = &err;
  Tabrel::QX::FileWriter writer(*outDir, code.value_or(""));
  TableGeneration::Result result = TableGeneration::Run(client, generation, writer);
  // A failed request keeps its own exit code, while error holds the text of an exception from
  // building the registries or writing and always gives kExitLocal.
  if (!result.fetch.ok()) return SheetsCommand::ExitCode(result.fetch);
  if (!result.error.empty()) {
    err << "kingdoms-sheets generate: " << result.error << "\n";
    return SheetsCommand::kExitLocal;
  }
  out << "generated " << result.workbooks << " workbooks (" << result.files << " files)\n";
  return SheetsCommand::kExitOk;
}

// Loads the tables of the game the way it starts, from the data folder and
// the built-in resources.
const SheetTables::Entry* LoadTable(const std::string& sheet, std::ostream& err) {
  const SheetTables::Entry* entry = SheetTables::Find(sheet);
  if (!entry) {
    err << "kingdoms-sheets: no table is named " << sheet << "\n";
    return nullptr;
  }
  // Loading is asked for by table set, not by the one sheet.
  Tabrel::QX::Quadrasheet::LoadByNamespaceContains(entry->tableSet);
  return entry;
}

// Reloads one table of a running game from its sheet: the engine's loop runs
// while the frame-stepped client waits for the reply, as it would in the game.
int Reload(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 2) {
    err << "kingdoms-sheets reload: usage: reload SHEET\n";
    return SheetsCommand::kExitUsage;
  }
  const std::string& sheet = options.positional[1];
  const SheetTables::Entry* entry = LoadTable(sheet, err);
  if (!entry) return SheetsCommand::kExitUsage;
  // A copy of the rows by their first cell, taken before the reload replaces them. Each row must
  // have at least one cell, since front() of an empty row is undefined.
  std::map<std::string, std::vector<std::string>> before;
  for (auto& cells : entry->cells()) before[cells.front()] = cells;

  Tabrel::QX::QuadraWebRequest* client = Tabrel::QX::QuadraWebRequest::Instance();
  Tabrel::QX::Quadrasheet::SetRequester(client);
  // Taken before the reload starts, so that a request which finishes at once is still noticed.
  size_t finished = client->finishedCount;
  std::optional<size_t> rows;
  entry->reload([&rows](size_t count) { rows = count; });
  // Runs while the condition is true. It ends when the callback delivers the row count or when a
  // request finishes without it; waiting for the count alone would never end after a failed
  // request.
  engine::Loop::RunRealtime([&] { return !rows && client->finishedCount == finished; });
  // Cleared before the checks below, so that no early return leaves the requester set.
  Tabrel::QX::Quadrasheet::SetRequester(nullptr);
  // The request's outcome is tested first, so what remains for the next check is a reply that
  // arrived but did not become rows.
  if (!client->last.ok()) return SheetsCommand::ExitCode(client->last);
  if (!rows) {
    err << "kingdoms-sheets reload: " << sheet << " was not reloaded (see the log above)\n";
    return SheetsCommand::kExitLocal;
  }
  size_t added = 0;
  size_t changed = 0;
  std::set<std::string> keys;
  // With keys a, b, c before and a (one cell different), b, d after, this counts 1 changed and 1
  // added; c is then missing from keys and counts as 1 removed.
  for (auto& cells : entry->cells()) {
    keys.insert(cells.front());
    auto old = before.find(cells.front());
    if (old == before.end()) {
      ++added;
    } else if (old->second != cells) {
      ++changed;
    }
  }
  size_t removed = 0;
  for (const auto& [key, cells] : before) removed += keys.count(key) ? 0 : 1;
  out << sheet << ": " << *rows << " rows reloaded (" << changed << " changed, " << added
      << " added, " << removed << " removed)\n";
  return SheetsCommand::kExitOk;
}

int Write(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 3) {
    err << "kingdoms-sheets write: usage: write SHEET KEY\n";
    return SheetsCommand::kExitUsage;
  }
  const std::string& sheet = options.positional[1];
  const std::string& key = options.positional[2];
  const SheetTables::Entry* entry = LoadTable(sheet, err);
  if (!entry) return SheetsCommand::kExitUsage;
  Tabrel::QX::GoogleDriveWebRequester& client = BlockingClient(err);
  Tabrel::QX::Quadrasheet::SetRequester(&client);
  bool written = false;
  // Two separate answers: the return value says whether the key exists, the callback whether the
  // row was written.
  bool found = entry->write(key, [&written] { written = true; });
  Tabrel::QX::Quadrasheet::SetRequester(nullptr);
  if (!found) {
    err << "kingdoms-sheets write: " << sheet << " has no row with the key " << key << "\n";
    return SheetsCommand::kExitLocal;
  }
  if (!client.last.ok()) return SheetsCommand::ExitCode(client.last);
  // When no request was sent, last is still the cleared value from BlockingClient and looks fine,
  // so only the flag shows that nothing was written.
  if (!written) {
    err << "kingdoms-sheets write: the row could not be made (see the log above)\n";
    return SheetsCommand::kExitLocal;
  }
  out << sheet << " " << key << ": written\n";
  return SheetsCommand::kExitOk;
}

int Folder(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 2) {
    err << "kingdoms-sheets folder: usage: folder ID\n";
    return SheetsCommand::kExitUsage;
  }
  Tabrel::QX::GoogleDriveWebRequester& client = BlockingClient(err);
  client.SearchGoogleDriveDirectory(options.positional[1],
                                    [&out](const Tabrel::QX::GetFolderInfo* info) {
                                      // Without info nothing is printed, and the exit code from
                                      // client.last tells what happened.
                                      if (!info) return;
                                      for (size_t i = 0; i < info->fileID.size(); ++i) {
                                        // The reply's lists can differ in length, so the type and
                                        // the name are each checked against their own list before
                                        // they are read.
                                        int type = i < info->fileType.size() ? info->fileType[i] : -1;
                                        out << info->fileID[i] << "\t"
                                            << (type == 1 ? "workbook" : "folder") << "\t"
                                            << (i < info->fileName.size() ? info->fileName[i] : "")
                                            << "\n";
                                      }
                                    });
  return SheetsCommand::ExitCode(client.last);
}

int CopyExamples(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 2) {
    err << "kingdoms-sheets copy-examples: usage: copy-examples FOLDER_ID\n";
    return SheetsCommand::kExitUsage;
  }
  Tabrel::QX::GoogleDriveWebRequester& client = BlockingClient(err);
  client.CopyExamples(options.positional[1], [&out](const std::string* id) {
    if (id) out << *id << "\n";
  });
  return SheetsCommand::ExitCode(client.last);
}

int CreateTable(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 3) {
    err << "kingdoms-sheets create-table: usage: create-table FOLDER_ID NAME\n";
    return SheetsCommand::kExitUsage;
  }
  Tabrel::QX::GoogleDriveWebRequester& client = BlockingClient(err);
  client.CreateDefaultTable(options.positional[1], options.positional[2],
                            [&out](const std::string* text) {
                              if (!text) return;
                              // The callback gets the reply as text, so it is parsed here. The
                              // field is tested for presence and type first because get throws on
                              // a value that is not a string.
                              std::optional<nlohmann::ordered_json> json =
                                  SheetReplies::Object(*text);
                              if (json && json->contains("fileID") && (*json)["fileID"].is_string())
                                out << (*json)["fileID"].get<std::string>() << "\n";
                            });
  return SheetsCommand::ExitCode(client.last);
}

}  // namespace

// Kept by hand: a new command, an option added to the known set in Run or a new exit code needs
// its line here too.
std::string SheetsCommand::Usage() {
  return "usage: kingdoms-sheets COMMAND [options]\n"
         "  serve --workbooks DIR [--port N] [--fault F]  run the local sheet service on\n"
         "      loopback over DIR (a folder per workbook, a CSV file per sheet); F is\n"
         "      delay:SECONDS, status:CODE, empty, not-json or drop, for trying clients\n"
         "  generate [WORKBOOK] --out DIR [--code DIR] [--folder ID]  write the table-set\n"
         "      files of one workbook (a table-set name or an id) or of every one, and\n"
         "      with --code the row classes (and, for every workbook, the registries)\n"
         "  reload SHEET                 reload a table from its sheet into the game's tables\n"
         "  write SHEET KEY              send a row of the game's tables back to its sheet\n"
         "  folder ID                    list a folder of the service\n"
         "  copy-examples ID             copy the example workbooks into a new folder in ID\n"
         "  create-table ID NAME         make an empty workbook NAME in folder ID\n"
         "options of every command: --url URL (default: \"ScriptURL\" of the local settings),\n"
         "  --data-dir DIR (the game's data folder, which holds QXS/QXSetting.json),\n"
         "  --assets DIR (the built-in resources). The password comes from\n"
         "  KINGDOMS_SHEETS_PASSWORD or \"ScriptPassword\" of the local settings.\n"
         "--help (also after a command) prints this, --version the version; both exit 0.\n"
         "exit codes: 0 done, 1 local failure, 2 usage, 3 no address or password, 4 no reply,\n"
         "  5 HTTP error, 6 bad reply, 7 password refused, 8 the service could not do it\n";
}

int SheetsCommand::ExitCode(const SheetOutcome& outcome) {
  switch (outcome.kind) {
    case SheetOutcome::Kind::Done:
      return kExitOk;
    case SheetOutcome::Kind::Refused:
      return kExitRefused;
    case SheetOutcome::Kind::Transport:
      return kExitNoReply;
    case SheetOutcome::Kind::Status:
      return kExitStatus;
    case SheetOutcome::Kind::BadReply:
      return kExitBadReply;
    case SheetOutcome::Kind::Auth:
      return kExitAuth;
    case SheetOutcome::Kind::Error:
      return kExitService;
    // These two have no code of their own and count as local failures.
    case SheetOutcome::Kind::Busy:
    case SheetOutcome::Kind::Callback:
      return kExitLocal;
  }
  // Reached only for a value that no case names. Without a default label a compiler can warn when
  // a new kind is left out above.
  return kExitLocal;
}

// Only stores a flag, as little as a signal handler may do; the service itself is stopped by Serve
// on its own thread.
void SheetsCommand::RequestStop() {
  stopRequested = true;
}

int SheetsCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
  // No arguments at all is a usage error and prints to err; help that was asked for prints to out
  // and exits with 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? err : out) << Usage();
    return args.empty() ? kExitUsage : kExitOk;
  }
  if (args[0] == "--version") {
    out << "kingdoms-sheets " << KINGDOMS_VERSION << "\n";
    return kExitOk;
  }
  const std::string& command = args[0];
  // "COMMAND --help" asks for the usage as the bare --help does.
  for (size_t i = 1; i < args.size(); ++i) {
    // Looked for before the options are parsed, so it wins even where it would be taken as a
    // value, as in "--out --help".
    if (args[i] == "--help" || args[i] == "-h") {
      out << Usage();
      return kExitOk;
    }
  }
  // Options are known per command, so --port given to reload is refused as unknown instead of
  // being ignored.
  std::set<std::string> known = {"url", "data-dir", "assets"};
  if (command == "serve") known.insert({"workbooks", "port", "fault"});
  if (command == "generate") known.insert({"out", "code", "folder"});
  Options options = ParseOptions(args, 1, known);
  options.positional.insert(options.positional.begin(), command);
  if (!options.error.empty()) {
    err << "kingdoms-sheets " << command << ": " << options.error << "\n";
    return kExitUsage;
  }
  ApplySettings(options);
  if (command == "serve") return Serve(options, err);
  if (command == "generate") return Generate(options, out, err);
  if (command == "reload") return Reload(options, out, err);
  if (command == "write") return Write(options, out, err);
  if (command == "folder") return Folder(options, out, err);
  if (command == "copy-examples") return CopyExamples(options, out, err);
  if (command == "create-table") return CreateTable(options, out, err);
  // Found out last, so a wrong option is reported before an unknown command.
  err << "kingdoms-sheets: unknown command " << command << "\n" << Usage();
  return kExitUsage;
}

}  // namespace sheets
