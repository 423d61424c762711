// The back end's two performance targets: a stage-ranking reply (the
// player's rank and the top list) among 100,000 players in under 2 ms, in
// process; and at least 5,000 requests per second over HTTP on loopback
// with 8 clients at once.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/HttpServer.h"
#include "backend/Service.h"

namespace {

constexpr int kPlayers = 100000;

std::filesystem::path FreshFile(const std::string& name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("kingdoms_backend_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / name;
  for (const char* suffix : {"", "-wal", "-shm"}) {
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

// 8 clients, each on its own keep-alive connection, each sending a fixed
// number of requests: a cloud-save read, the player's stage rank and a
// device-id write in turn.
void BM_HttpRequestsPerSecondWith8Clients(benchmark::State& state) {
  constexpr int kClients = 8;
  constexpr int kRequestsPerClient = 3000;
  std::filesystem::path file = FreshFile("http.db");
  auto service = backend::Service::Open(file.string());
  backend::HttpServer server(*service, backend::HttpServer::Options{});
  int port = server.Bind("127.0.0.1", 0);
  server.Start();

  struct Client {
    std::string uid;
    httplib::Headers headers;
  };
  std::vector<Client> clients(kClients);
  for (Client& client : clients) {
    backend::Reply session = service->SignInAnonymously();
    client.uid = session.body["uid"];
    client.headers = {{"Authorization", "Bearer " + session.body["token"].get<std::string>()}};
    service->WriteValue(session.body["token"], 1, "user_data/" + client.uid,
                        {{"totalExp", 100}, {"displayName", "bench"}});
  }

  std::atomic<int> failures{0};
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (Client& client : clients) {
      threads.emplace_back([&client, port, &failures] {
        httplib::Client http("127.0.0.1", port);
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        std::string ranking = StageRequest(client.uid, 10).dump();
        for (int i = 0; i < kRequestsPerClient; ++i) {
          httplib::Result result =
              i % 3 == 0 ? http.Get("/v1/db/1/user_data/" + client.uid, client.headers)
              : i % 3 == 1
                  ? http.Post("/v1/functions/fun_getMyStageRanking", client.headers, ranking,
                              "application/json")
                  : http.Put("/v1/db/1/device_id/" + client.uid, client.headers,
                             "\"bench-device-" + std::to_string(i) + "\"", "application/json");
          if (!result || result->status != 200) ++failures;
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
  }
  server.Stop();
  double total = static_cast<double>(kClients) * kRequestsPerClient;
  state.counters["requests"] = total;
  state.counters["requests_per_second"] = total / seconds;
  state.counters["failures"] = failures.load();
  std::printf("HTTP: %.0f requests in %.3f s with %d clients: %.0f requests per second\n", total,
              seconds, kClients, total / seconds);
}
BENCHMARK(BM_HttpRequestsPerSecondWith8Clients)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
