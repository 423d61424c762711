// The back end's performance targets: a stage-ranking reply (the player's
// rank and the top list) among 100,000 players in under 2 ms, in process;
// at least 20,000 plain requests per second over HTTP on loopback with 8
// clients at once, and at least 0.8 of what a bare Boost.Beast server
// answers to the same client on the same machine; and with 10,000 open chat streams on one server, a plain
// request's 99th percentile under 10 ms, a chat line reaching all 10,000
// subscribers in under 200 ms and under 64 KiB of server memory per idle
// stream.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "BareServer.h"
#include "PlainClient.h"
#include "backend/HttpServer.h"
#include "backend/Service.h"
#include "StreamCrowd.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100000;

// The bench's own folder, removed when the program ends so runs leave nothing behind.
struct BenchFolder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("kingdoms_backend_bench_" + std::to_string(::getpid()));
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

std::filesystem::path FreshFile(const std::string& name) {
  static BenchFolder folder;
  const std::filesystem::path& dir = folder.dir;
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / name;
  for (const char* suffix : {"", "-wal", "-shm", "-changes"}) {
    std::filesystem::remove(file.string() + suffix);
  }
  return file;
}

// Fills the stage board of slot 1 with other players, in one transaction.
void SeedStageBoard(backend::Service& service, int players) {
  std::mt19937 random(42);
  const std::string info =
      R"({"leaderIdx":1,"tier":7,"level":55,"cards":[1205,1304,0,2101,0,0,0,0],"weapon":21703,"horse":31502})";
  service.storage().Transact([&](backend::SqlTransaction& tx) {
    for (int i = 0; i < players; ++i) {
      tx.Execute(
          "INSERT INTO rankings(board, instance, uid, score, reached, display_name,"
          " profile_image_path, info) VALUES('stage', 1, ?, ?, ?, ?, 'face_03', ?)",
          {"seed" + std::to_string(i), std::to_string(1 + random() % 3000),
           static_cast<long long>(random() % 100000000), "player" + std::to_string(i), info});
    }
  });
}

nlohmann::json StageRequest(const std::string& uid, int stage) {
  return {{"data",
           {{"userID", uid},
            {"stage", stage},
            {"displayName", "bench"},
            {"profileImagePath", "face_01"},
            {"server", 1}}}};
}

void BM_StageRankingAmong100000Players(benchmark::State& state) {
  std::filesystem::path file = FreshFile("ranking.db");
  std::string uid, token;
  {
    auto seeding = backend::Service::Open(file.string());
    SeedStageBoard(*seeding, kPlayers - 1);
  }
  // Opened again so the board is loaded from storage, as after a restart.
  auto service = backend::Service::Open(file.string());
  backend::Reply session = service->SignInAnonymously();
  uid = session.body["uid"];
  token = session.body["token"];
  // A rank in the middle of the board.
  nlohmann::json request = StageRequest(uid, 1500);
  service->CallFunction(token, "fun_getStageRanking", request);

  std::int64_t rank = 0;
  std::size_t listed = 0;
  for (auto _ : state) {
    backend::Reply reply = service->CallFunction(token, "fun_getStageRanking", request);
    rank = reply.body["result"][0]["myRanking"];
    listed = reply.body["result"][0]["topRanklist"].size();
    benchmark::DoNotOptimize(reply);
  }
  state.counters["players"] = kPlayers;
  state.counters["my_rank"] = static_cast<double>(rank);
  state.counters["top_list"] = static_cast<double>(listed);
}
BENCHMARK(BM_StageRankingAmong100000Players)->Unit(benchmark::kMillisecond);

// The same with a new highest stage every time, so each reply also stores
// the entry and moves it in the board.
void BM_StageRankingWithNewStageAmong100000Players(benchmark::State& state) {
  std::filesystem::path file = FreshFile("ranking_update.db");
  {
    auto seeding = backend::Service::Open(file.string());
    SeedStageBoard(*seeding, kPlayers - 1);
  }
  auto service = backend::Service::Open(file.string());
  backend::Reply session = service->SignInAnonymously();
  std::string uid = session.body["uid"], token = session.body["token"];
  int stage = 1;
  for (auto _ : state) {
    backend::Reply reply =
        service->CallFunction(token, "fun_getStageRanking", StageRequest(uid, stage));
    stage = stage % 3000 + 1;
    if (stage == 1) {
      // Start over as a fresh player so the stage keeps rising.
      state.PauseTiming();
      session = service->SignInAnonymously();
      uid = session.body["uid"];
      token = session.body["token"];
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_StageRankingWithNewStageAmong100000Players)->Unit(benchmark::kMillisecond);


struct Player {
  std::string uid;
  std::string token;
};

Player SignInOverHttp(PlainClient& client) {
  client.Request(PlainClient::Method::Post, "/v1/auth/anonymous", "", "{}");
  nlohmann::json session = nlohmann::json::parse(client.last());
  return {session["uid"], session["token"]};
}

// Plain requests of the game from 8 clients at once, each on its own
// connection: a cloud-save read, the player's stage rank and a device-id
// write in turn. Returns every request's time in milliseconds.
struct PlainLoad {
  std::vector<double> millis;
  double seconds = 0;
  int failures = 0;
};

PlainLoad RunPlainLoad(int port, const std::vector<Player>& players, int requestsPerClient) {
  PlainLoad load;
  std::vector<std::vector<double>> times(players.size());
  std::atomic<int> failures{0};
  auto start = Clock::now();
  std::vector<std::thread> threads;
  for (std::size_t c = 0; c < players.size(); ++c) {
    threads.emplace_back([&, c] {
      const Player& player = players[c];
      PlainClient client(port);
      std::string ranking = StageRequest(player.uid, 10).dump();
      times[c].reserve(requestsPerClient);
      for (int i = 0; i < requestsPerClient; ++i) {
        auto sent = Clock::now();
        int status =
            i % 3 == 0 ? client.Request(PlainClient::Method::Get, "/v1/db/1/user_data/" + player.uid,
                                        player.token)
            : i % 3 == 1
                ? client.Request(PlainClient::Method::Post, "/v1/functions/fun_getMyStageRanking",
                                 player.token, ranking)
                : client.Request(PlainClient::Method::Put, "/v1/db/1/device_id/" + player.uid,
                                 player.token, "\"bench-device-" + std::to_string(i) + "\"");
        times[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (status != 200) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  load.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (const std::vector<double>& one : times) load.millis.insert(load.millis.end(), one.begin(), one.end());
  load.failures = failures;
  return load;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}

std::vector<Player> SignInPlayers(int port, int count) {
  PlainClient client(port);
  std::vector<Player> players;
  for (int i = 0; i < count; ++i) {
    players.push_back(SignInOverHttp(client));
    client.Request(PlainClient::Method::Put, "/v1/db/1/user_data/" + players.back().uid,
                   players.back().token, R"({"totalExp":100,"displayName":"bench"})");
  }
  return players;
}

void BM_HttpRequestsPerSecondWith8Clients(benchmark::State& state) {
  constexpr int kClients = 8;
  constexpr int kRequestsPerClient = 3000;
  constexpr int kRounds = 2;
  std::filesystem::path file = FreshFile("http.db");
  auto service = backend::Service::Open(file.string());
  backend::HttpServer::Options options;
  backend::HttpServer server(*service, options);
  int port = server.Bind("127.0.0.1", 0);
  server.Start();
  BareServer bare(options.threads);
  std::vector<Player> players = SignInPlayers(port, kClients);

  // Each server answers in turn, best round kept, so a moment of load from
  // elsewhere on the machine does not decide the ratio.
  PlainLoad load, bareLoad;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      PlainLoad ours = RunPlainLoad(port, players, kRequestsPerClient);
      if (round == 0 || ours.seconds < load.seconds) load = ours;
      PlainLoad theirs = RunPlainLoad(bare.port(), players, kRequestsPerClient);
      if (round == 0 || theirs.seconds < bareLoad.seconds) bareLoad = theirs;
    }
    state.SetIterationTime(load.seconds);
  }
  server.Stop();
  double total = static_cast<double>(load.millis.size());
  double perSecond = total / load.seconds;
  double barePerSecond = static_cast<double>(bareLoad.millis.size()) / bareLoad.seconds;
  state.counters["requests"] = total;
  state.counters["requests_per_second"] = perSecond;
  state.counters["bare_requests_per_second"] = barePerSecond;
  state.counters["x_bare"] = perSecond / barePerSecond;
  state.counters["p99_ms"] = Percentile(load.millis, 0.99);
  state.counters["failures"] = load.failures + bareLoad.failures;
  std::printf(
      "HTTP: %.0f requests in %.3f s with %d clients: %.0f requests per second;"
      " a bare Beast server %.0f (x%.2f)\n",
      total, load.seconds, kClients, perSecond, barePerSecond, perSecond / barePerSecond);
}
BENCHMARK(BM_HttpRequestsPerSecondWith8Clients)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- 10,000 open streams -------------------------------------------------------------------

// The server of the stream benchmark runs in a child process: client and
// server sockets then each fit the open-file limit (20,000 here), and the
// child's memory is the server's alone.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& file) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipeEnds[0]);
      Serve(file, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    if (::read(pipeEnds[0], &port_, sizeof port_) != sizeof port_) port_ = -1;
    ::close(pipeEnds[0]);
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  int port() const { return port_; }
  // The child's resident memory in KiB.
  double ResidentKib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
  }

 private:
  [[noreturn]] static void Serve(const std::string& file, int report) {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    test::StreamCrowd::RaiseFileLimit(2 * 10000);
    {
      auto service = backend::Service::Open(file);
      backend::HttpServer::Options options;
      options.maxStreams = 12000;
      options.heartbeat = std::chrono::seconds(60);  // no keep-alive lines while measuring
      backend::HttpServer server(*service, options);
      int port = server.Bind("127.0.0.1", 0);
      server.Start();
      if (::write(report, &port, sizeof port) != sizeof port) ::_exit(1);
      int received = 0;
      sigwait(&stop, &received);
      server.Stop();
    }
    ::_exit(0);
  }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

void BM_TenThousandOpenStreams(benchmark::State& state) {
  constexpr std::size_t kStreams = 10000;
  constexpr int kUsers = 2500;  // four streams each, within the per-user limit
  constexpr int kFanOuts = 5;
  test::StreamCrowd::RaiseFileLimit(2 * kStreams);
  ServerProcess server(FreshFile("streams.db").string());
  if (server.port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  std::vector<Player> users = SignInPlayers(server.port(), kUsers);
  std::vector<Player> plainPlayers(users.begin(), users.begin() + 8);

  double fanOutMax = 0, fanOutSum = 0, perStreamKib = 0;
  std::size_t opened = 0;
  PlainLoad idle, busy;
  for (auto _ : state) {
    // A warm server first, so its memory before the streams is a fair base.
    RunPlainLoad(server.port(), plainPlayers, 300);
    double before = server.ResidentKib();
    test::StreamCrowd crowd(server.port(), 4);
    for (std::size_t i = 0; i < kStreams; ++i) crowd.Add("/v1/chat/orvendel1", users[i % users.size()].token);
    opened = crowd.Open();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    perStreamKib = (server.ResidentKib() - before) / static_cast<double>(kStreams);

    idle = RunPlainLoad(server.port(), plainPlayers, 1500);

    PlainClient sender(server.port());
    for (int round = 1; round <= kFanOuts; ++round) {
      auto sent = Clock::now();
      sender.Request(PlainClient::Method::Post, "/v1/chat/orvendel1", users[0].token,
                     R"({"name":"bench","msg":"fan-out )" + std::to_string(round) + R"("})");
      while (crowd.Reached(round) < opened) std::this_thread::sleep_for(std::chrono::microseconds(200));
      double millis = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
      fanOutMax = std::max(fanOutMax, millis);
      fanOutSum += millis;
    }
    // Plain requests while chat lines keep fanning out to every stream.
    std::atomic<bool> chatting{true};
    std::thread chatter([&] {
      PlainClient client(server.port());
      while (chatting) {
        client.Request(PlainClient::Method::Post, "/v1/chat/orvendel1", users[1].token,
                       R"({"name":"bench","msg":"meanwhile"})");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
    busy = RunPlainLoad(server.port(), plainPlayers, 1500);
    chatting = false;
    chatter.join();
    state.SetIterationTime(idle.seconds);
  }
  state.counters["streams_open"] = static_cast<double>(opened);
  state.counters["memory_per_stream_kib"] = perStreamKib;
  state.counters["fanout_max_ms"] = fanOutMax;
  state.counters["fanout_mean_ms"] = fanOutSum / kFanOuts;
  state.counters["p99_ms"] = Percentile(idle.millis, 0.99);
  state.counters["p99_during_chat_ms"] = Percentile(busy.millis, 0.99);
  state.counters["requests_per_second"] = static_cast<double>(idle.millis.size()) / idle.seconds;
  state.counters["failures"] = idle.failures + busy.failures;
  std::printf(
      "streams: %zu open, %.1f KiB each; chat line to all in %.1f ms at most (%.1f mean);"
      " plain requests p99 %.2f ms (%.2f ms while chatting), %.0f per second\n",
      opened, perStreamKib, fanOutMax, fanOutSum / kFanOuts, Percentile(idle.millis, 0.99),
      Percentile(busy.millis, 0.99), static_cast<double>(idle.millis.size()) / idle.seconds);
}
BENCHMARK(BM_TenThousandOpenStreams)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
