// The upgrade offer as the person waits for it: from the reply handler's call of askUpgrade until
// the real box is up, laid out and painted, then answered. With a description of 32,000 one-letter
// lines and with one of 64,000 letters without a break (each about what fits in the largest body
// the update check accepts), and with a description of two lines; the ratio of the 32,000 lines'
// median to the two lines' is printed last.
#include <benchmark/benchmark.h>

#include <QMessageBox>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Ratios.h"
#include "support/Harness.h"
#include "support/HttpTestServer.h"
#include "windows/updateWindow.h"

namespace {

constexpr int GoToWebsite = 1;  // leaves the Update window open for the next offer

// The largest description of short lines: 32,000 lines of one letter each, 64,000 bytes.
std::string LongDescription() {
  std::string text;
  for (int line = 0; line < 32000; ++line) text += std::string(1, static_cast<char>('a' + line % 26)) + "\n";
  return text;
}

const std::string Normal = "Faster calls.\nA clearer board.";

std::vector<double> longSamples, endlessSamples, normalSamples;

// One offer, answered once the box has been painted; returns the seconds it took.
double OneOffer(const std::string& description) {
  const auto start = std::chrono::steady_clock::now();
  updateWindow::Instance().askUpgrade("9.9.9", description, "http://127.0.0.1/download", true);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(benchmark::State& state, const std::string& description, std::vector<double>& samples) {
  for (auto _ : state) {
    samples.push_back(OneOffer(description));
    state.SetIterationTime(samples.back());
  }
  state.counters["median_ms"] = bench::Median(samples) * 1e3;
}

void BM_OfferLongDescription(benchmark::State& state) { Measure(state, LongDescription(), longSamples); }
BENCHMARK(BM_OfferLongDescription)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OfferEndlessLine(benchmark::State& state) { Measure(state, std::string(64000, 'x'), endlessSamples); }
BENCHMARK(BM_OfferEndlessLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OfferNormalDescription(benchmark::State& state) { Measure(state, Normal, normalSamples); }
BENCHMARK(BM_OfferNormalDescription)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  harness::HttpTestServer* server = nullptr;
  int result = bench::Run(
      argc, argv,
      [&] {
        harness::StartProgram();
        // The Update window's own request waits on a local server that never answers it.
        server = new harness::HttpTestServer;
        server->Hold();
        fw::seams().updateHost = server->HostPort();
        fw::seams().modalAnswer = [](const fw::MessageRequest&, QMessageBox& box) {
          box.repaint();  // the box as the person first sees it, every visible part painted
          return GoToWebsite;
        };
        updateWindow::Instance();
        return true;
      },
      nullptr,
      [&] {
        delete server;
        server = nullptr;
      });
  if (!endlessSamples.empty())
    std::cout << "Offer with 64,000 letters on one line: " << bench::Median(endlessSamples) * 1e3 << " ms\n";
  if (!longSamples.empty() && !normalSamples.empty()) {
    std::cout << "Offer with 32,000 lines: " << bench::Median(longSamples) * 1e3 << " ms, with two lines: "
              << bench::Median(normalSamples) * 1e3 << " ms\n";
    bench::PrintRatio("offer_time", bench::Median(longSamples) / bench::Median(normalSamples),
                      "the offer with 32,000 lines of description over one with two lines");
  }
  return result;
}
