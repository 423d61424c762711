// The meta screens at their largest, offscreen with the SDL software
// renderer: opening the mail box with 100 mails, the stage ranking with 100
// entries and the chat panel with 50 lines (build, fill, first layout, first
// draw; target under 5 ms median each), and a drawn frame with the chat
// panel open (target under 4 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "screens/meta/MetaSamples.h"
#include "screens/meta/Popup_MailBox.h"
#include "screens/meta/Popup_Ranking.h"
#include "screens/meta/UI_ChatBigBox.h"
#include "ui/ScreenBuilder.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::vector<ChatData> ChatLines(int count) {
  std::vector<ChatData> sample = MetaSamples::Chat(), lines;
  for (int i = 0; i < count; ++i) lines.push_back(sample[i % sample.size()]);
  return lines;
}

engine::GameObject* OpenMailBox(engine::GameObject* canvas) {
  auto* mail = ScreenBuilder::Make<Popup_MailBox>(canvas, "Popup_MailBox");
  mail->gameObject()->SetActive(true);
  mail->ShowList(MetaSamples::Mails(100));
  return mail->gameObject();
}

engine::GameObject* OpenRanking(engine::GameObject* canvas) {
  auto* ranking = ScreenBuilder::Make<Popup_Ranking>(canvas, "Popup_Ranking");
  ranking->gameObject()->SetActive(true);
  std::string error;
  ranking->ShowReply(MetaSamples::RankingReply(100), error);
  return ranking->gameObject();
}

engine::GameObject* OpenChat(engine::GameObject* canvas) {
  auto* chat = ScreenBuilder::Make<UI_ChatBigBox>(canvas, "UI_ChatBigBox");
  chat->gameObject()->SetActive(true);
  for (const ChatData& line : ChatLines(50)) chat->SetMessage(line);
  return chat->gameObject();
}

// Times openings of one screen; the median goes into the named counter.
void TimeOpening(benchmark::State& state, std::function<engine::GameObject*(engine::GameObject*)> open,
                 const char* counter) {
  ScreenBench bench(state, "MetaBench");
  if (!bench.ready()) return;
  std::vector<double> samples;
  for (auto _ : state)
    samples.push_back(bench.Time([&] { open(ScreenBuilder::CreateCanvas("MetaCanvas", 300)); }));
  if (!samples.empty()) state.counters[counter] = ScreenBench::Median(samples);
}

void BM_OpenMailBox100(benchmark::State& state) {
  TimeOpening(state, OpenMailBox, "ms_open_mail_median");
}
BENCHMARK(BM_OpenMailBox100)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_OpenRanking100(benchmark::State& state) {
  TimeOpening(state, OpenRanking, "ms_open_ranking_median");
}
BENCHMARK(BM_OpenRanking100)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_OpenChatPanel50(benchmark::State& state) {
  TimeOpening(state, OpenChat, "ms_open_chat_median");
}
BENCHMARK(BM_OpenChatPanel50)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_DrawFrameWithChatOpen(benchmark::State& state) {
  ScreenBench bench(state, "MetaBench");
  if (!bench.ready()) return;
  OpenChat(ScreenBuilder::CreateCanvas("MetaCanvas", 300));
  engine::Loop::Step();
  engine::DrawPass::DrawFrame(bench.renderer());  // textures made once, as in play
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(bench.renderer());
  }
  state.counters["ms_frame_chat_open"] =
      Milliseconds(std::chrono::steady_clock::now() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawFrameWithChatOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
