// A transport to a server that takes connections and never answers: going away it waits the
// quit deadline for the requests in flight, then answers every one of them as not sent.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "services/HttpTransport.h"
#include "support/Harness.h"
#include "support/SilentServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Op = BackendRequest::Op;

TEST(HttpTransportQuitTest, GoingAwayWaitsTheQuitDeadlineThenAnswersWhatIsLeft) {
  Harness harness;
  SilentServer server;
  ASSERT_GT(server.port(), 0);
  std::mutex mutex;
  std::vector<BackendReply> replies;
  auto transport = HttpTransport::Connect(server.origin(), nullptr);
  ASSERT_TRUE(transport);
  for (Op op : {Op::WriteValue, Op::AppendLog, Op::CallFunction}) {
    BackendRequest request;
    request.op = op;
    request.target = "user_data/u1";
    transport->Send(request, [&](BackendReply reply) {
      std::lock_guard<std::mutex> lock(mutex);
      replies.push_back(std::move(reply));
    });
  }
  // Frames are not kept waiting past the limit asked for.
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(transport->WaitIdleFor(100ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

  start = std::chrono::steady_clock::now();
  transport.reset();
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, HttpTransport::kQuitDeadline - 200ms);
  EXPECT_LT(took, HttpTransport::kQuitDeadline + 1500ms);
  ASSERT_EQ(replies.size(), 3u);
  for (const BackendReply& reply : replies) EXPECT_EQ(reply.status, 0);
  EXPECT_TRUE(harness.LogContains("did not answer within"));
}

}  // namespace
}  // namespace test
